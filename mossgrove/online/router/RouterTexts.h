#pragma once
// Fixed texts of the command router: the command keys of its table, the round state's members and the log
// texts of its actions and presenters. Included by online/OnlineTexts.h.
#include <string_view>

#include "core/CoreTexts.h"

namespace mossgrove::online_texts {

// ---- Command keys, one per action of the table, in table order ----

inline constexpr std::string_view kRouterKeySnapshot = "snapshotLayout";
inline constexpr std::string_view kRouterKeyNumberStep = "stepNumber";
inline constexpr std::string_view kRouterKeyParts = "partsList";
inline constexpr std::string_view kRouterKeyInfoPanel = "asideInfoPanel";
inline constexpr std::string_view kRouterKeyResultMode2 = "resultModeTwo";
inline constexpr std::string_view kRouterKeyRevealThree = "revealThree";
inline constexpr std::string_view kRouterKeyMatchEnd = "endMatch";
inline constexpr std::string_view kRouterKeyTurnStart = "startTurn";
inline constexpr std::string_view kRouterKeyTurnStartAlt = "startTurnAlt";
inline constexpr std::string_view kRouterKeyResultMode1 = "resultModeOne";
inline constexpr std::string_view kRouterKeyCellResult = "resultCell";
inline constexpr std::string_view kRouterKeyRevealTwo = "revealTwo";
inline constexpr std::string_view kRouterKeyTurnResult = "resultTurn";
inline constexpr std::string_view kRouterKeyHelperUse = "useHelper";
inline constexpr std::string_view kRouterKeyRecord = "summaryRecord";
inline constexpr std::string_view kRouterKeyBinder = "bindStates";
// The member of a number-step argument object that holds the number.
inline constexpr std::string_view kRouterNumberIdKey = "id";

// ---- Actions and the apply routine (logged with the router as context) ----

inline constexpr std::string_view kRouterRunning = "command '{}'";
inline constexpr std::string_view kRouterUnknownKey = "unknown command '{}', skipped";
inline constexpr std::string_view kRouterKeyNotText = "a command whose key is not a text was skipped";
inline constexpr std::string_view kRouterCommandNotObject = "a command that is not an object was skipped";
inline constexpr std::string_view kRouterActionFailed = "command '{}' failed: {}";
inline constexpr std::string_view kRouterNotObject = "command '{}' needs an object argument, skipped";
inline constexpr std::string_view kRouterNotArray = "command '{}' needs an array argument, skipped";
inline constexpr std::string_view kRouterNoArgument = "command '{}' has no argument, skipped";
inline constexpr std::string_view kRouterNoNumber = "command '{}': no whole number in {}";
inline constexpr std::string_view kRouterBadPart = "command '{}': part {} is no whole number, skipped";
inline constexpr std::string_view kRouterNoController = "no online controller: command '{}' skipped";
inline constexpr std::string_view kRouterNoControllerToMark = "no online controller: its command table stays closed";
inline constexpr std::string_view kRouterNoSnapshot = "no layout snapshot on the online controller";
inline constexpr std::string_view kRouterNoHost = "no coroutine host: command '{}' skipped";
inline constexpr std::string_view kRouterNoBinder = "no JSON binder: command '{}' skipped";
inline constexpr std::string_view kRouterStateUnread = "round state read with defaults: {}";
inline constexpr std::string_view kRouterStateNotObject = "a round state that is not an object was ignored";
inline constexpr std::string_view kRouterNoCommandList = "the round state holds no command list";
inline constexpr std::string_view kRouterNoEffects = "no UI-effects service: the overlay stays as it is";
inline constexpr std::string_view kRouterStateReceived = "round state received: {} players, {} commands";
inline constexpr std::string_view kRouterStateApplied = "round state applied: {} players, {} commands";

// ---- Presenters ----

inline constexpr std::string_view kRouterNoFeedback = "no feedback presenter on the players board";
inline constexpr std::string_view kRouterNoCatalog = "no theme catalog: the board cells are left";
inline constexpr std::string_view kRouterNoCellsEffects = "no UI-effects service: the board cells are left";
// The standings line: the prefix, then one line per entry in order, joined by the separator.
inline constexpr std::string_view kRouterStandingsPrefix = "standings: ";
inline constexpr std::string_view kRouterStandingsSeparator = ", ";
inline constexpr std::string_view kRouterStanding = "{} {}";
// A cell without a rect transform, one text per cell presenter.
inline constexpr std::string_view kRouterRevealNoRect = "reveal: cell {} has no rect transform";
inline constexpr std::string_view kRouterSlideNoRect = "slide: cell {} has no rect transform";
inline constexpr std::string_view kRouterListedNoRect = "listed slide: cell {} has no rect transform";
inline constexpr std::string_view kRouterNoSkin = "reveal: player '{}' has no skin, cells skipped";
// The colour line of both slide presenters: the prefix, the colour name and, for the entry slide, the tail.
inline constexpr std::string_view kRouterColourPrefix = "slide colour ";
inline constexpr std::string_view kRouterColourTail = " (entry)";
inline constexpr std::string_view kRouterSlideCell = "slide: cell {}";
inline constexpr std::string_view kRouterSlideParts = "slide: parts {}";
inline constexpr std::string_view kRouterSlideMark = "slide: mark {}";
inline constexpr std::string_view kRouterListedCell = "listed slide: cell {}";
inline constexpr std::string_view kRouterListedMark = "listed slide: mark {}";
// The colour of a listed cell before any entry without a cell names one: the first kind's.
inline constexpr std::string_view kRouterDefaultColour = core_texts::kKindName1;
inline constexpr std::string_view kRouterNoPartsRoot = "no JSON binder root: the parts keep their colours";

}  // namespace mossgrove::online_texts
