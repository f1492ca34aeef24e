#pragma once
// Fixed texts of the lobby panel controller: the child names it looks up, the events it emits, the texts it
// sends to the room and its log lines. Included by screens/ScreensTexts.h.
#include <string_view>
#include <utility>

namespace mossgrove::screens_texts {

// ---- Children looked up by name ----

inline constexpr std::string_view kLobbyMenuChild = "MenuList";
inline constexpr std::string_view kLobbyMenuButtonPrefix = "Button";
inline constexpr std::string_view kLobbyMenuButtonName = "Menu";  // the menu button is "ButtonMenu"
inline constexpr std::string_view kLobbyPresetButton = "PresetButton";
inline constexpr std::string_view kLobbyQuickTextButton = "QuickTextButton";
inline constexpr std::string_view kLobbyFirstTab = "TabFirst";
inline constexpr std::string_view kLobbySecondTab = "TabSecond";
inline constexpr std::string_view kLobbySlidePanel = "SlidePanel";
// Under the online controller's status panel: the first is hidden, the second shown.
inline constexpr std::string_view kLobbyStatusPartHidden = "Waiting";
inline constexpr std::string_view kLobbyStatusPartShown = "Ready";

// ---- Events it emits ----

inline constexpr std::string_view kEvtLobbyModeRequest = "requestMode";
inline constexpr std::string_view kEvtLobbyRoomMessage = "roomMessage";
inline constexpr std::string_view kEvtLobbySlideOpened = "slidePanelOpened";
// The leave-room event is the controller's own (online_texts::kEvtLeaveRoom).

// The two modes a match can be requested in.
inline constexpr std::string_view kLobbyModeA = "classic";
inline constexpr std::string_view kLobbyModeB = "rapid";

// ---- Texts sent to the room ----

// Object name of a preset entry, and the text it sends.
inline constexpr std::pair<std::string_view, std::string_view> kLobbyPresets[3] = {
    {"PresetHello", "Hello everyone!"},
    {"PresetReady", "I'm ready."},
    {"PresetWait", "One moment, please."},
};
// Object name of a quick-text button, and the text it sends. Names and texts are all distinct.
inline constexpr std::pair<std::string_view, std::string_view> kLobbyQuickTexts[13] = {
    {"QuickText01", "Good luck!"},
    {"QuickText02", "Well played!"},
    {"QuickText03", "Nice move!"},
    {"QuickText04", "Thanks!"},
    {"QuickText05", "Oops!"},
    {"QuickText06", "Hurry up!"},
    {"QuickText07", "Let's go!"},
    {"QuickText08", "So close!"},
    {"QuickText09", "Wow!"},
    {"QuickText10", "Sorry!"},
    {"QuickText11", "Good game!"},
    {"QuickText12", "One more?"},
    {"QuickText13", "See you!"},
};

// ---- Log lines ----

inline constexpr std::string_view kLobbyNoSessionText = "Lobby: the session text is not set yet";
inline constexpr std::string_view kLobbyNoSlidePanel = "Lobby: no slide panel to move";
inline constexpr std::string_view kLobbyMissingPart = "Lobby: '{}' is missing";
inline constexpr std::string_view kLobbyNoController = "Lobby: no online controller";
inline constexpr std::string_view kLobbyNoSocket = "Lobby: no socket manager, '{}' not sent";
inline constexpr std::string_view kLobbyNoEffects = "Lobby: no UI effects service";
inline constexpr std::string_view kLobbyEntryOpened = "Lobby: opening room entry {}";
inline constexpr std::string_view kLobbyEntryNotHeld = "Lobby: room entry '{}' is not listed";
inline constexpr std::string_view kLobbyNoSelection = "Lobby: nothing was clicked";

}  // namespace mossgrove::screens_texts
