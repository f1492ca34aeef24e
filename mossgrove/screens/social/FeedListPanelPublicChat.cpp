// The social panel's public chat: the history drawn ten rows a frame, live messages, the scroll to the newest
// message, and the player's own messages sent on the socket.
#include <string>
#include <utility>

#include "api/forms/FormText.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/ModeSwitchView.h"
#include "online/SocketManager.h"
#include "screens/ScreensTexts.h"
#include "screens/social/FeedListPanel.h"
#include "screens/social/SocialRows.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/images/RemoteImageView.h"

namespace mossgrove {

namespace texts = screens_texts;
using engine::Log;
using social_rows::Child;

namespace {

// Position 0 is the newest end of the chat. The small margin lets a view that is almost there
// count as there: 0.004 does, 0.2 does not.
constexpr float kNewestPosition = 0.01f;

// Without a scroll view this is false, so only a forced scroll is started then.
bool AtNewest(const engine::Ref<engine::ScrollRect>& scroll) {
    return scroll && scroll->verticalNormalizedPosition() <= kNewestPosition;
}

// One public chat row. A history row shows the display text, and a removed message grey, italic and without
// its moderation button; a live row shows the text as written.
void BuildChatRow(FeedListPanel& panel, const PublicChatMessage& message, bool history) {
    // The prefab and the container are used unchecked here; both callers test them first.
    engine::GameObject* row = engine::Instantiate(panel.publicMessagePrefab.Get(), panel.publicChatContainer.Get());
    // SendModeration finds the row through this map. Drawing a message again overwrites its entry,
    // so the lookup leads to the newest row.
    panel.publicMessageRows[message.messageId] = row;
    if (auto* background = Child<engine::Image>(row, texts::kChatRowBackground))
        background->SetColor(message.authorId == PlayerStore::playerId ? panel.ownMessageColour
                                                                        : panel.otherMessageColour);
    const bool removed = history && message.removedFlag == 1;
    if (auto* text = Child<engine::TextMeshProUGUI>(row, texts::kChatRowText)) {
        social_rows::SetPlainText(text, history ? message.displayText : message.text);
        if (removed) social_rows::ShowRemoved(text);
    }
    if (auto* picture = Child<RemoteImageView>(row, texts::kChatRowPicture))
        picture->LoadWithOptions(message.pictureUrl, message.level, panel.imageCache.Get(), message.badgeValue);
    // The author's id is copied into the listener because message is only a reference and may be
    // gone by the time of a click.
    if (auto* author = Child<engine::Button>(row, texts::kChatRowAuthorButton))
        author->onClick.AddListener([authorId = message.authorId] {
            if (ModeSwitchView* card = ModeSwitchView::Instance()) card->OpenPopup(authorId);
        });
    social_rows::SetPlainChildText(row, texts::kChatRowTime, message.timeText);
    social_rows::SetPlainChildText(row, texts::kChatRowName,
                                   message.authorName + std::string(texts::kChatRowNameLead) + message.nameSuffix +
                                       std::string(texts::kChatRowNameTail));
    // Offered to moderators only; the server still decides whether a moderation request is allowed.
    engine::GameObject* moderation = social_rows::ChildObject(row, texts::kChatRowModeration);
    // Rows of ordinary players end here, so anything meant for all rows has to be placed above
    // this line.
    if (!moderation || PlayerStore::moderatorLevel <= 0) return;
    moderation->SetActive(true);
    auto* button = Child<engine::Button>(row, texts::kChatRowModerationButton);
    if (!button) return;
    if (removed) {
        button->gameObject()->SetActive(false);
        return;
    }
    // Captures the whole message by value: the moderation dialog needs its id, author and name
    // long after this call.
    button->onClick.AddListener([self = engine::Ref<FeedListPanel>(&panel), message] {
        if (self) self->SelectMessageForModeration(message);
    });
}

}  // namespace

// An inactive panel simply drops the routine. That suits a scroll, which can be skipped; a history
// refill must not be lost, so RestartRefresh records it in refillPending_ instead.
void FeedListPanel::StartWhileActive(engine::Routine routine) {
    if (isActiveAndEnabled()) StartCoroutine(std::move(routine));
}

// The flag is read and cleared in one step, so a postponed refill runs once and not again each
// time the panel is shown.
void FeedListPanel::OnEnable() {
    if (std::exchange(refillPending_, false)) StartCoroutine(RefillPublicChatRoutine());
}

// Takes in a live message. It is stored before the prefab and container are checked, so even when
// no row can be built now, a later refill can draw it.
void FeedListPanel::ShowDetails(const PublicChatMessage& message) {
    if (!HasId(message.messageId, texts::kPublicChatEvent) || !HasId(message.authorId, texts::kPublicChatEvent)) return;
    publicMessages.push_back(message);
    if (!publicChatContainer || !publicMessagePrefab) {
        Log::Warning(texts::kFeedChatNoParts, this);
        return;
    }
    BuildChatRow(*this, message, false);
    // The chat follows new messages only for a reader who is already at the newest one; a reader
    // who has scrolled up keeps their place.
    if (AtNewest(publicChatScroll)) StartWhileActive(ScrollPublicChatRoutine());
}

// Redraws the history from publicMessages. A refill already under way is stopped first, as two of
// them would fill the same container together. Stopping also ends the panel's other routines, such
// as a running player search.
void FeedListPanel::RestartRefresh() {
    StopAllCoroutines();
    Log::Info(texts::kFeedRefreshRestart, this);
    // A hidden panel draws the history once it is shown.
    if (!isActiveAndEnabled()) {
        refillPending_ = true;
        return;
    }
    StartCoroutine(RefillPublicChatRoutine());
}

// With force the chat scrolls wherever the reader is; otherwise only from the newest end.
void FeedListPanel::StartRoutines(bool force) {
    if (force || AtNewest(publicChatScroll)) StartWhileActive(ScrollPublicChatRoutine());
}

// Sends the typed text without its outer blanks; a text of blanks only is logged and not sent. No
// chat row is drawn here.
void FeedListPanel::SendPublicMessage() {
    const std::string text = forms::Trimmed(publicMessageInput ? publicMessageInput->text() : std::string());
    if (text.empty()) {
        Log::Info(texts::kChatEmptyText, this);
        return;
    }
    EmitPublicMessage(text);
    // The field needs no check: text that is not empty can only have come from an existing input.
    publicMessageInput->SetText({});
}

void FeedListPanel::EmitPublicMessage(const std::string& text) {
    Log::Info(FormatText(texts::kPublicChatSending, {text}), this);
    if (SocketManager* socket = SocketManager::Instance()) socket->Emit(texts::kEvtPublicChatSend, text);
}

// Draws the stored history in portions so that a long one does not hold up a single frame. The
// message parts are tested again after each wait, since the routine resumes in a later frame.
engine::Routine FeedListPanel::RefillPublicChatRoutine() {
    if (!publicChatContainer || !publicMessagePrefab) {
        Log::Warning(texts::kFeedChatNoParts, this);
        co_return;
    }
    ThemeCatalog::DestroyChildren(publicChatContainer.Get());
    // A copy: a live message appended meanwhile gets its own row and must not shift this walk.
    const std::vector<PublicChatMessage> messages = publicMessages;
    int drawn = 0;
    for (const PublicChatMessage& message : messages) {
        if (!publicChatContainer || !publicMessagePrefab) co_return;  // torn down during a wait
        BuildChatRow(*this, message, true);
        // With ten rows a frame, 25 messages pause after the 10th and the 20th, and the last 5
        // follow in the third frame.
        if (++drawn % kRowsPerFrame == 0) co_await engine::NextFrame{};
    }
}

// Waits two frames so that freshly built rows can be laid out; position 0 set at once would refer
// to the old content height. The scroll view is tested only after the wait because it may be gone
// by then.
engine::Routine FeedListPanel::ScrollPublicChatRoutine() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    Log::Info(texts::kPublicChatScrolled, this);
    if (publicChatScroll) publicChatScroll->SetVerticalNormalizedPosition(0);
}

}  // namespace mossgrove
