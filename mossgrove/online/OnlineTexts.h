#pragma once
// Fixed texts of the online match controller: child names and log texts.
#include <string_view>

#include "online/controller/ControllerTexts.h"
#include "online/controller/EventTexts.h"
#include "online/room/RoomPanelTexts.h"
#include "online/router/RouterTexts.h"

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

// ---- Socket manager ----

// How the handshake carries the access token, and what it carries when none is stored.
inline constexpr std::string_view kSocketAuthKey = "token";
inline constexpr std::string_view kSocketDefaultToken = "";
// A connection error whose text holds this (in any letter case) is a rejected access token.
inline constexpr std::string_view kSocketAuthFailureMarker = "unauthorized";
// Sent after every connection: whether the room panel is shown.
inline constexpr std::string_view kEvtRoomState = "roomState";
inline constexpr std::string_view kRoomStateShownKey = "inRoom";
// The member under which the catch-all hands a command's event name to the controller.
inline constexpr std::string_view kCommandNameKey = kCommandName;

// Logged with the manager as context.
inline constexpr std::string_view kSocketConnecting = "connecting to {} (access token of {} characters)";
inline constexpr std::string_view kSocketNoAddress = "no server address configured, not connecting";
inline constexpr std::string_view kSocketInsecureAddress =
    "refused server address '{}': wss or https only, ws or http on a loopback host";
inline constexpr std::string_view kSocketConnected = "connected";
inline constexpr std::string_view kSocketDisconnected = "disconnected: {}";
inline constexpr std::string_view kSocketClosed = "connection closed";
inline constexpr std::string_view kSocketEmitNotConnected = "not connected, '{}' not sent";
inline constexpr std::string_view kSocketNoClientForOn =
    "not connected, the handler of '{}' is not subscribed";
inline constexpr std::string_view kSocketNoClientForAny =
    "not connected, the catch-all handler is not subscribed";
inline constexpr std::string_view kSocketNoController = "no online controller for the command '{}'";
inline constexpr std::string_view kSocketTokenRejected =
    "the server rejected the access token, refreshing it";
inline constexpr std::string_view kSocketRefreshUnderWay = "the access token is being refreshed already";
inline constexpr std::string_view kSocketNoApiService = "no API service to refresh the access token";
inline constexpr std::string_view kSocketTokenRefreshed = "access token refreshed, reconnecting";
inline constexpr std::string_view kSocketTokenRefreshedMeanwhile =
    "a new access token was stored by the refresh under way, reconnecting";
inline constexpr std::string_view kSocketRefreshFailed =
    "the access token could not be refreshed, ending the session";
// The error of the task that an emit without a connection returns.
inline constexpr std::string_view kSocketNotConnected = "not connected";

// Logged on the network thread, without context.
inline constexpr std::string_view kSocketError = "Socket manager: connection error: {}";
inline constexpr std::string_view kSocketNoReason = "no reason given";

// ---- Turns and the latency pong ----

// The two kinds of a local turn: the player picks a board cell, or a number.
inline constexpr std::string_view kTurnKindCell = "cell";
inline constexpr std::string_view kTurnKindNumber = "number";
// The server's answer to the latency label's ping.
inline constexpr std::string_view kEvtPong = "latencyPong";

}  // namespace mossgrove::online_texts
