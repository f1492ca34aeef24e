// The social panel's public chat: the history redrawn from the shipped row prefab, ten rows a frame, and the
// conversation's scroll after three ends of frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerStore.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serial/AssetProject.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/social/FeedListPanel.h"
#include "screens/ScreensTexts.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::screens_texts;

namespace {

// Drives the social panel without its popup: the fixture gives a bare panel a content parent, the
// row prefab and two colours, and fills its history with 25 messages. The tests call the panel
// directly and step frames by hand, because refills and scrolls are spread over several frames.
// They then read the live rows under the content parent, the panel's map from message id to row,
// the scroll position and the log. PlayerStore is static state that decides which rows are the
// player's own and who may moderate, so the fixture resets it before and after each test.
constexpr int kOwnId = 7;

class PublicChat : public testing_support::EngineTest {
protected:
    PublicChat() {
        EXPECT_TRUE(AssetProject::Open(TERNWICK_ASSETS_DIR));
        PlayerStore::ResetMemory();
        PlayerStore::playerId = kOwnId;
        GameObject* root = GameObject::CreateUI("Feed");
        panel = root->AddComponent<FeedListPanel>();
        panel->publicChatContainer = GameObject::CreateUI("Content", root->transform())->transform();
        panel->publicMessagePrefab = Resources::Load<GameObject>("prefabs/PublicChatRow");
        panel->ownMessageColour = Color(0, 0, 1, 1);
        panel->otherMessageColour = Color(1, 1, 1, 1);
        // Message i gets id 100 + i and ends up as row i - 1: the player's own message is i = 3,
        // so row 2, and the removed one is i = 5, so row 4. text and displayText differ so that a
        // test can tell which of the two a row was drawn from.
        for (int i = 1; i <= 25; ++i) {
            PublicChatMessage message;
            message.messageId = 100 + i;
            message.authorId = i == 3 ? kOwnId : 50 + i;
            message.authorName = "Author " + std::to_string(i);
            message.nameSuffix = "Lv " + std::to_string(i);
            message.text = "live " + std::to_string(i);
            message.displayText = "history " + std::to_string(i);
            message.timeText = "12:" + std::to_string(10 + i);
            message.removedFlag = i == 5 ? 1 : 0;
            panel->publicMessages.push_back(message);
        }
    }
    ~PublicChat() override { PlayerStore::ResetMemory(); }

    // A row marked for destruction can still be a child of the container, so it is skipped here;
    // the result is the set of rows that will remain, in sibling order.
    std::vector<GameObject*> Rows() const {
        std::vector<GameObject*> rows;
        for (Transform* child : panel->publicChatContainer->children())
            if (!child->gameObject()->IsDestroying()) rows.push_back(child->gameObject());
        return rows;
    }
    // Null when the path or the component is missing. Callers use the result directly, so the row
    // prefab must hold each named part.
    template <typename T>
    static T* Part(GameObject* row, std::string_view path) {
        Transform* child = row->transform()->FindPath(path);
        return child ? child->GetComponent<T>() : nullptr;
    }

    FeedListPanel* panel = nullptr;
};

TEST_F(PublicChat, TheRefillDrawsTheHistoryTenRowsAFrameInPlaceOfEarlierRows) {
    ASSERT_NE(panel->publicMessagePrefab.Get(), nullptr);
    // This child was not made by the panel and is not in its row map, so a refill has to clear the
    // container's children and not just the rows it remembers.
    GameObject::CreateUI("stale", panel->publicChatContainer.Get());
    PlayerStore::moderatorLevel = 1;
    // The first ten rows are drawn inside this call, before any frame passes, so 25 messages need
    // two more frames: 10, then 20, then 25.
    panel->RestartRefresh();
    EXPECT_EQ(Rows().size(), 10u);  // the stale row is already on its way out
    Step();
    EXPECT_EQ(Rows().size(), 20u);
    Step();
    std::vector<GameObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(panel->publicMessageRows.size(), 25u);
    // The map is keyed by messageId, not by position: 101 is the first message of the history and
    // the first row.
    EXPECT_EQ(panel->publicMessageRows[101].Get(), rows[0]);

    for (int i = 0; i < 25; ++i) {
        SCOPED_TRACE(i);
        GameObject* row = rows[i];
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(Part<TextMeshProUGUI>(row, texts::kChatRowText)->text(), "history " + n);
        // i counts from 0 here but from 1 in the fixture, hence 11 + i: row 0 is message 1 and
        // reads 12:11.
        EXPECT_EQ(Part<TextMeshProUGUI>(row, texts::kChatRowTime)->text(), "12:" + std::to_string(11 + i));
        EXPECT_EQ(Part<TextMeshProUGUI>(row, texts::kChatRowName)->text(),
                  "Author " + n + std::string(texts::kChatRowNameLead) + "Lv " + n +
                      std::string(texts::kChatRowNameTail));
        // Row 2 is message 3, written by kOwnId. The other authors are 51 to 75, so none of them
        // can match the player's id 7.
        EXPECT_EQ(Part<Image>(row, texts::kChatRowBackground)->color(),
                  i == 2 ? panel->ownMessageColour : panel->otherMessageColour);
        // This holds for the removed row too: its moderation part stays active and just the button
        // is hidden.
        EXPECT_TRUE(row->transform()->FindPath(texts::kChatRowModeration)->gameObject()->activeSelf());
    }
    // The removed message: grey, italic, and no moderation button to press.
    auto* removed = Part<TextMeshProUGUI>(rows[4], texts::kChatRowText);
    EXPECT_EQ(removed->color(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(removed->fontStyle(), FontStyles::Italic);
    EXPECT_FALSE(rows[4]->transform()->FindPath(texts::kChatRowModerationButton)->gameObject()->activeSelf());

    // Row 1 is message 102 and was not removed, so its button still works; pressing it copies or
    // points the panel's selection to that message.
    Part<Button>(rows[1], texts::kChatRowModerationButton)->onClick.Invoke();
    ASSERT_TRUE(panel->selectedMessage.has_value());
    EXPECT_EQ(panel->selectedMessage->messageId, 102);
}

TEST_F(PublicChat, ARestartDuringARefillLeavesOneSetOfRowsAndPlayersSeeNoModeration) {
    panel->RestartRefresh();
    Step();
    // The first refill has drawn 20 rows by now. Were they kept, or were that run to go on beside
    // the new one, more than 25 rows would be alive at the end. Four frames are two more than a
    // refill needs, which gives a leftover run time to show itself.
    panel->RestartRefresh();
    Steps(4);
    std::vector<GameObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 25u);
    for (GameObject* row : rows)
        EXPECT_FALSE(row->transform()->FindPath(texts::kChatRowModeration)->gameObject()->activeSelf());

    // With no container there is nowhere to put rows, and the refresh answers with a log line.
    panel->publicChatContainer = nullptr;
    panel->RestartRefresh();
    EXPECT_TRUE(log.Contains(texts::kFeedChatNoParts));
}

TEST_F(PublicChat, ALiveMessageIsAppendedAndFollowedOnlyByAPlayerAtTheNewest) {
    GameObject* view = GameObject::CreateUI("Chat", panel->transform());
    view->rectTransform()->SetSizeDelta({400, 100});
    auto* scroll = view->AddComponent<ScrollRect>();
    RectTransform* content = GameObject::CreateUI("Content", view->transform())->rectTransform();
    // Content of 10000 in a view of 100 leaves 9900 to scroll, so position 0.01 is 99 units from
    // the newest end at 0. The rows go into publicChatContainer, a different object, so an
    // appended row does not change this range.
    content->SetSizeDelta({400, 10000});
    scroll->SetContent(content);
    scroll->horizontal = false;
    panel->publicChatScroll = scroll;
    PublicChatMessage live;
    live.messageId = 500;
    live.authorId = kOwnId;
    live.text = "<color=red>live</color>";
    live.displayText = "unused";

    scroll->SetVerticalNormalizedPosition(0.5f);  // reading older messages
    // The message is appended alone, with no refill: the container gets one row although the
    // history already holds 25 messages and grows to 26.
    panel->ShowDetails(live);
    Steps(3);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    EXPECT_FALSE(log.Contains(texts::kPublicChatScrolled));
    std::vector<GameObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    auto* text = Part<TextMeshProUGUI>(rows[0], texts::kChatRowText);
    // A live row is drawn from text, whereas the refill uses displayText. Rich text is off, so a
    // player's tags appear as typed.
    EXPECT_EQ(text->text(), "<color=red>live</color>");
    EXPECT_FALSE(text->richText());
    EXPECT_EQ(Part<Image>(rows[0], texts::kChatRowBackground)->color(), panel->ownMessageColour);
    EXPECT_EQ(panel->publicMessages.size(), 26u);

    scroll->SetVerticalNormalizedPosition(0.01f);
    panel->ShowDetails(live);
    // The position was near enough to the newest to be followed, but the scroll waits: nothing
    // moves in the first frame, and the second lands on 0.
    Step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.01f);
    Step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    EXPECT_TRUE(log.Contains(texts::kPublicChatScrolled));
}

TEST_F(PublicChat, TheConversationScrollsToTheNewestAfterThreeEndsOfFrame) {
    GameObject* view = GameObject::CreateUI("Conversation", panel->transform());
    view->rectTransform()->SetSizeDelta({400, 100});
    auto* scroll = view->AddComponent<ScrollRect>();
    RectTransform* content = GameObject::CreateUI("Content", view->transform())->rectTransform();
    content->SetSizeDelta({400, 1000});
    scroll->SetContent(content);
    scroll->horizontal = false;
    panel->conversationScroll = scroll;
    // Starts at the oldest end, so that the jump to 0 can be seen. The position can be held there
    // because the content is 1000 tall in a view of 100.
    scroll->SetVerticalNormalizedPosition(1);
    ASSERT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

    panel->StartCoroutine(panel->ScrollConversationRoutine());
    // Two frames are one short of the three ends of frame the routine waits for, so neither the
    // position nor the log may have changed yet.
    Steps(2);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    EXPECT_FALSE(log.Contains(texts::kFeedConversationScrolled));
    Step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    EXPECT_TRUE(log.Contains(texts::kFeedConversationScrolled));
}

}  // namespace
