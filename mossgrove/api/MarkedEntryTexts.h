#pragma once
// Fixed texts of the marked-entry requests: child names, the separator, the event, paths and log texts.
#include <string_view>

namespace mossgrove::api_texts {

// ---- Marked entries ----

// Under the panel: the entry container; under each entry: its marker and its label.
inline constexpr std::string_view kMarkedEntryContainer = "Entries";
inline constexpr std::string_view kMarkedEntryMarker = "Marker";
inline constexpr std::string_view kMarkedEntryLabel = "Label";
inline constexpr std::string_view kMarkedEntrySeparator = ",";

inline constexpr std::string_view kEvtMarkedEntries = "markedEntries";
inline constexpr std::string_view kMarkedEntrySessionMember = "session";
inline constexpr std::string_view kMarkedEntryEntriesMember = "entries";
inline constexpr std::string_view kMarkedEntriesPath = "entries/marked";
inline constexpr std::string_view kEntryDetailsPath = "entries/{}";
// Under the details panel's content: where the busy placeholder row goes.
inline constexpr std::string_view kEntryDetailsSlot = "Rows";

inline constexpr std::string_view kMarkedEntryNoSession = "no session; the marked entries were not sent";
inline constexpr std::string_view kMarkedEntryNoSocket = "no socket manager; the marked entries were not sent";
inline constexpr std::string_view kMarkedEntrySession = "marked entries of session {}";
inline constexpr std::string_view kMarkedEntryNoPanel = "no marked-entry panel is set";
inline constexpr std::string_view kMarkedEntryNoContainer = "no entry container under the marked-entry panel";
inline constexpr std::string_view kMarkedEntriesReplied = "Marked entries: {} {}";
inline constexpr std::string_view kMarkedEntriesFailed = "Marked entries failed: {}";
inline constexpr std::string_view kEntryDetailsReplied = "entry details: {} {} {}";
inline constexpr std::string_view kEntryDetailsFailed = "entry details failed: {}";
inline constexpr std::string_view kEntryDetailsNoEntry = "no entry to request details of";

}  // namespace mossgrove::api_texts
