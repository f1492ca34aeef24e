/*
 * Describes the controller to the engine's type system and holds its small entry points. Reflect
 * pairs text names with member pointers on one type builder, taking the base class first, then the
 * controller's own groups, with ReflectMatchScreens called in between for a further group. At run
 * time Start passes straight on to Initialize, and two accessors hand out raw pointers from the
 * room references that Reflect also registers. The panel and search behaviour behind the
 * registered method names is not defined here, only made known by name.
 */
#include "online/controller/OnlineGameController.h"

#include "api/forms/SignUpForm.h"
#include "core/AssetRegistry.h"
#include "core/AudioManager.h"
#include "engine/object/Transform.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/PlayerResponsePanel.h"
#include "match/PlayerSlotView.h"
#include "online/room/RoomPanelController.h"
#include "online/router/CommandRouter.h"
#include "online/SocketManager.h"
#include "screens/social/FeedListPanel.h"
#include "screens/RandomPhrasePicker.h"
#include "ui/board/RoundSequencePlayer.h"
#include "ui/effects/UiJsonBinder.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/images/RemoteImageView.h"
#include "ui/room/LayoutSnapshot.h"
#include "ui/room/RoomPlayersView.h"
#include "ui/timers/AnimatedPanel.h"
#include "ui/timers/CountdownFill.h"
#include "ui/timers/TimedToggle.h"

namespace mossgrove {

// Defaulted here, so member initialisation is compiled with the full types from the includes above
// in view. Nothing beyond the members' own initialisers runs; set-up work waits for Start.
OnlineGameController::OnlineGameController() = default;

// Each entry gives a name as text and the member it stands for. The compiler checks only the
// pointer, so a misspelt or outdated string still builds; when renaming a member, decide on the
// string separately, because anything that looks the member up by name uses the text. A new member
// is not registered until it gets an entry of its own. Numbered members are separate fields, not
// array elements: a fifteenth counterLabels would need its own member and its own line, and the
// panelCue numbers have gaps, so no loop could produce them.
void OnlineGameController::Reflect(engine::TypeBuilder& type) {
    using C = OnlineGameController;
    // The qualified call runs the base version on the same builder, so the inherited registrations
    // come before the controller's own. Without it, this override would register only what is
    // listed below.
    MonoBehaviour::Reflect(type);
    // Counters
    type.Field("counterLabels1", &C::counterLabels1)
        .Field("counterLabels2", &C::counterLabels2)
        .Field("counterLabels3", &C::counterLabels3)
        .Field("counterLabels4", &C::counterLabels4)
        .Field("counterLabels5", &C::counterLabels5)
        .Field("counterLabels6", &C::counterLabels6)
        .Field("counterLabels7", &C::counterLabels7)
        .Field("counterLabels8", &C::counterLabels8)
        .Field("counterLabels9", &C::counterLabels9)
        .Field("counterLabels10", &C::counterLabels10)
        .Field("counterLabels11", &C::counterLabels11)
        .Field("counterLabels12", &C::counterLabels12)
        .Field("counterLabels13", &C::counterLabels13)
        .Field("counterLabels14", &C::counterLabels14);
    // Panels
    type.Field("busyPopup", &C::busyPopup)
        .Field("roomPanel", &C::roomPanel)
        .Field("homePanel", &C::homePanel)
        .Field("currentPanel", &C::currentPanel)
        .Field("audio", &C::audio)
        .Field("infoPanel", &C::infoPanel)
        .Field("confirmPanel", &C::confirmPanel)
        .Field("exitPanel", &C::exitPanel)
        .Field("endPanelGroup", &C::endPanelGroup)
        .Field("backdropGraphic", &C::backdropGraphic)
        .Field("panelGroupA", &C::panelGroupA)
        .Field("panelGroupB", &C::panelGroupB)
        .Field("panelGroupC", &C::panelGroupC)
        .Field("resultPanel", &C::resultPanel)
        .Field("avatarImages", &C::avatarImages)
        .Field("urlHosts", &C::urlHosts)
        .Field("panelCue7", &C::panelCue7)
        .Field("panelCue27", &C::panelCue27)
        .Field("panelCue28", &C::panelCue28)
        .Field("panelCue29", &C::panelCue29)
        .Field("panelCue30", &C::panelCue30)
        .Field("panelCue31", &C::panelCue31)
        .Field("panelCue53", &C::panelCue53)
        .Field("panelCue55", &C::panelCue55);
    // Rows
    type.Field("rowParentDefault", &C::rowParentDefault)
        .Field("rowParentSecond", &C::rowParentSecond)
        .Field("rowParentThird", &C::rowParentThird)
        .Field("rowPrefab", &C::rowPrefab)
        .Field("layoutRoot", &C::layoutRoot)
        .Field("imageSource", &C::imageSource);
    // Search and leave
    type.Field("socket", &C::socket).Field("searchIndicator", &C::searchIndicator);
    // Methods are registered by pointer, not called: CancelSearch does not run while the type is
    // being described. Each new statement on type continues with the same builder, so the groups
    // only help the reader and do not form separate scopes.
    type.Method("CancelSearch", &C::CancelSearch);
    // Session record
    type.Field("playerSlots", &C::playerSlots);
    // Commands
    type.Field("commandRouter", &C::commandRouter);
    // Room
    type.Field("resultObject", &C::resultObject)
        .Field("boardObject", &C::boardObject)
        .Field("centerAnchor", &C::centerAnchor)
        .Field("groupRoot", &C::groupRoot)
        .Field("rankingListContainer", &C::rankingListContainer)
        .Field("rankingRowPrefab", &C::rankingRowPrefab)
        .Field("rankingHeader", &C::rankingHeader)
        .Field("lobbyPanel", &C::lobbyPanel)
        .Field("endPanel", &C::endPanel)
        .Field("resultBoard", &C::resultBoard)
        .Field("seatCards", &C::seatCards)
        .Field("playerListRoot", &C::playerListRoot)
        .Field("seatMarkerRoot", &C::seatMarkerRoot)
        .Field("labelContainer", &C::labelContainer)
        .Field("popView", &C::popView)
        .Field("boardPanel", &C::boardPanel)
        .Field("layoutContainer", &C::layoutContainer)
        .Field("layoutSnapshot", &C::layoutSnapshot)
        .Field("jsonBinder", &C::jsonBinder)
        .Field("pendingHolderA", &C::pendingHolderA)
        .Field("pendingHolderB", &C::pendingHolderB);
    // Turns
    type.Field("turnBanner", &C::turnBanner)
        .Field("bannerTimer", &C::bannerTimer)
        .Field("modeMarkerA", &C::modeMarkerA)
        .Field("modeMarkerB", &C::modeMarkerB)
        .Field("modeFill", &C::modeFill);
    // Navigation
    type.Field("startPanel", &C::startPanel)
        .Field("altPanelA", &C::altPanelA)
        .Field("altPanelB", &C::altPanelB)
        .Field("overlayPanel", &C::overlayPanel)
        .Field("roomPlayersView", &C::roomPlayersView)
        .Field("assetRegistry", &C::assetRegistry);
    // These names take the address of a member function, so adding an overload to one of them can
    // make its &C:: expression ambiguous and stop this statement from compiling. Give a variant a
    // different name, or cast to the wanted signature here.
    type.Method("PrepareOnStart", &C::PrepareOnStart)
        .Method("ShowStartPanel", &C::ShowStartPanel)
        .Method("ReturnToHomePanel", &C::ReturnToHomePanel)
        .Method("ShowPanelFromEventA", &C::ShowPanelFromEventA)
        .Method("ShowPanelFromEventB", &C::ShowPanelFromEventB)
        .Method("ShowPanelFromEventC", &C::ShowPanelFromEventC)
        .Method("BeginSearch", &C::BeginSearch)
        .Method("HideResultBoard", &C::HideResultBoard);
    // Sequences
    type.Field("waitingPanel", &C::waitingPanel)
        .Field("roomListPanel", &C::roomListPanel)
        .Field("phraseLabel", &C::phraseLabel);
    // StartSearch and BeginSearch, registered further up, are two separate methods with similar
    // names. A lookup by text reaches exactly the one that is spelled out, so check which of them
    // is meant before changing either.
    type.Method("StartSearch", &C::StartSearch);
    // Profile panel
    type.Field("nameHolder", &C::nameHolder)
        .Field("levelPanel", &C::levelPanel)
        .Field("avatarViewA", &C::avatarViewA)
        .Field("avatarViewB", &C::avatarViewB)
        .Field("signUpForm", &C::signUpForm);
    // Results
    type.Field("roundNumberView", &C::roundNumberView)
        .Field("resultCaption", &C::resultCaption)
        .Field("resultBadge", &C::resultBadge)
        .Field("continueButton", &C::continueButton)
        .Field("resultHeader", &C::resultHeader)
        .Field("localFrame", &C::localFrame)
        .Field("spectatorFrame", &C::spectatorFrame)
        .Field("resultTag", &C::resultTag)
        .Field("resultTimer", &C::resultTimer)
        .Field("roundSequencePlayer", &C::roundSequencePlayer)
        .Field("answerContainer", &C::answerContainer)
        .Field("answerPanel", &C::answerPanel)
        .Field("sendButton", &C::sendButton);
    // Despite their names, SubmitAnswerLambda and CloseAnswerLambda are ordinary member functions
    // here, which is why they can be registered by pointer like the others; a closure with
    // captures could not be written as &C::name.
    type.Method("ShowResultPanel", &C::ShowResultPanel)
        .Method("SubmitAnswerLambda", &C::SubmitAnswerLambda)
        .Method("CloseAnswerLambda", &C::CloseAnswerLambda);
    // Socket events
    type.Field("eventPanel1", &C::eventPanel1)
        .Field("eventPanel2", &C::eventPanel2)
        .Field("eventPanel3", &C::eventPanel3)
        .Field("fadePanel", &C::fadePanel)
        .Field("roomPanelController", &C::roomPanelController)
        .Field("heldButtons", &C::heldButtons);
    // Event effects
    type.Field("numberLabel", &C::numberLabel)
        .Field("toggleContainer", &C::toggleContainer)
        .Field("statusView", &C::statusView)
        .Field("linePrefab", &C::linePrefab)
        .Field("lineParent", &C::lineParent)
        .Field("lineScroll", &C::lineScroll)
        .Field("feedList", &C::feedList);
    // Turn and result effects
    type.Field("boardContainer", &C::boardContainer);
    // Hands the same builder on, so whatever this function registers falls between boardContainer
    // and revealHideA. When a member is absent from the lists here, look there before adding an
    // entry.
    ReflectMatchScreens(type);
    // Round sequences
    type.Field("revealHideA", &C::revealHideA)
        .Field("revealHideB", &C::revealHideB)
        .Field("targetBadge", &C::targetBadge)
        .Field("summaryAvatar", &C::summaryAvatar)
        .Field("summaryButton", &C::summaryButton)
        .Field("summaryPicture", &C::summaryPicture)
        .Field("summaryBonusMark", &C::summaryBonusMark);
    // What the lobby panel controller reaches
    type.Field("modePanel", &C::modePanel)
        .Field("statusPanel", &C::statusPanel)
        .Field("sessionTextPanel", &C::sessionTextPanel);
}

// Start-up work belongs in Initialize, since nothing is done around the call. PrepareOnStart,
// despite its name, is not called from this body; it is only registered by name above.
void OnlineGameController::Start() { Initialize(); }

// Returns the roomPanelController reference, not roomPanel or roomPlayersView, whose names are
// close. The pointer carries no ownership and is null while the reference is empty, so test it
// before use and fetch it again later rather than storing it.
RoomPanelController* OnlineGameController::RoomView() const { return roomPanelController.Get(); }

// The same rules hold for this pointer, which comes from roomPlayersView.
RoomPlayersView* OnlineGameController::RoomPlayers() const { return roomPlayersView.Get(); }

// Stands inside namespace mossgrove so that the bare class name resolves, and in a source file so
// that its expansion is compiled once.
TERNWICK_COMPONENT(OnlineGameController)

}  // namespace mossgrove
