#pragma once
// Fixed texts of the online match controller: child names and log texts.
#include <string_view>

namespace mossgrove::online_texts {

// ---- Popup presenter ----

// The six parts under a tier object that show its count and flag.
inline constexpr std::string_view kPartsMarkerContainer = "Marks";
inline constexpr std::string_view kPartsPair = "Pair";
inline constexpr std::string_view kPartsSingleA = "SingleA";
inline constexpr std::string_view kPartsSingleB = "SingleB";
inline constexpr std::string_view kPartsFlag1 = "Flag1";
inline constexpr std::string_view kPartsFlag2 = "Flag2";

inline constexpr std::string_view kPartsNoTarget = "Popup presenter: no object to show parts on";
inline constexpr std::string_view kPartsTarget = "Popup presenter: parts of '{}'";
inline constexpr std::string_view kPartsCount = "Popup presenter: count {}";
inline constexpr std::string_view kPartsFlag = "Popup presenter: flag {}";
inline constexpr std::string_view kPartsMissing = "Popup presenter: '{}' has no part named '{}'";

// ---- Named counters ----

inline constexpr std::string_view kCounterChanged = "Counters: '{}' by {} to {}";

// ---- Room listing ----

inline constexpr std::string_view kRoomPanelShown = "Room panel: showing room {}";

// ---- Socket manager ----

// Where the game's real-time server listens, and how the handshake carries the access token.
inline constexpr std::string_view kSocketServerAddress = "https://play.ternwick.game";
inline constexpr std::string_view kSocketAuthKey = "token";
inline constexpr std::string_view kSocketDefaultToken = "";

inline constexpr std::string_view kSocketConnected = "Socket: connected";
inline constexpr std::string_view kSocketError = "Socket: connection error: {}";
inline constexpr std::string_view kSocketNoReason = "no reason given";
inline constexpr std::string_view kSocketDisconnected = "Socket: disconnected: {}";
inline constexpr std::string_view kSocketClosed = "Socket: connection closed";
inline constexpr std::string_view kSocketEmitNotConnected = "Socket: not connected, not sent: {}";

// ---- Turns and the latency pong ----

// The two kinds of a local turn: the player picks a board cell, or a number.
inline constexpr std::string_view kTurnKindCell = "cell";
inline constexpr std::string_view kTurnKindNumber = "number";
// The server's answer to the latency label's ping.
inline constexpr std::string_view kEvtPong = "latencyPong";

}  // namespace mossgrove::online_texts
