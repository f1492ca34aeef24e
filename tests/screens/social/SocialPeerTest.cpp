// The social panel of the shipped feed popup against the test peer (HTTP and Socket.IO): answering friend
// requests (a failed answer puts the request back), the player search with its escaped query, the chat
// messages the player sends, private conversations with unread marks, and moderation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/ApiTexts.h"
#include "core/PlayerStore.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serial/AssetProject.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/SocketManager.h"
#include "screens/ScreensTexts.h"
#include "screens/social/FeedListPanel.h"
#include "screens/social/FriendRowData.h"
#include "support/ApiPeerTest.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = mossgrove::screens_texts;

namespace {

// Runs the social panel of the feed popup prefab against a peer that stands for both the HTTP
// service and the socket server. A test scripts the answers by path, presses the panel's buttons
// or calls its methods, pumps until the answer has had its effect, and then reads the rows,
// PlayerStore and what the peer recorded. Friend answers, friend requests and moderation change
// the view at once and are undone when the server refuses or fails, so those checks come in two
// steps: right after the press, and again after the reply.
constexpr int kOwnId = 3;

// Accepts a null row, so the result of Get() on a reference can be passed straight in.
template <typename T>
T* Part(GameObject* row, std::string_view path) {
    Transform* child = row ? row->transform()->FindPath(path) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}
// Reads the part's own active flag, not that of its parents, and counts a missing part as hidden.
// Unlike Part, it needs a row that is not null.
bool Shown(GameObject* row, std::string_view path) {
    Transform* child = row->transform()->FindPath(path);
    return child && child->gameObject()->activeSelf();
}
// The panel's maps can keep an id after its row has been removed, so the tests look up the old id
// and ask here whether the object behind it still exists and is not on its way out.
bool Live(const Ref<GameObject>& row) { return row && !row->IsDestroying(); }

// The panel is looked up one frame after the popup is created. A constructor cannot use ASSERT, so
// each test starts by asserting that the panel was found.
class SocialPanelPeer : public testing_support::ApiPeerTest {
protected:
    SocialPanelPeer() {
        EXPECT_TRUE(AssetProject::Open(TERNWICK_ASSETS_DIR));
        PlayerStore::playerId = kOwnId;
        PlayerStore::level = 6;
        popup = Instantiate(Resources::Load<GameObject>("prefabs/FeedPopup"));
        Step();
        panel = FeedListPanel::Instance();
        if (panel) panel->apiService = api;
    }
    // Only a test that called ConnectSocket has a socket to close; without this its connection
    // could outlive the test.
    ~SocialPanelPeer() override {
        if (SocketManager* live = SocketManager::Instance()) live->Disconnect();
    }

    void OpenPanel() {
        panel->TogglePanel();
        runtime->RunFor(0.4);
    }
    // The host stays inactive until the address is set, so that activation finds the peer's
    // address already in place.
    void ConnectSocket() {
        auto* host = GameObject::Create("socket");
        host->SetActive(false);
        auto* socket = host->AddComponent<SocketManager>();
        socket->serverAddress = peer->SocketUrl();
        host->SetActive(true);
        auto connected = socket->Connect();
        ASSERT_TRUE(PumpUntil([&] { return connected.IsCompleted(); }));
    }
    // Each element is the whole argument array of one emitted event, so expected values are arrays
    // too, even for a single argument.
    std::vector<PeerJson> Emitted(std::string_view event) {
        std::vector<PeerJson> found;
        for (const auto& entry : peer->Get("/received"))
            if (entry["event"] == event) found.push_back(entry["args"]);
        return found;
    }
    // The peer records the body as a string; parsing it lets the tests compare values without
    // depending on the order of keys.
    static PeerJson Body(const PeerJson& request) { return PeerJson::parse(request["body"].get<std::string>()); }
    bool Marked() const {
        return panel->requestIndicatorA->transform()->Find(texts::kRequestMarker)->gameObject()->activeSelf();
    }

    GameObject* popup = nullptr;
    FeedListPanel* panel = nullptr;
};

TEST_F(SocialPanelPeer, AnsweredRequestsLeaveAtOnceAndAFailedAnswerComesBack) {
    ASSERT_NE(panel, nullptr);
    // Path A answers the accept with the new friend's data, and path C makes the decline fail, so
    // one test covers both outcomes.
    Script(std::string(api_texts::kUserIdPathA), 200, R"({"status":"ok","user":{"playerId":41,"name":"Ann"}})");
    Script(std::string(api_texts::kUserIdPathC), 500, "down");
    panel->AddEntry(Json{{"playerId", 41}, {"name", "Ann"}});
    panel->AddEntry(Json{{"playerId", 42}, {"name", "<i>Bo</i>"}});
    panel->AddEntry(Json("not a player"));  // the markers still show
    EXPECT_TRUE(Marked());
    // Three calls but two requests: the payload that is a plain string adds no entry.
    ASSERT_EQ(panel->pendingRequests.size(), 2u);
    auto* name = Part<TextMeshProUGUI>(panel->requestItems.at(42).Get(), texts::kSocialName);
    EXPECT_EQ(name->text(), "<i>Bo</i>");
    EXPECT_FALSE(name->richText());

    Part<Button>(panel->requestItems.at(41).Get(), texts::kRequestAccept)->onClick.Invoke();
    Step();
    // The row is destroyed by the press itself, before the server has answered; the frame in
    // between lets the removal take hold.
    EXPECT_FALSE(Live(panel->requestItems.at(41)));
    ASSERT_TRUE(PumpUntil([] { return !PlayerStore::playerList.empty(); }));
    // The friend is built from the user in the answer, whose "name" becomes playerName, and gets a
    // row in the friend list as well.
    EXPECT_EQ(PlayerStore::playerList[0].playerName, "Ann");
    EXPECT_TRUE(Live(panel->friendRows.at(41)));
    EXPECT_EQ(Body(Received(std::string(api_texts::kUserIdPathA)).at(0))["thirdId"], 41);

    Part<Button>(panel->requestItems.at(42).Get(), texts::kRequestDecline)->onClick.Invoke();
    // No frame or pump has run since the press, so the request leaves the list within the click.
    // It was the last one, which is why the marker goes out with it.
    EXPECT_TRUE(panel->pendingRequests.empty());
    EXPECT_FALSE(Marked());
    ASSERT_TRUE(PumpUntil([&] { return !panel->pendingRequests.empty(); }));  // the decline failed
    // The same id leads to a live row again after the failure, and the marker returns because a
    // request is pending once more.
    EXPECT_TRUE(Live(panel->requestItems.at(42)));
    EXPECT_TRUE(Marked());

    // The id alone is enough to withdraw a request; no name is needed.
    panel->RemoveEntry(Json{{"playerId", 42}});  // withdrawn by the sender
    Step();
    EXPECT_TRUE(panel->pendingRequests.empty());
    EXPECT_FALSE(Live(panel->requestItems.at(42)));
    EXPECT_FALSE(Marked());
}

TEST_F(SocialPanelPeer, TheSearchEscapesItsQueryListsStrangersAndANewSearchReplacesTheOld) {
    ASSERT_NE(panel, nullptr);
    OpenPanel();
    panel->ShowThirdView();
    // The peer scripts and records requests by path, so the query part is cut off at the '?'.
    const std::string search(texts::kSearchPath.substr(0, texts::kSearchPath.find('?')));
    // Three players give two rows: a friend is left out, one with relation "sent" is drawn as
    // pending, and one without a relation can be asked.
    Script(search, 200,
           R"({"succeeded":true,"players":[{"playerId":5,"relation":"friends"},{"playerId":6,"relation":"sent"},)"
           R"({"playerId":7,"name":"Gil"}]})");
    Script(std::string(api_texts::kUserIdPathD), 500, "down");
    panel->searchInput->SetText("  Ann & co/#1?x=2 ");
    panel->SearchPlayers();
    ASSERT_TRUE(PumpUntil([&] { return panel->searchRows.size() == 2; }));
    const PeerJson sent = Received(search).at(0);
    // The peer hands back the decoded value, so equality shows that the outer spaces were trimmed
    // and that the special characters survived the URL.
    EXPECT_EQ(sent["query"]["query"], "Ann & co/#1?x=2");
    EXPECT_EQ(sent["query"].size(), 1u);  // the typed '&', '#' and '=' stay inside the one value
    EXPECT_FALSE(panel->searchRows.contains(5));  // already a friend
    GameObject* pending = panel->searchRows.at(6).Get();
    EXPECT_TRUE(Shown(pending, texts::kRequestDecline));
    EXPECT_FALSE(Shown(pending, texts::kRequestAccept));

    GameObject* stranger = panel->searchRows.at(7).Get();
    Part<Button>(stranger, texts::kRequestAccept)->onClick.Invoke();
    // The row turns to pending within the click, and the 500 scripted for path D turns it back.
    EXPECT_TRUE(Shown(stranger, texts::kRequestDecline));
    ASSERT_TRUE(PumpUntil([&] { return Shown(stranger, texts::kRequestAccept); }));  // the request failed

    // A slow answer to an older search never replaces the newer one's rows.
    Script(search, 200, R"({"succeeded":true,"players":[{"playerId":8}]})", 300);
    panel->SearchPlayers();
    // The slow request must have reached the peer before the next answer is scripted, or it could
    // be given the fast answer instead. The count is 2 because the first search of the test is
    // recorded as well.
    ASSERT_TRUE(PumpUntil([&] { return Received(search).size() == 2; }));
    Script(search, 200, R"({"succeeded":true,"players":[{"playerId":9}]})");
    panel->SearchPlayers();
    ASSERT_TRUE(PumpUntil([&] { return panel->searchRows.contains(9); }));
    // 500 ms outlasts the 300 ms delay, so the older answer has had time to come in; player 8
    // still missing shows that it was dropped.
    PumpFor(std::chrono::milliseconds(500));
    EXPECT_FALSE(panel->searchRows.contains(8));

    // Emptying the input clears the results by itself, with no call to SearchPlayers.
    panel->searchInput->SetText("");
    Step();
    EXPECT_FALSE(Live(panel->searchRows.at(9)));
}

TEST_F(SocialPanelPeer, ConversationsLoadTheirHistoryShowLiveMessagesAndMarkTheOthers) {
    ASSERT_NE(panel, nullptr);
    ConnectSocket();
    OpenPanel();
    PlayerSummary ann, bo;
    ann.playerId = 41;
    ann.playerName = "Ann";
    bo.playerId = 42;
    bo.playerName = "Bo";
    bo.date = "2026-01-01 10:00:00";
    PlayerStore::playerList = {ann, bo};
    // Creates the friend rows that the test looks up by id below.
    panel->Rebuild(PlayerStore::playerList);
    // The path holds the partner's id, so this history is served just for the conversation with
    // player 41.
    Script("chat/conversation/41/0", 200,
           R"({"succeeded":true,"messages":[{"text":"first","senderName":"Ann"},{"text":"<b>second</b>"}]})");

    Part<Button>(panel->friendRows.at(41).Get(), texts::kFriendOpenConversation)->onClick.Invoke();
    EXPECT_TRUE(panel->conversationView->activeSelf());
    EXPECT_EQ(panel->titleLabel->text(), "Ann");
    ASSERT_TRUE(PumpUntil([&] { return panel->conversationContainer->childCount() == 2; }));
    GameObject* second = panel->conversationContainer->GetChild(1)->gameObject();
    EXPECT_EQ(Part<TextMeshProUGUI>(second, texts::kBubbleText)->text(), "<b>second</b>");
    EXPECT_FALSE(Part<TextMeshProUGUI>(second, texts::kBubbleText)->richText());

    // From the open partner: a bubble at the end. From another friend: its unread mark and the newest first.
    panel->ApplyEntryUpdate(Json{{"senderId", 41}, {"receiverId", kOwnId}, {"text", "live"}});
    // The live bubble is there as soon as the update returns: two from the history and one new.
    ASSERT_EQ(panel->conversationContainer->childCount(), 3);
    EXPECT_EQ(Part<TextMeshProUGUI>(panel->conversationContainer->GetChild(2)->gameObject(), texts::kBubbleText)->text(),
              "live");
    panel->ApplyEntryUpdate(
        Json{{"senderId", 42}, {"receiverId", kOwnId}, {"text", "psst"}, {"timeText", "2026-02-01 10:00:00"}});
    EXPECT_TRUE(Shown(panel->friendRows.at(42).Get(), texts::kFriendUnread));
    // The list in PlayerStore keeps its order, Bo still at index 1 with the date taken from
    // timeText; it is the row that moves to the front.
    EXPECT_EQ(PlayerStore::playerList[1].date, "2026-02-01 10:00:00");
    EXPECT_EQ(panel->friendRows.at(42)->transform()->GetSiblingIndex(), 0);
    panel->ApplyEntryUpdate(Json("garbled"));  // one line, nothing else
    EXPECT_EQ(panel->conversationContainer->childCount(), 3);

    // The outer spaces are trimmed while the inner quotes have to arrive unchanged. The receiver
    // is not passed in: it is the partner of the open conversation, 41.
    panel->privateMessageInput->SetText("  yo \"there\" ");
    panel->SendPrivateMessage();
    panel->privateMessageInput->SetText("   ");
    panel->SendPrivateMessage();  // nothing typed: nothing sent
    panel->publicMessageInput->SetText(" hi <b>all</b>");
    panel->SendPublicMessage();
    // The public message is sent last over the same socket, so once it has arrived, private
    // messages sent before it have too. That makes the count of exactly one below meaningful: the
    // blank text was not sent.
    ASSERT_TRUE(PumpUntil([&] { return Emitted(texts::kEvtPublicChatSend).size() == 1; }));
    const std::vector<PeerJson> privates = Emitted(texts::kEvtPrivateMessageSend);
    ASSERT_EQ(privates.size(), 1u);
    // A private message is one object with receiver and text, a public one a bare string; both sit
    // in the event's argument array.
    EXPECT_EQ(privates[0], PeerJson::array({{{"receiverId", 41}, {"text", "yo \"there\""}}}));
    EXPECT_EQ(Emitted(texts::kEvtPublicChatSend)[0], PeerJson::array({"hi <b>all</b>"}));
    EXPECT_TRUE(panel->publicMessageInput->text().empty());
}

TEST_F(SocialPanelPeer, ModerationRemovesAtOnceAndShowsTheMessageAgainWhenRefused) {
    ASSERT_NE(panel, nullptr);
    OpenPanel();
    panel->ShowPublicChatView();
    PlayerStore::moderatorLevel = 1;
    PublicChatMessage message;
    message.messageId = 5;
    message.authorId = 77;
    message.authorName = "Rex";
    message.displayText = "rude words";
    panel->publicMessages = {message};
    panel->RestartRefresh();
    // The row exists without stepping a frame, because a refill draws its first rows at once. The
    // pointer is used to the end of the test, as moderation changes the row in place.
    GameObject* row = panel->publicMessageRows.at(5).Get();
    const std::string replyPath(api_texts::kReplyCallbackPath);
    // The refusal comes with status 200; it is the success flag in the body that makes the panel
    // undo the removal.
    Script(replyPath, 200, R"({"success":false,"message":"not a moderator"})");

    Part<Button>(row, texts::kChatRowModerationButton)->onClick.Invoke();
    GameObject* dialog = panel->moderationDialog.Get();
    EXPECT_TRUE(dialog->activeSelf());
    // With option A this sends the removal without a penalty and closes the dialog. The notice
    // replaces the text before the server has answered.
    panel->ModerateSelectedMessage();  // option A is chosen as the dialog opens
    EXPECT_FALSE(dialog->activeSelf());
    auto* text = Part<TextMeshProUGUI>(row, texts::kChatRowText);
    EXPECT_EQ(text->text(), texts::kModerationRemovedNotice);
    EXPECT_EQ(text->fontStyle(), FontStyles::Italic);
    // The refusal brings back displayText, and the font style returns to normal with it.
    ASSERT_TRUE(PumpUntil([&] { return text->text() == "rude words"; }));  // refused by the server
    EXPECT_EQ(text->fontStyle(), FontStyles::Normal);
    EXPECT_EQ(Body(Received(replyPath).at(0)), PeerJson({{"messageId", 5}, {"withPenalty", false}}));

    // Option B: the penalty page, then the penalty with an amount that is not a number.
    Script(replyPath, 200, R"({"success":true})");
    Part<Button>(row, texts::kChatRowModerationButton)->onClick.Invoke();
    Step();
    Part<Button>(dialog, "Options/OptionB")->onClick.Invoke();
    // With option B the same call sends nothing yet: it turns to the penalty page and leaves the
    // dialog open. The request goes out in SubmitPenalty, which is why it is the second one
    // recorded.
    panel->ModerateSelectedMessage();
    EXPECT_TRUE(Shown(dialog, texts::kModerationSecondPage));
    EXPECT_FALSE(Shown(dialog, texts::kModerationFirstPage));
    EXPECT_EQ(Part<TextMeshProUGUI>(dialog, texts::kModerationName)->text(), "Rex");
    // The dropdowns give positions, which the panel turns into values for the request: type 1 is
    // sent as kPenaltyTypeB and reason 2 as "Cheating".
    Part<TMP_Dropdown>(dialog, texts::kModerationType)->SetValue(1);
    Part<TMP_Dropdown>(dialog, texts::kModerationReason)->SetValue(2);
    // Text that does not parse as a number is sent as amount 0; the penalty is not held back for
    // it.
    Part<TMP_InputField>(dialog, texts::kModerationAmount)->SetText("ten");
    panel->SubmitPenalty();
    EXPECT_FALSE(dialog->activeSelf());
    ASSERT_TRUE(PumpUntil([&] { return Received(replyPath).size() == 2; }));
    // The peer has recorded the request but its reply may still be on the way. The short wait lets
    // it arrive, so the last check shows that the notice stays after an accepted removal.
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(Body(Received(replyPath).at(1)),
              PeerJson({{"messageId", 5},
                        {"details", {{"userId", 77}, {"penaltyType", texts::kPenaltyTypeB}, {"amount", 0},
                                     {"reason", "Cheating"}}},
                        {"withPenalty", true}}));
    EXPECT_EQ(text->text(), texts::kModerationRemovedNotice);
}

}  // namespace
