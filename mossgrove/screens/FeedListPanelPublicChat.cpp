// The public chat of the social panel: redrawing its rows from the history, and the conversation's scroll.
#include <utility>

#include "core/PlayerStore.h"
#include "core/ThemeCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/ModeSwitchView.h"
#include "screens/FeedListPanel.h"
#include "screens/ScreensTexts.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/images/RemoteImageView.h"

namespace mossgrove {

namespace texts = screens_texts;

namespace {

constexpr engine::Color kRemovedColour{0.5f, 0.5f, 0.5f, 1};

// Looks up a part of a row by its path. A missing child and a missing component both give null,
// and the callers test for that, so a prefab without one of the parts still yields a row with the
// others filled in.
template <typename T>
T* Child(engine::GameObject* row, std::string_view path) {
    engine::Transform* child = row->transform()->FindPath(path);
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

void FeedListPanel::RestartRefresh() {
    // A refill still waiting between frames has to end first, or two of them would add rows to the
    // same container in turn. The stop covers this panel's other routines too, such as a
    // conversation scroll started on it.
    StopAllCoroutines();
    ++refreshRestarts_;
    engine::Log::Info(texts::kFeedRefreshRestart, this);
    StartCoroutine(RefillPublicChatRoutine());
}

engine::Routine FeedListPanel::RefillPublicChatRoutine() {
    // Checked before the old rows are destroyed, so a panel without its container or prefab keeps
    // what it shows.
    if (!publicChatContainer || !publicMessagePrefab) {
        engine::Log::Warning(texts::kFeedChatNoParts, this);
        co_return;
    }
    ThemeCatalog::DestroyChildren(publicChatContainer.Get());
    // A copy: a live message appended meanwhile gets its own row and must not shift this walk.
    const std::vector<PublicChatMessage> messages = publicMessages;
    int drawn = 0;
    for (const PublicChatMessage& message : messages) {
        if (!publicChatContainer || !publicMessagePrefab) co_return;  // torn down during a wait
        engine::GameObject* row = engine::Instantiate(publicMessagePrefab.Get(), publicChatContainer.Get());
        publicMessageRows[message.messageId] = row;

        if (auto* background = Child<engine::Image>(row, texts::kChatRowBackground))
            background->SetColor(message.authorId == PlayerStore::playerId ? ownMessageColour : otherMessageColour);
        if (auto* text = Child<engine::TextMeshProUGUI>(row, texts::kChatRowText)) {
            text->SetText(message.displayText);
            // The flag is compared with exactly 1 here and at the moderation button below, so any
            // other value counts as a normal message.
            if (message.removedFlag == 1) {
                text->SetColor(kRemovedColour);
                text->SetFontStyle(engine::FontStyles::Italic);
            }
        }
        if (auto* picture = Child<RemoteImageView>(row, texts::kChatRowPicture))
            picture->LoadWithOptions(message.pictureUrl, message.level, imageCache.Get(), message.badgeValue);
        if (auto* author = Child<engine::Button>(row, texts::kChatRowAuthorButton)) {
            // Copied out as a plain number because the click can come long after the routine has
            // ended, when the message it refers to no longer exists.
            const int authorId = message.authorId;
            author->onClick.AddListener([authorId] {
                if (ModeSwitchView* card = ModeSwitchView::Instance()) card->OpenPopup(authorId);
            });
        }
        if (auto* time = Child<engine::TextMeshProUGUI>(row, texts::kChatRowTime)) time->SetText(message.timeText);
        if (auto* name = Child<engine::TextMeshProUGUI>(row, texts::kChatRowName))
            name->SetText(message.authorName + std::string(texts::kChatRowNameLead) + message.nameSuffix +
                          std::string(texts::kChatRowNameTail));
        // Needs the transform itself rather than a component, hence no Child call. The object is
        // switched on for a moderator level above 0; for other players the row stays as the prefab
        // has it.
        engine::Transform* moderation = row->transform()->FindPath(texts::kChatRowModeration);
        if (moderation && PlayerStore::moderatorLevel > 0) {
            moderation->gameObject()->SetActive(true);
            if (auto* button = Child<engine::Button>(row, texts::kChatRowModerationButton)) {
                if (message.removedFlag == 1) {
                    button->gameObject()->SetActive(false);
                } else {
                    // The listener owns a copy of the message, since the routine's list is gone by
                    // the time of a click, and tests its panel reference before use.
                    button->onClick.AddListener([panel = engine::Ref<FeedListPanel>(this), message] {
                        if (panel) panel->SelectMessageForModeration(message);
                    });
                }
            }
        }
        // Counts drawn rows from 1: with 25 messages the routine waits after rows 10 and 20 and
        // draws the last 5 in the third batch.
        if (++drawn % kRowsPerFrame == 0) co_await engine::NextFrame{};
    }
}

engine::Routine FeedListPanel::ScrollConversationRoutine() {
    for (int i = 0; i < 3; ++i) co_await engine::WaitForEndOfFrame{};
    engine::Log::Info(texts::kFeedConversationScrolled, this);
    // Tested after the waits, since the scroll may have gone in the meantime.
    if (conversationScroll) conversationScroll->SetVerticalNormalizedPosition(0);
}

void FeedListPanel::SelectMessageForModeration(const PublicChatMessage& message) {
    // Stored before the dialog opens, so whatever reads the selection on activation finds the new
    // message. It is a copy, so replacing publicMessages later leaves it unchanged.
    selectedMessage = message;
    if (moderationDialog) moderationDialog->SetActive(true);
}

}  // namespace mossgrove
