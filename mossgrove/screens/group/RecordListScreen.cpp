/*
 * Ties the group screen to the engine: it describes the screen's fields and methods by name,
 * registers the type, publishes one instance and picks the first panel. Reflect pairs each name
 * with a member pointer, which lets data and callers that know only names reach the object. At run
 * time Awake claims the singleton slot that Instance and GetInstance read, and Start then chooses
 * between the own-group panel and the group browser by the id in ownGroupSummary. That order
 * matters, because code reached from the panels may ask for the screen through Instance.
 */
#include "screens/group/RecordListScreen.h"

#include <string>

#include "core/LoadingOverlay.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/media/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/controller/OnlineGameController.h"
#include "screens/ScreensTexts.h"
#include "screens/shop/LowBalancePanel.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/images/RemoteImageView.h"
#include "ui/panels/ExpandableTab.h"
#include "ui/timers/CountdownLabel.h"

namespace mossgrove {

namespace texts = screens_texts;

// Builds the type's description as six chains of fields, grouped by the part of the screen they
// serve, and one chain of methods. Each name is a plain string beside a member pointer, and the
// compiler does not check that the two agree: "chatInput" paired with the pointer to searchInput
// could compile if the types allowed it, and would then reach the wrong member. A new field is not
// picked up by itself; it needs an entry here. Runtime state can stay out, as ownGroupSummary
// does, which Start reads but no chain lists.
void RecordListScreen::Reflect(engine::TypeBuilder& type) {
    // Lets the base class add its own entries to the same builder first. The call is written out
    // because this Reflect hides the base one, so without it whatever the base describes would be
    // absent from this type's description.
    MonoBehaviour::Reflect(type);
    // Panels, requests and replies.
    type.Field("firstTabs", &RecordListScreen::firstTabs)
        .Field("secondTabs", &RecordListScreen::secondTabs)
        .Field("ownGroupPanel", &RecordListScreen::ownGroupPanel)
        .Field("detailsPanel", &RecordListScreen::detailsPanel)
        .Field("createPanel", &RecordListScreen::createPanel)
        .Field("listPanel", &RecordListScreen::listPanel)
        .Field("loadingOverlay", &RecordListScreen::loadingOverlay)
        .Field("lowBalancePanel", &RecordListScreen::lowBalancePanel)
        .Field("ownGroupLoadingMarker", &RecordListScreen::ownGroupLoadingMarker)
        .Field("groupActionLoadingMarker", &RecordListScreen::groupActionLoadingMarker)
        .Field("listLoadingMarker", &RecordListScreen::listLoadingMarker)
        .Field("sortTabMarkers", &RecordListScreen::sortTabMarkers)
        .Field("statusText", &RecordListScreen::statusText)
        .Field("groupNameText", &RecordListScreen::groupNameText)
        .Field("createNameInput", &RecordListScreen::createNameInput)
        .Field("createDescriptionInput", &RecordListScreen::createDescriptionInput)
        .Field("createOptionInput", &RecordListScreen::createOptionInput)
        .Field("createOptionDropdown", &RecordListScreen::createOptionDropdown)
        .Field("createJoinTypeMarks", &RecordListScreen::createJoinTypeMarks)
        .Field("createOptionMark", &RecordListScreen::createOptionMark)
        .Field("createButton", &RecordListScreen::createButton)
        .Field("editNameInput", &RecordListScreen::editNameInput)
        .Field("editDescriptionInput", &RecordListScreen::editDescriptionInput)
        .Field("editOptionInput", &RecordListScreen::editOptionInput)
        .Field("editOptionDropdown", &RecordListScreen::editOptionDropdown)
        .Field("editJoinTypeMarks", &RecordListScreen::editJoinTypeMarks)
        .Field("editOptionMark", &RecordListScreen::editOptionMark)
        .Field("editSaveButton", &RecordListScreen::editSaveButton)
        .Field("detailsJoinButtonImage", &RecordListScreen::detailsJoinButtonImage)
        .Field("detailsJoinButtonText", &RecordListScreen::detailsJoinButtonText)
        .Field("activeButtonSprite", &RecordListScreen::activeButtonSprite)
        .Field("inactiveButtonSprite", &RecordListScreen::inactiveButtonSprite)
        .Field("requestJoinSprite", &RecordListScreen::requestJoinSprite)
        .Field("chatInput", &RecordListScreen::chatInput)
        .Field("feedContent", &RecordListScreen::feedContent)
        .Field("feedScrollRect", &RecordListScreen::feedScrollRect)
        .Field("messageRowPrefabA", &RecordListScreen::messageRowPrefabA)
        .Field("messageRowPrefabB", &RecordListScreen::messageRowPrefabB)
        .Field("feedRequestRowPrefab", &RecordListScreen::feedRequestRowPrefab);
    // List builders.
    type.Field("ownMemberParent", &RecordListScreen::ownMemberParent)
        .Field("ownMemberRowPrefab", &RecordListScreen::ownMemberRowPrefab)
        .Field("groupBrowserParent", &RecordListScreen::groupBrowserParent)
        .Field("groupRowPrefab", &RecordListScreen::groupRowPrefab)
        .Field("requestListParent", &RecordListScreen::requestListParent)
        .Field("requestRowPrefab", &RecordListScreen::requestRowPrefab)
        .Field("noRequestsMarker", &RecordListScreen::noRequestsMarker)
        .Field("requestActionsPanel", &RecordListScreen::requestActionsPanel)
        .Field("requestListPanel", &RecordListScreen::requestListPanel)
        .Field("sortedMemberParent", &RecordListScreen::sortedMemberParent)
        .Field("sortedMemberRowPrefab", &RecordListScreen::sortedMemberRowPrefab)
        .Field("noMembersMarker", &RecordListScreen::noMembersMarker);
    // Own-group view.
    type.Field("leaderOnlyObject", &RecordListScreen::leaderOnlyObject)
        .Field("officerObjectA", &RecordListScreen::officerObjectA)
        .Field("officerObjectB", &RecordListScreen::officerObjectB)
        .Field("levelText", &RecordListScreen::levelText)
        .Field("nextLevelText", &RecordListScreen::nextLevelText)
        .Field("xpText", &RecordListScreen::xpText)
        .Field("memberCountText", &RecordListScreen::memberCountText)
        .Field("standingText", &RecordListScreen::standingText)
        .Field("standingArrow", &RecordListScreen::standingArrow)
        .Field("standingUpSprite", &RecordListScreen::standingUpSprite)
        .Field("standingDownSprite", &RecordListScreen::standingDownSprite)
        .Field("xpBar", &RecordListScreen::xpBar)
        .Field("seasonCountdown", &RecordListScreen::seasonCountdown)
        .Field("playerPicture", &RecordListScreen::playerPicture);
    // Progress and reward claim.
    type.Field("progressBar", &RecordListScreen::progressBar)
        .Field("goalCountText", &RecordListScreen::goalCountText)
        .Field("contributionCountText", &RecordListScreen::contributionCountText)
        .Field("tierStars", &RecordListScreen::tierStars)
        .Field("claimArea", &RecordListScreen::claimArea)
        .Field("claimButtonImage", &RecordListScreen::claimButtonImage)
        .Field("claimButtonText", &RecordListScreen::claimButtonText)
        .Field("taskListParents", &RecordListScreen::taskListParents)
        .Field("taskRowPrefab", &RecordListScreen::taskRowPrefab)
        .Field("rewardIcons", &RecordListScreen::rewardIcons)
        .Field("rewardAmountTexts", &RecordListScreen::rewardAmountTexts)
        .Field("helper1Sprite", &RecordListScreen::helper1Sprite)
        .Field("helper3Sprite", &RecordListScreen::helper3Sprite)
        .Field("helper4Sprite", &RecordListScreen::helper4Sprite)
        .Field("targetedHelper1Sprite", &RecordListScreen::targetedHelper1Sprite)
        .Field("helper2Sprite", &RecordListScreen::helper2Sprite)
        .Field("targetedHelper2Sprite", &RecordListScreen::targetedHelper2Sprite)
        .Field("namedHelperSprite", &RecordListScreen::namedHelperSprite)
        .Field("balanceSprite", &RecordListScreen::balanceSprite)
        .Field("extraCounterSprite", &RecordListScreen::extraCounterSprite)
        .Field("onlineController", &RecordListScreen::onlineController);
    // Search and details.
    type.Field("searchInput", &RecordListScreen::searchInput)
        .Field("rankingSearchInputA", &RecordListScreen::rankingSearchInputA)
        .Field("rankingSearchInputB", &RecordListScreen::rankingSearchInputB)
        .Field("searchFilterMarkA", &RecordListScreen::searchFilterMarkA)
        .Field("searchFilterMarkB", &RecordListScreen::searchFilterMarkB)
        .Field("searchFilterMarkC", &RecordListScreen::searchFilterMarkC)
        .Field("rankingCategoryMarksA", &RecordListScreen::rankingCategoryMarksA)
        .Field("rankingCategoryMarksB", &RecordListScreen::rankingCategoryMarksB)
        .Field("rankingCategoryMarksC", &RecordListScreen::rankingCategoryMarksC)
        .Field("rankingLoadingMarkers", &RecordListScreen::rankingLoadingMarkers)
        .Field("rankingParents", &RecordListScreen::rankingParents)
        .Field("rankingRowPrefab", &RecordListScreen::rankingRowPrefab)
        .Field("detailsNameText", &RecordListScreen::detailsNameText)
        .Field("detailsDescriptionText", &RecordListScreen::detailsDescriptionText)
        .Field("detailsLevelText", &RecordListScreen::detailsLevelText)
        .Field("detailsCountText", &RecordListScreen::detailsCountText)
        .Field("rankedDetailsNameText", &RecordListScreen::rankedDetailsNameText)
        .Field("rankedDetailsDescriptionText", &RecordListScreen::rankedDetailsDescriptionText)
        .Field("rankedDetailsLevelText", &RecordListScreen::rankedDetailsLevelText)
        .Field("rankedDetailsCountText", &RecordListScreen::rankedDetailsCountText)
        .Field("rankedAltDetailsNameText", &RecordListScreen::rankedAltDetailsNameText)
        .Field("rankedAltDetailsDescriptionText", &RecordListScreen::rankedAltDetailsDescriptionText)
        .Field("rankedAltDetailsLevelText", &RecordListScreen::rankedAltDetailsLevelText)
        .Field("rankedAltDetailsCountText", &RecordListScreen::rankedAltDetailsCountText)
        .Field("detailsMemberParents", &RecordListScreen::detailsMemberParents)
        .Field("otherMemberRowPrefab", &RecordListScreen::otherMemberRowPrefab);
    // Member actions.
    type.Field("requestNameText", &RecordListScreen::requestNameText)
        .Field("requestLevelText", &RecordListScreen::requestLevelText)
        .Field("requestPointsText", &RecordListScreen::requestPointsText)
        .Field("requestPictureView", &RecordListScreen::requestPictureView)
        .Field("acceptButton", &RecordListScreen::acceptButton)
        .Field("rejectButton", &RecordListScreen::rejectButton)
        .Field("memberActionsPanel", &RecordListScreen::memberActionsPanel)
        .Field("memberNameText", &RecordListScreen::memberNameText)
        .Field("memberLevelText", &RecordListScreen::memberLevelText)
        .Field("memberPointsText", &RecordListScreen::memberPointsText)
        .Field("memberPictureView", &RecordListScreen::memberPictureView)
        .Field("roleDropdown", &RecordListScreen::roleDropdown)
        .Field("memberActionButtonA", &RecordListScreen::memberActionButtonA)
        .Field("memberActionButtonB", &RecordListScreen::memberActionButtonB)
        .Field("memberActionButtonC", &RecordListScreen::memberActionButtonC)
        .Field("memberActionButtonD", &RecordListScreen::memberActionButtonD)
        .Field("roleChangePanel", &RecordListScreen::roleChangePanel)
        .Field("imageCache", &RecordListScreen::imageCache);
    // Publishes methods under names, so that a caller holding only a string can reach them.
    // Renaming a method in C++ forces a change of the pointer but not of the string, and the
    // string is what such callers know: if ShowListPanel were renamed and its string edited along
    // with it, a binding stored as "ShowListPanel" would no longer find its target. Removing an
    // entry has the same effect without any compile error. Awake and Start are not in this chain,
    // and neither are the two static accessors, which take no screen object.
    type.Method("ShowOwnGroupPanel", &RecordListScreen::ShowOwnGroupPanel)
        .Method("ShowNoGroupPanel", &RecordListScreen::ShowNoGroupPanel)
        .Method("OpenCreatePanel", &RecordListScreen::OpenCreatePanel)
        .Method("CloseOwnGroupPanel", &RecordListScreen::CloseOwnGroupPanel)
        .Method("CloseDetailsPanel", &RecordListScreen::CloseDetailsPanel)
        .Method("CloseCreatePanel", &RecordListScreen::CloseCreatePanel)
        .Method("CreateGroup", &RecordListScreen::CreateGroup)
        .Method("EditGroup", &RecordListScreen::EditGroup)
        .Method("JoinSelectedGroup", &RecordListScreen::JoinSelectedGroup)
        .Method("LeaveGroup", &RecordListScreen::LeaveGroup)
        .Method("SendChatMessage", &RecordListScreen::SendChatMessage)
        .Method("ShowListPanel", &RecordListScreen::ShowListPanel)
        .Method("StartRefreshRequests", &RecordListScreen::StartRefreshRequests)
        .Method("StartSortedMemberRows", &RecordListScreen::StartSortedMemberRows)
        .Method("ClaimProgressReward", &RecordListScreen::ClaimProgressReward)
        .Method("SearchGroups", &RecordListScreen::SearchGroups)
        .Method("ClearGroupSearch", &RecordListScreen::ClearGroupSearch)
        .Method("SearchRankingAText", &RecordListScreen::SearchRankingAText)
        .Method("SearchRankingBText", &RecordListScreen::SearchRankingBText);
}

// Names the class without its namespace, so it has to stand inside mossgrove, where that name
// resolves. It is a macro used at namespace scope, outside any function, and so is not a step that
// the methods here call or wait for.
TERNWICK_COMPONENT(RecordListScreen)

RecordListScreen* RecordListScreen::Instance() {
    // Reads the shared slot and keeps no pointer of its own, so the answer follows whatever the
    // singleton holds at the time of the call. The slot is claimed in Awake; code that may run
    // earlier must not count on getting this screen. The result is a raw pointer and gives the
    // caller no ownership.
    return Singleton<RecordListScreen>::Get();
}

// A second name for the same lookup. It forwards instead of reading the slot itself, so the two
// accessors cannot drift apart if the way the screen is found changes.
RecordListScreen* RecordListScreen::GetInstance() {
    return Instance();
}

// Does nothing but claim the slot, which keeps the work that depends on the own group in Start.
// Moving the panel choice up here would run it before the claim had been made by the screen's
// normal wake-up, unless it were placed after that line.
void RecordListScreen::Awake() {
    // Passes this object together with the rule that settles what happens when several screens
    // claim the same slot. The rule belongs to the claim, so changing it affects what Instance and
    // GetInstance return, not only this method.
    Singleton<RecordListScreen>::Claim(this, WakeRule::PersistentKeepFirst);
}

// Opens exactly one of two panels, decided by whether the own group's id is zero. With id 42 it
// logs "starting with own group id 42" and calls ShowOwnGroupPanel; with id 0 it logs the 0 and
// calls ShowNoGroupPanel. It only reads the id and starts no load itself.
void RecordListScreen::Start() {
    // Logged before the choice, so the entry shows the id the decision is based on, ahead of
    // anything the panel methods log or change. The number is turned into text first because the
    // placeholder values are passed as a list of texts.
    engine::Log::Info(FormatText(texts::kGroupStart, {std::to_string(ownGroupSummary.id)}), this);
    // Before any own-group load the id is 0, so the screen opens on the browser.
    if (ownGroupSummary.id != 0)
        ShowOwnGroupPanel();
    else
        ShowNoGroupPanel();
}

}  // namespace mossgrove
