/*
 * Opens a card for one player, asks the web service for the profile and spreads the answer over
 * the card's labels, images and buttons. Control runs from OpenPopup through a coroutine to
 * OnProfileReply or OnProfileError; a readable reply is stored in shownRecord and FillCard draws
 * from it, ending with the group area and the relation buttons. Button presses come back through
 * small request methods that send a call and then pass the next state to ApplyState. shownRecord
 * has to be set before FillCard does anything, while shownPlayerId is already set when the request
 * starts. Scene references and singletons are tested before use, so a card with unassigned parts
 * still fills the rest.
 */
#include "match/ModeSwitchView.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "api/ApiService.h"
#include "api/session/SessionManager.h"
#include "core/LevelProgression.h"
#include "core/LoadingOverlay.h"
#include "core/PlayerStore.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/math/Vector.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/WallClock.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/text/Invariant.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "match/MatchTexts.h"
#include "online/SocketManager.h"
#include "screens/group/RecordListScreen.h"
#include "ui/effects/UiEffects.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/images/RemoteImageView.h"

namespace mossgrove {

namespace texts = match_texts;
using engine::Log;

namespace {

// Used for both the scale-in and the scale-out of the card.
constexpr float kOpenSeconds = 0.7f;
constexpr float kToastSeconds = 5.0f;
constexpr float kFloatRise = 80.0f;
constexpr float kFloatRiseSeconds = 1.0f;
// Longer than the rise, so the floating panel reaches its height after 1 second and keeps fading
// there for 2 more.
constexpr float kFloatFadeSeconds = 3.0f;

// Profile texts come from players: shown as they are, never as markup.
void Show(engine::TextMeshProUGUI* label, std::string text) {
    if (!label) return;
    label->SetRichText(false);
    label->SetText(std::move(text));
}

// Cuts at the first space: "ab cd" gives "ab". Without a space, find returns npos and substr keeps
// the whole text; an empty text stays empty. FillCard uses it to drop whatever follows the first
// part of a date text.
std::string FirstWord(const std::string& text) {
    return text.substr(0, text.find(' '));
}

// Takes 64 bits so that sums and differences of int fields can be widened before they are
// formatted.
std::string Formatted(std::int64_t value) {
    return ThemeCatalog::NumberFormat.Format(value);
}

// Two overloads, because some scene fields hold a component, whose game object is switched, and
// others hold the game object itself. A null part is skipped.
void SetActive(engine::Component* part, bool active) {
    if (part) part->gameObject()->SetActive(active);
}

void SetActive(engine::GameObject* part, bool active) {
    if (part) part->SetActive(active);
}

// Replaces the button's runtime listeners with `action` (none for an empty action).
void Rewire(engine::Button* button, std::function<void()> action) {
    // The old listeners go first because the same button is wired again on each fill or state
    // change; otherwise one press would run every action added so far, including those for players
    // shown earlier.
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}

}  // namespace

// Registers the scene fields and three methods under string names; the strings are separate from
// the C++ identifiers, so renaming a member means deciding whether its registered name changes
// too. The runtime state (shownRecord, shownPlayerId, floatingSequence) is left out.
void ModeSwitchView::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    using C = ModeSwitchView;
    type.Field("cardRoot", &C::cardRoot)
        .Field("pictureViews", &C::pictureViews)
        .Field("imageCache", &C::imageCache)
        .Field("nameLabel", &C::nameLabel)
        .Field("badgeLabel", &C::badgeLabel)
        .Field("displayKeyLabel", &C::displayKeyLabel)
        .Field("joinedDateLabel", &C::joinedDateLabel)
        .Field("stat4Label", &C::stat4Label)
        .Field("stat1Label", &C::stat1Label)
        .Field("stat2Label", &C::stat2Label)
        .Field("stat3Label", &C::stat3Label)
        .Field("stat12Label", &C::stat12Label)
        .Field("stat11Label", &C::stat11Label)
        .Field("stat9Label", &C::stat9Label)
        .Field("stat10Label", &C::stat10Label)
        .Field("stat8Label", &C::stat8Label)
        .Field("statTotalLabel", &C::statTotalLabel)
        .Field("extraTextLabel", &C::extraTextLabel)
        .Field("stat13Label", &C::stat13Label)
        .Field("stat14Label", &C::stat14Label)
        .Field("roleLabel", &C::roleLabel)
        .Field("secondDateLabel", &C::secondDateLabel)
        .Field("groupNoticeLabel", &C::groupNoticeLabel)
        .Field("prefixedNameLabel", &C::prefixedNameLabel)
        .Field("xpLabel", &C::xpLabel)
        .Field("dailyAverageLabel", &C::dailyAverageLabel)
        .Field("levelLabel", &C::levelLabel)
        .Field("nextLevelLabel", &C::nextLevelLabel)
        .Field("levelProgressLabel", &C::levelProgressLabel)
        .Field("stat5Label", &C::stat5Label)
        .Field("stat6Label", &C::stat6Label)
        .Field("stat7Label", &C::stat7Label)
        .Field("counterLabel", &C::counterLabel)
        .Field("displayKeyImage", &C::displayKeyImage)
        .Field("levelFill", &C::levelFill)
        .Field("badgeGraphic", &C::badgeGraphic)
        .Field("sendRequestButton", &C::sendRequestButton)
        .Field("endFriendshipButton", &C::endFriendshipButton)
        .Field("withdrawRequestButton", &C::withdrawRequestButton)
        .Field("acceptRequestButton", &C::acceptRequestButton)
        .Field("declineRequestButton", &C::declineRequestButton)
        .Field("inviteButton", &C::inviteButton)
        .Field("ownGroupButton", &C::ownGroupButton)
        .Field("cancelInviteButton", &C::cancelInviteButton)
        .Field("noGroupButton", &C::noGroupButton)
        .Field("badgeColour1", &C::badgeColour1)
        .Field("badgeColour3", &C::badgeColour3)
        .Field("badgeColour2", &C::badgeColour2)
        .Field("loadingPlaceholder", &C::loadingPlaceholder)
        .Field("groupInfoPanel", &C::groupInfoPanel)
        .Field("groupActionsPanel", &C::groupActionsPanel)
        .Field("relationPanel", &C::relationPanel)
        .Field("floatingPanel", &C::floatingPanel)
        .Field("backdrop", &C::backdrop)
        .Method("ClosePopup", &C::ClosePopup)
        .Method("SendPlayerEvent", &C::SendPlayerEvent)
        .Method("ShowGroupScreen", &C::ShowGroupScreen);
}

TERNWICK_COMPONENT(ModeSwitchView)

ModeSwitchView* ModeSwitchView::Instance() {
    return Singleton<ModeSwitchView>::Get();
}

void ModeSwitchView::Awake() {
    Singleton<ModeSwitchView>::Claim(this, WakeRule::SceneKeepFirst);
}

// ---- Opening and closing ----

void ModeSwitchView::OpenPopup(int playerId) {
    SetActive(loadingPlaceholder.Get(), true);
    SetActive(backdrop.Get(), true);
    if (cardRoot) {
        // Scaled to zero before activation, so the card does not appear at full size ahead of the
        // animation.
        cardRoot->transform()->SetLocalScale(engine::Vector3::zero());
        cardRoot->SetActive(true);
        UiEffects::AnimateScale(cardRoot->transform(), kOpenSeconds);
    }
    // The overlay is held under this view as key; ClosePopup releases it with the same key, not
    // the arrival of the reply.
    if (LoadingOverlay* overlay = LoadingOverlay::Instance()) overlay->Show(this);
    // Set before the reply, so userId() and SendPlayerEvent already refer to the requested player
    // while the profile loads.
    shownPlayerId = playerId;
    ApiService* api = ApiService::Instance();
    // A coroutine needs an active, enabled behaviour to run on, hence the test before
    // StartCoroutine.
    if (!api || !isActiveAndEnabled()) return;
    // The callbacks run later, when the view may have been destroyed. They hold this reference
    // rather than a bare pointer and test it first.
    engine::Ref<ModeSwitchView> self(this);
    StartCoroutine(api->ModeSwitchRoutine(
        playerId,
        [self](const ModeSwitchReply& reply) {
            if (self) self->OnProfileReply(reply.success, reply.message, reply.data);
        },
        [self](const std::string& message) {
            if (self) self->OnProfileError(message);
        }));
}

// With false the popup still opens and a request still goes out, carrying -1, the id that
// SendPlayerEvent treats as no player.
void ModeSwitchView::OpenOwnPopup(bool useLocalPlayer) {
    OpenPopup(useLocalPlayer ? PlayerStore::playerId : -1);
}

// The overlay and backdrop go at once, while the card stays active until its scale-out ends. The
// callback captures the card reference, not the view, and tests it because the card may be gone by
// then.
void ModeSwitchView::ClosePopup() {
    if (LoadingOverlay* overlay = LoadingOverlay::Instance()) overlay->Hide(this);
    SetActive(backdrop.Get(), false);
    if (!cardRoot) return;
    UiEffects::AnimateScaleOut(cardRoot->transform(), kOpenSeconds, [card = cardRoot] {
        if (card) card->SetActive(false);
    });
}

void ModeSwitchView::OnProfileReply(bool succeeded, const std::string& errorCode, const engine::Json& data) {
    SetActive(loadingPlaceholder.Get(), false);
    if (succeeded) {
        // Read into a local record and moved into shownRecord after both checks pass, so a
        // half-read reply cannot overwrite the profile on display.
        PlayerCardRecord record;
        engine::JsonReadResult read = engine::FromJson(data, record);
        if (!data.is_object() || !read.ok())
            return Log::Error(FormatText(texts::kCardBadReply, {data.is_object() ? read.ErrorText() : data.type_name()}),
                              this);
        shownRecord = std::move(record);
        return FillCard();
    }
    UiEffects* effects = UiEffects::Instance();
    // Stays empty for a code that matches none of the three, and the method then ends without a
    // toast.
    std::string_view message;
    if (errorCode == texts::kCardErrorSession) message = texts::kCardMessageSession;
    if (errorCode == texts::kCardErrorMissing) message = texts::kCardMessageMissing;
    if (errorCode == texts::kCardErrorHidden) message = texts::kCardMessageHidden;
    if (message.empty()) return;
    if (effects) effects->ShowToast(message, false, kToastSeconds);
    // Runs even when there is no UiEffects to show the toast: a session error resets the session
    // either way.
    if (errorCode == texts::kCardErrorSession)
        if (SessionManager* session = SessionManager::Instance()) session->ResetSession();
}

// Unlike the codes in OnProfileReply, this message is shown as it arrives. The card itself stays
// open.
void ModeSwitchView::OnProfileError(const std::string& message) {
    if (UiEffects* effects = UiEffects::Instance()) effects->ShowToast(message, false, kToastSeconds);
    SetActive(loadingPlaceholder.Get(), false);
}

int ModeSwitchView::DailyAverage(int xp, std::string_view joinedAt) const {
    std::optional<std::int64_t> joined = engine::ParseUtcDate(joinedAt);
    if (!joined) {
        // Limited to 40 characters, so a long malformed text from the reply cannot flood the log.
        Log::Error(FormatText(texts::kCardBadDate, {joinedAt.substr(0, 40)}), this);
        return 0;
    }
    // 86400 is the number of seconds in a day; the result keeps its fraction, so a day and a half
    // counts as 1.5.
    const auto days = static_cast<float>(engine::WallClock::UtcNowSeconds() - *joined) / 86400.0f;
    // 1000 experience over 4 days gives 250; 5 over 2 days is 2.5 and rounds to 2 in the default
    // rounding mode. The floor of one day prevents division by zero and also covers a join date in
    // the future: 300 earned within the first hour gives 300.
    return static_cast<int>(std::nearbyint(static_cast<float>(xp) / std::max(1.0f, days)));
}

void ModeSwitchView::FillCard() {
    if (!shownRecord) return;
    const PlayerCardRecord& r = *shownRecord;
    // The id in the record replaces the requested one, so later events name the player actually
    // shown.
    shownPlayerId = r.playerId;
    Show(nameLabel.Get(), r.name);
    Show(displayKeyLabel.Get(), ThemeCatalog::MapDisplayText(r.displayKey));
    Show(joinedDateLabel.Get(), FirstWord(r.joinedAt));
    const std::pair<engine::TextMeshProUGUI*, int> plain[] = {
        {stat4Label.Get(), r.stat4},   {stat1Label.Get(), r.stat1},   {stat2Label.Get(), r.stat2},
        {stat3Label.Get(), r.stat3},   {stat12Label.Get(), r.stat12}, {stat11Label.Get(), r.stat11},
        {counterLabel.Get(), r.counter}, {stat9Label.Get(), r.stat9}, {stat10Label.Get(), r.stat10},
        {stat8Label.Get(), r.stat8},   {stat13Label.Get(), r.stat13}};
    for (auto [label, value] : plain) Show(label, std::to_string(value));
    // The first operand is widened, which makes the whole sum 64-bit; three large int values
    // cannot overflow it.
    Show(statTotalLabel.Get(), Formatted(std::int64_t{r.stat5} + r.stat6 + r.stat7));

    // Both thresholds are cumulative, so progress is measured from the start of the current level.
    // With thresholds 1000 and 1500 and 1200 experience, the label shows 200 and 500 and the bar
    // fills to 0.4.
    const int base = LevelProgression::GetCumulativeXp(r.level);
    const int next = LevelProgression::GetCumulativeXp(r.level + 1);
    Show(levelLabel.Get(), std::to_string(r.level));
    Show(nextLevelLabel.Get(), std::to_string(r.level + 1));
    Show(levelProgressLabel.Get(), Formatted(std::int64_t{r.xp} - base) + std::string(texts::kCardLevelSeparator) +
                                       Formatted(std::int64_t{next} - base));
    if (levelFill) {
        const float span = static_cast<float>(next - base);
        // The bar is clamped but the label is not: 1600 experience in a level from 1000 to 1500
        // shows 600 of 500 with a full bar. A span of zero or less gives an empty bar instead of a
        // division by zero.
        levelFill->SetFillAmount(span > 0 ? std::clamp(static_cast<float>(r.xp - base) / span, 0.0f, 1.0f) : 0.0f);
    }

    if (badgeGraphic && r.badgeKind == 0) badgeGraphic->gameObject()->SetActive(false);
    if (badgeGraphic && r.badgeKind >= 1 && r.badgeKind <= 3) {
        // Listed in number order, which differs from the order in which the fields are declared.
        // Kind 2 takes index 1, so it gets badgeColour2 and the second badge text.
        const engine::Color colours[3] = {badgeColour1, badgeColour2, badgeColour3};
        badgeGraphic->gameObject()->SetActive(true);
        badgeGraphic->SetColor(colours[r.badgeKind - 1]);
        Show(badgeLabel.Get(), std::string(texts::kCardBadgeTexts[r.badgeKind - 1]));
    }
    for (const engine::Ref<RemoteImageView>& view : pictureViews)
        if (view) view->LoadWithOptions(r.pictureAddress, r.level, imageCache.Get(), r.pictureStyle);
    if (displayKeyImage) displayKeyImage->SetSprite(ThemeCatalog::GetObjectByKey(r.displayKey));

    Show(xpLabel.Get(), Formatted(r.xp));
    Show(stat5Label.Get(), Formatted(r.stat5));
    Show(stat6Label.Get(), Formatted(r.stat6));
    Show(stat7Label.Get(), Formatted(r.stat7));
    Show(extraTextLabel.Get(), r.extraText);
    Show(stat14Label.Get(), Formatted(r.stat14));
    Show(secondDateLabel.Get(), FirstWord(r.secondDate));
    Show(prefixedNameLabel.Get(), std::string(texts::kCardNamePrefix) + r.name);
    Show(dailyAverageLabel.Get(), Formatted(DailyAverage(r.xp, r.joinedAt)));
    // The bound limits which ranks are used as an index into the role texts; a rank of 5 or more
    // leaves the label alone.
    if (const int rank = RecordListScreen::RoleRank(r.groupRole); rank < 5)
        Show(roleLabel.Get(), std::string(texts::kCardRoleTexts[rank]));

    FillGroupArea(r);
    ApplyState(r.relationState, r.playerId);
}

// Picks one of three layouts: the local player's own card, another player who has a group, and
// another player without one. Only the last depends on the local player's own membership, because
// that decides whether an invite can be offered. A group id of 0 means no group.
void ModeSwitchView::FillGroupArea(const PlayerCardRecord& r) {
    const bool own = r.playerId == PlayerStore::playerId;
    if (own) {
        SetActive(groupNoticeLabel.Get(), false);
        const bool inGroup = r.groupId != 0;
        Log::Info(inGroup ? FormatText(texts::kCardOwnGroup, {std::to_string(r.groupId)})
                          : std::string(texts::kCardOwnNoGroup),
                  this);
        SetActive(inviteButton.Get(), false);
        SetActive(cancelInviteButton.Get(), false);
        SetActive(ownGroupButton.Get(), inGroup);
        SetActive(noGroupButton.Get(), !inGroup);
        if (!inGroup) Show(groupNoticeLabel.Get(), std::string(texts::kCardGroupNotice));
        SetActive(groupNoticeLabel.Get(), !inGroup);
        SetActive(groupActionsPanel.Get(), true);
        SetActive(groupInfoPanel.Get(), inGroup);
        return;
    }
    SetActive(noGroupButton.Get(), false);
    if (r.groupId != 0) {
        SetActive(groupNoticeLabel.Get(), false);
        SetActive(groupActionsPanel.Get(), false);
        SetActive(groupInfoPanel.Get(), true);
        return;
    }
    SetActive(groupInfoPanel.Get(), false);
    RecordListScreen* groups = RecordListScreen::Instance();
    // Null when the group screen is absent or the local player has no group; both then lead to the
    // plain notice below.
    const GroupMemberRecord* mine = groups && groups->ownMemberRecord.groupId != 0 ? &groups->ownMemberRecord : nullptr;
    // Ranks 0 and 1 may invite; higher numbers may not.
    const bool mayInvite = mine && mine->groupId != 0 && RecordListScreen::RoleRank(mine->role) <= 1;
    if (mayInvite) {
        SetActive(ownGroupButton.Get(), false);
        SetActive(groupNoticeLabel.Get(), false);
        SetActive(groupActionsPanel.Get(), true);
        // An inviteMode of 1 shows the cancel button, any other value the invite button.
        SetModeByName(r.inviteMode == 1 ? texts::kInviteModeB : texts::kInviteModeA, r.playerId);
        return;
    }
    // Logged just for a local player who is in a group but lacks the rank. The notice on the card
    // is the same in both cases.
    if (mine && mine->groupId != 0) Log::Info(texts::kCardNoInviteRight, this);
    Show(groupNoticeLabel.Get(), std::string(texts::kCardGroupNotice));
    SetActive(groupNoticeLabel.Get(), true);
    SetActive(groupActionsPanel.Get(), false);
}

// ---- Relation and invite ----

void ModeSwitchView::ApplyState(std::string_view state, int playerId) {
    // Compares the id of the stored record, not the argument, and leaves the panel as it is until
    // a first profile has been read.
    if (shownRecord) SetActive(relationPanel.Get(), shownRecord->playerId != PlayerStore::playerId);
    struct Look {
        std::string_view state;
        bool send, end, withdraw, accept, decline;
    };
    // Columns are send, end, withdraw, accept, decline. The received state is the one row with two
    // buttons, since it can be answered either way.
    const Look looks[] = {{texts::kRelationFriends, false, true, false, false, false},
                          {texts::kRelationNone, true, false, false, false, false},
                          {texts::kRelationSent, false, false, true, false, false},
                          {texts::kRelationReceived, false, false, false, true, true}};
    const Look* look = nullptr;
    for (const Look& candidate : looks)
        if (candidate.state == state) look = &candidate;
    // An unknown state leaves the buttons and their listeners as they were.
    if (!look) return;
    SetActive(sendRequestButton.Get(), look->send);
    SetActive(endFriendshipButton.Get(), look->end);
    SetActive(withdrawRequestButton.Get(), look->withdraw);
    SetActive(acceptRequestButton.Get(), look->accept);
    SetActive(declineRequestButton.Get(), look->decline);
    engine::Ref<ModeSwitchView> self(this);
    // Builds a listener from a member function. The player id is copied in, so a press acts on the
    // player this state was applied for, even if shownPlayerId has changed since.
    auto action = [self, playerId](void (ModeSwitchView::*step)(int)) {
        return [self, playerId, step] {
            if (self) (self.Get()->*step)(playerId);
        };
    };
    // The end of a friendship is the feed list panel's request, wired to the button in the scene.
    if (look->end) Rewire(endFriendshipButton.Get(), {});
    // Wires just the buttons this state shows. A pressed button leads to a state that shows a
    // different one, so its own listener list is not cleared while its listener is running.
    if (look->send) Rewire(sendRequestButton.Get(), action(&ModeSwitchView::SendRequest));
    if (look->withdraw) Rewire(withdrawRequestButton.Get(), action(&ModeSwitchView::WithdrawRequest));
    if (look->accept) Rewire(acceptRequestButton.Get(), action(&ModeSwitchView::AcceptRequest));
    if (look->decline) Rewire(declineRequestButton.Get(), action(&ModeSwitchView::DeclineRequest));
}

// Shows one of the two invite buttons and wires it to ask for the opposite mode: in mode A a press
// calls SwitchToInviteModeB. Any other mode name changes nothing.
void ModeSwitchView::SetModeByName(std::string_view mode, int playerId) {
    const bool modeA = mode == texts::kInviteModeA;
    if (!modeA && mode != texts::kInviteModeB) return;
    SetActive(inviteButton.Get(), modeA);
    SetActive(cancelInviteButton.Get(), !modeA);
    // Captures plain values instead of the view or the mode text, and looks the group screen up at
    // the moment of the press.
    Rewire(modeA ? inviteButton.Get() : cancelInviteButton.Get(), [playerId, modeA] {
        RecordListScreen* groups = RecordListScreen::Instance();
        if (!groups) return;
        if (modeA)
            groups->SwitchToInviteModeB(playerId);
        else
            groups->SwitchToInviteModeA(playerId);
    });
}

namespace {

// A relation request for another player, then the state it leads to; nothing on the local player's own card.
void RelationStep(ModeSwitchView& view, int playerId, void (ApiService::*request)(int), std::string_view next) {
    if (playerId == PlayerStore::playerId) return;
    ApiService* api = ApiService::Instance();
    // Returns before ApplyState, so without the service the buttons keep the state they had.
    if (!api) return Log::Warning(texts::kCardNoApi, &view);
    (api->*request)(playerId);
    // Does not wait for an answer. Sending a request to player 42 puts the card in the sent state
    // at once, with the withdraw button wired for 42.
    view.ApplyState(next, playerId);
}

}  // namespace

void ModeSwitchView::AcceptRequest(int playerId) {
    RelationStep(*this, playerId, &ApiService::UserIdRequestA, texts::kRelationFriends);
}

void ModeSwitchView::WithdrawRequest(int playerId) {
    RelationStep(*this, playerId, &ApiService::UserIdRequestB, texts::kRelationNone);
}

void ModeSwitchView::DeclineRequest(int playerId) {
    RelationStep(*this, playerId, &ApiService::UserIdRequestC, texts::kRelationNone);
}

void ModeSwitchView::SendRequest(int playerId) {
    RelationStep(*this, playerId, &ApiService::UserIdRequestD, texts::kRelationSent);
}

// ---- Small actions ----

void ModeSwitchView::SendPlayerEvent() {
    // -1 is the value before any popup has opened, and also the one OpenOwnPopup(false) sets; no
    // event goes out for it.
    if (shownPlayerId == -1) return;
    if (SocketManager* socket = SocketManager::Instance()) socket->Emit(texts::kEvtPlayerCard, engine::Json(shownPlayerId));
}

void ModeSwitchView::ShowGroupScreen() {
    if (RecordListScreen* groups = RecordListScreen::Instance()) groups->ShowListPanel();
}

// Two separate actions behind one flag: true raises the shown counter by one without any
// animation, false plays the floating panel and leaves the counter alone.
void ModeSwitchView::SlideInPanel(bool increment) {
    if (increment) {
        if (!shownRecord) return;
        // Raised in the record as well as on the label, so a later FillCard from the same record
        // shows the same number.
        ++shownRecord->counter;
        Show(counterLabel.Get(), std::to_string(shownRecord->counter));
        return;
    }
    // A run still in progress is stopped first; otherwise two sequences would move the same panel
    // and the older one would hide it partway through the new run.
    if (floatingSequence.IsActive()) floatingSequence.Kill();
    if (!floatingPanel) return;
    floatingPanel->SetActive(true);
    auto* group = floatingPanel->GetComponent<engine::CanvasGroup>();
    auto* rect = dynamic_cast<engine::RectTransform*>(floatingPanel->transform());
    if (!group || !rect) return;
    // The previous run left the panel transparent and 80 units up, so both values are reset before
    // the next one.
    group->SetAlpha(1);
    rect->SetAnchoredPosition({0, 0});
    // Join starts the fade together with the rise. The whole sequence therefore lasts 3 seconds,
    // the length of the fade, and the panel is switched off at its end.
    floatingSequence = engine::DOTween::Sequence()
                           .Append(engine::DOAnchorPosY(rect, kFloatRise, kFloatRiseSeconds).SetEase(engine::Ease::OutCubic))
                           .Join(engine::DOFade(group, 0.0f, kFloatFadeSeconds))
                           .OnComplete([panel = floatingPanel] {
                               if (panel) panel->SetActive(false);
                           });
}

}  // namespace mossgrove
