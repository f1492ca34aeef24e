#pragma once
// Fixed texts of the input replay: the script's member names and the lines it prints and logs.
#include <string_view>

namespace player::replay_texts {

// Script members.
inline constexpr std::string_view kSteps = "steps";
inline constexpr std::string_view kClick = "click";
inline constexpr std::string_view kType = "type";
inline constexpr std::string_view kKey = "key";
inline constexpr std::string_view kWaitActive = "waitActive";
inline constexpr std::string_view kWaitInactive = "waitInactive";
inline constexpr std::string_view kWaitText = "waitText";
inline constexpr std::string_view kDump = "dump";
inline constexpr std::string_view kSeconds = "seconds";
inline constexpr std::string_view kAt = "at";
inline constexpr std::string_view kText = "text";
inline constexpr std::string_view kContains = "contains";

// Reading a script.
inline constexpr std::string_view kCannotRead = "cannot read the file";
inline constexpr std::string_view kTooLarge = "the file is larger than 1 MiB";
inline constexpr std::string_view kNoSteps = "expected an object with a non-empty \"steps\" array";
inline constexpr std::string_view kTooManySteps = "more than 10000 steps";
inline constexpr std::string_view kNotAnObject = "expected an object";
inline constexpr std::string_view kNoKind =
    "expected one of click, type, key, waitActive, waitInactive, waitText, dump";
inline constexpr std::string_view kTwoKinds = "more than one step kind";
inline constexpr std::string_view kEmptyPath = "the object path is empty";
inline constexpr std::string_view kUnknownKey = "unknown key name";
inline constexpr std::string_view kNeedsSeconds = "a wait needs \"seconds\" between 0 and 3600";
inline constexpr std::string_view kSecondsOnlyOnWaits = "\"seconds\" belongs to waits, clicks and typing only";
inline constexpr std::string_view kTextOrContains = "expected exactly one of \"text\" and \"contains\"";
inline constexpr std::string_view kTypeNeedsText = "expected \"at\" and \"text\"";
inline constexpr std::string_view kBadDumpName =
    "a dump name is 1 to 64 letters, digits, '-' or '_' (it becomes NAME.json)";

// Playing a script.
inline constexpr std::string_view kLinePrefix = "replay step ";
inline constexpr std::string_view kFinished = "replay finished: ";
inline constexpr std::string_view kFailedPrefix = "Replay step ";
inline constexpr std::string_view kMissing = "no active object at this path";
inline constexpr std::string_view kNoRect = "the object has no rect transform";
inline constexpr std::string_view kNoEventSystem = "no active event system with a UI input module";
inline constexpr std::string_view kNoDevice = "no mouse or keyboard connected";
inline constexpr std::string_view kNothingHit = "nothing under the pointer at the object's centre";
inline constexpr std::string_view kHitsOther = "the click lands on ";
inline constexpr std::string_view kNotInteractable = "the object is not interactable";
inline constexpr std::string_view kNoField = "the object has no input field";
inline constexpr std::string_view kNotFocused = "the field did not take the focus";
inline constexpr std::string_view kNotActiveAfter = "not active after ";
inline constexpr std::string_view kStillActiveAfter = "still active after ";
inline constexpr std::string_view kTextNotShownAfter = "the text did not show after ";
inline constexpr std::string_view kShows = "it shows ";
inline constexpr std::string_view kNoLabel = "the object has no text";
inline constexpr std::string_view kCannotWriteDump = "cannot write the dump to ";
inline constexpr std::string_view kNoDumpFolder = "no --dump given, the dump is skipped";
inline constexpr std::string_view kStopped = "the player stopped before the script's end";

}  // namespace player::replay_texts
