#pragma once
// Fixed texts of the waiting room views.
#include <cstddef>
#include <string_view>

namespace mossgrove::ui_texts {

// ---- Room player rotation ----

inline constexpr std::string_view kRotationNoPrefab = "no row prefab; the rotation does not run";

// ---- Room players: the queue, the room's players and the saved choice ----

// Join sends {choice key: the saved choice}; leave an empty object.
inline constexpr std::string_view kEvtQueueJoin = "queueJoin";
inline constexpr std::string_view kEvtQueueLeave = "queueLeave";
inline constexpr std::string_view kQueueChoiceKey = "choice";
// The player-store key of the saved choice and the texts it holds.
inline constexpr std::string_view kSavedChoiceKey = "room.savedChoice";
inline constexpr std::string_view kSavedChoiceOn = "True";
inline constexpr std::string_view kSavedChoiceOff = "False";
// The name of a seat with no player yet: followed by its number among the placeholders.
inline constexpr std::string_view kPlaceholderName = "Player ";
inline constexpr std::string_view kRoomPlayersNotRead = "the room's players did not read: {}";
inline constexpr std::string_view kRoomPlayerNotRead = "a joining player did not read: {}";
inline constexpr std::string_view kRoomRowsNotObjects = "a player of the formed match is not an object; no rows";
inline constexpr std::string_view kRoomNoController = "no online controller";
inline constexpr std::string_view kRoomNoSession = "no session client; the service status is not checked";
inline constexpr std::string_view kRoomServiceNotOpen = "the service is not open (status {}); still waiting";
inline constexpr std::string_view kRoomChoiceWas = "saved choice was {}";
inline constexpr std::string_view kRoomChoiceStored = "saved choice stored: {}";
inline constexpr std::string_view kRoomChoiceRestored = "saved choice restored from '{}'";

// ---- Latency label ----

// Sent every three seconds; the one argument is the real time since start-up in seconds (a float).
inline constexpr std::string_view kEvtPing = "latencyPing";
// What the latency label shows: the round trip in milliseconds.
inline constexpr std::string_view kLatencyShown = "{} ms";
inline constexpr std::string_view kLatencyNoText = "no latency text to show {} ms in";
inline constexpr std::string_view kLatencyWaiting = "no connected socket; pings wait for one";

// ---- Board cell button and id button ----

// Sent by the id button; the one argument is the id.
inline constexpr std::string_view kEvtIdChosen = "idChosen";
inline constexpr std::string_view kIdChosen = "id {} chosen";
inline constexpr std::string_view kIdNoSocket = "no socket manager; id {} not sent";

// ---- Layout snapshot ----

inline constexpr std::string_view kLayoutNoTargetsGiven = "no targets to capture; the earlier ones stay";
inline constexpr std::string_view kLayoutTargetMissing = "target {} is missing";
// Capture and Clear log without a context object, so these two keep their label.
inline constexpr std::string_view kLayoutCaptured = "Layout: {} targets captured";
inline constexpr std::string_view kLayoutCleared = "Layout: targets cleared";
inline constexpr std::string_view kLayoutNoTargets = "no targets";
inline constexpr std::string_view kLayoutNoArranged = "target {} has no arranged position";
inline constexpr std::string_view kLayoutNoHome = "targets {} to {} have no home position and stay";
inline constexpr std::string_view kLayoutNoSlotView = "no player slot view to reset";
inline constexpr std::string_view kLayoutNoExtra = "no extra object to hide";

}  // namespace mossgrove::ui_texts
