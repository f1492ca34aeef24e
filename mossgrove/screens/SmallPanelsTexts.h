/*
 * Holds compile-time constants only: string views over literals, two plain numbers and fixed-size
 * arrays, all inline so that several source files can include them without duplicate definitions.
 * Texts containing {} are patterns filled in by position, so changing the number or order of the
 * placeholders also changes what a caller has to pass.
 */
#pragma once
// Fixed texts of the lobby's small panels: the kind toggle, the player stats, the random phrases, the record
// cache and the bundle buttons.
#include <array>
#include <string_view>

namespace mossgrove::screens_texts {

// ---- Kind toggle ----

inline constexpr float kKindToggleSeconds = 45;
inline constexpr std::string_view kKindSelectedEvent = "kind:selected";
inline constexpr std::string_view kKindToggleTimedOut = "the kind selection timed out";
inline constexpr std::string_view kKindToggleNoTimer = "no timer fill";
inline constexpr std::string_view kKindToggleNoSocket = "no socket manager: the kind is not sent";

// ---- Player stats ----

inline constexpr std::string_view kStatsTotalFormat = "{}";
inline constexpr std::string_view kStatsPercentSuffix = "%";
// The pattern does no padding, so each part has to arrive as two digits: "01", "05" and "09" give
// 01:05:09, while plain 1, 5 and 9 would give 1:5:9.
inline constexpr std::string_view kStatsClockFormat = "{}:{}:{}";  // hours, minutes, seconds (two digits)
// The position in the array is what tells the labels apart, so a new label must not shift the
// others. The size is fixed at 9: a tenth text does not compile, and a removed one leaves an empty
// view at the end.
inline constexpr std::array<std::string_view, 9> kStatsLogLabels = {
    "stat A {}", "stat B {}", "stat C {}", "bonus {}", "total {}", "level {}", "percent {}", "countdown {}",
    "countdown period {}"};
inline constexpr std::string_view kStatsCountdownStart = "countdown of {} s in a period of {} s";
inline constexpr std::string_view kStatsRequestFailed = "Player stats: the statistics could not be read: {}";
inline constexpr std::string_view kStatsNoClient = "no web service client";
inline constexpr std::string_view kStatsUnreadable = "the user data's statistics do not read: {}";
inline constexpr std::string_view kStatsClaimRefused = "the service refused the stats reward: {}";
inline constexpr std::string_view kStatsClaimFailed = "the stats reward claim failed: {}";
inline constexpr int kStatsClaimCue = 62;

// ---- Random phrases ----

inline constexpr std::array<std::string_view, 12> kRandomPhrases = {
    "The grove remembers every answer.",   "Quick thinking earns the brightest leaves.",
    "Even old oaks started as acorns.",    "A calm mind finds the path first.",
    "Every round is a new season.",        "Share the shade, share the win.",
    "Roots grow deep with practice.",      "The moss grows where the patient wait.",
    "A lantern lit is a question solved.", "Listen to the wind between the answers.",
    "Small seeds, tall trees.",            "Wander wide, answer true."};

// ---- Record cache ----

inline constexpr std::string_view kRecordCacheAdded = "cached under '{}': {}";

}  // namespace mossgrove::screens_texts
