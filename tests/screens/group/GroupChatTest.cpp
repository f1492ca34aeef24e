// Group chat against the Socket.IO test peer: the text goes out untrimmed and the input is cleared; a text
// that trims to nothing is not sent and stays in the input. Live messages join the feed with their sender's
// name shown as written.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/ScreensTexts.h"
#include "screens/group/RecordListScreen.h"
#include "support/SocketManagerFixture.h"
#include "ui/rows/RecordRowView.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::screens_texts;
using engine::test::PeerJson;

namespace {

// The screen is built by hand instead of loaded from a scene, so only the parts these tests reach
// are wired: the chat input, the feed parent and one message row template with its three texts. A
// test that touches another field of the screen has to wire it here first.
class GroupChat : public testing_support::SocketManagerTest {
protected:
    GroupChat() {
        GameObject* root = GameObject::CreateUI("group screen");
        screen = root->AddComponent<RecordListScreen>();
        screen->chatInput = GameObject::CreateUI("chat", root->transform())->AddComponent<TMP_InputField>();
        screen->feedContent = GameObject::CreateUI("feed", root->transform())->transform();
        GameObject* prefabs = GameObject::CreateUI("prefabs");
        // The template hangs under an inactive holder, which keeps it out of the active scene,
        // while its own active flag stays set.
        prefabs->SetActive(false);
        GameObject* row = GameObject::CreateUI("message row", prefabs->transform());
        auto* view = row->AddComponent<RecordRowView>();
        view->nameText = GameObject::CreateUI("name", row->transform())->AddComponent<TextMeshProUGUI>();
        view->noteText = GameObject::CreateUI("note", row->transform())->AddComponent<TextMeshProUGUI>();
        view->statusText = GameObject::CreateUI("time", row->transform())->AddComponent<TextMeshProUGUI>();
        screen->messageRowPrefabA = row;
    }
    const std::string event{texts::kGroupChatEvent};
    RecordListScreen* screen = nullptr;
};

TEST_F(GroupChat, TheTextGoesOutUntrimmedAndTheInputIsCleared) {
    ConnectSocket();
    // Three spaces trim to nothing, so this call must leave the input as it is.
    screen->chatInput->SetText("   ");
    screen->SendChatMessage();
    EXPECT_EQ(screen->chatInput->text(), "   ");
    screen->chatInput->SetText("  hello <b>all</b> ");
    screen->SendChatMessage();
    ASSERT_TRUE(WaitReceived(event, 1));
    // Comparing the whole list also covers the blank attempt: had it been sent, its text would
    // come first here.
    EXPECT_EQ(Received(event), (std::vector<PeerJson>{PeerJson::array(
                                   {{{texts::kGroupChatTextField, "  hello <b>all</b> "}}})}));
    EXPECT_EQ(screen->chatInput->text(), texts::kEmptyChatText);
}

TEST_F(GroupChat, ALiveMessageIsAddedWithOtherPlayersTextShownAsWritten) {
    GroupMessageEvent live;
    live.sender.name = "<size=90>Big</size>";
    live.message.text = "<color=red>hi</color>";
    live.message.kind = texts::kMessageKindPlain;
    // The row is added by a direct call without a connection, so only the building of the row is
    // under test.
    screen->AddRecordRow(live);
    ASSERT_EQ(screen->feedContent->childCount(), 1);
    auto* view = screen->feedContent->GetChild(0)->GetComponent<RecordRowView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->nameText->text(), live.sender.name);
    // Turning rich text off is what makes the tags visible. The text comparison alone would also
    // pass if the label still interpreted them as markup.
    EXPECT_FALSE(view->nameText->richText());
    EXPECT_EQ(view->noteText->text(), live.message.text);
    EXPECT_FALSE(view->noteText->richText());
}

}  // namespace
