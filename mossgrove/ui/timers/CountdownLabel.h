#pragma once
// Counts down to a moment given in Unix seconds (UTC): once a second every day text shows the whole days
// left and every time text the hours, minutes and seconds left as "HH:MM:SS" (each part truncated). At the
// target all texts show zero and the ticking stops.
//
//   if (auto* countdown = CountdownLabel::Instance()) countdown->StartCountdown(record.endsAt);
//
// Every tick reads the current UTC time (UtcNowMicros of ui/rows/RowFormat.h, which tests pin). A target outside
// the dates the game can show (before the year 1 or after 9999), or one that is not a whole number, is bad
// server input: one warning, and the label shows zero without ticking. One per scene: the first copy to wake
// stays, later copies remove their object. Main thread only.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class TextMeshProUGUI;
}

namespace mossgrove {

class CountdownLabel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    static CountdownLabel* Instance();

    // 0001-01-01T00:00:00Z and 9999-12-31T23:59:59Z.
    static constexpr std::int64_t kMinUnixSeconds = -62'135'596'800;
    static constexpr std::int64_t kMaxUnixSeconds = 253'402'300'799;

    // Replaces any running countdown with one to `unixSeconds`; the first tick runs in this frame's timed
    // calls.
    void StartCountdown(std::int64_t unixSeconds);
    // The same for a target as the server sends it: a whole number, or a text of one.
    void StartCountdown(const engine::Json& serverValue);
    void Tick();
    bool IsTicking() const;

    // Days, hours, minutes and seconds of a span in seconds (negative reads as zero), and the time text.
    static std::int64_t WholeDays(std::int64_t seconds);
    static std::string TimeText(std::int64_t seconds);

    std::int64_t targetUnixSeconds = 0;
    std::vector<engine::Ref<engine::TextMeshProUGUI>> dayTexts;
    std::vector<engine::Ref<engine::TextMeshProUGUI>> timeTexts;
    std::chrono::sys_seconds targetTime{};  // targetUnixSeconds as a UTC moment

protected:
    void Awake() override;

private:
    void ShowRemaining(std::int64_t seconds);
    void RefuseTarget(std::string_view line);
};

}  // namespace mossgrove
