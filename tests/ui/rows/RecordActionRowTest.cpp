// The task row: its three states, progress from the record's JSON texts, the reward picture, and the claim
// submitted through the list screen to a loopback web service.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "api/ApiService.h"
#include "api/ListRecords.h"
#include "core/TextFormat.h"
#include "engine/net/WebRequestPump.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/group/RecordListScreen.h"
#include "screens/ScreensTexts.h"
#include "support/PictureCacheFixture.h"
#include "ui/rows/RecordActionRow.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
using namespace std::chrono_literals;
using testing_support::HttpTestServer;
namespace texts = mossgrove::ui_texts;

namespace {

// The leading slash is added because the server reports request paths with one, and the same text
// serves both to script replies and to compare requests.
const std::string kSelectPath = "/" + std::string(screens_texts::kSelectionPath);

// The row is built by hand on the picture cache fixture, whose loopback server also plays the web
// service here. A test that submits a claim needs MakeScreen as well, since the row reaches the
// service through the list screen.
class RecordActionRowTest : public testing_support::PictureCacheFixture {
protected:
    // The base address is static and outlives a test, so it is saved before any test points it at
    // the loopback server and restored in the destructor.
    RecordActionRowTest() : savedBase(ApiService::BaseAddress()) {
        GameObject* root = GameObject::CreateUI("TaskRow");
        row = root->AddComponent<RecordActionRow>();
        auto text = [root](const char* name) {
            return GameObject::CreateUI(name, root->transform())->AddComponent<TextMeshProUGUI>();
        };
        row->titleText = text("Title");
        row->amountText = text("Amount");
        row->kindText = text("Kind");
        // A marker text: finding it after a fill proves that the row left the kind label alone.
        row->kindText->SetText("prefab kind");
        row->progressText = text("Progress");
        GameObject* buttonObject = GameObject::CreateUI("Claim", root->transform());
        // This image shares the button's object and is not assigned to any field of the row, so
        // the tests keep their own pointer to see which sprite the row puts on the button.
        buttonImage = buttonObject->AddComponent<Image>();
        row->claimButton = buttonObject->AddComponent<Button>();
        row->claimButtonText =
            GameObject::CreateUI("Label", buttonObject->transform())->AddComponent<TextMeshProUGUI>();
        row->rewardImage = GameObject::CreateUI("Reward", root->transform())->AddComponent<Image>();
        // The sprites are matched to texts::kRewardKinds by position, so the kind at index 5 used
        // by Task shows rewardSprites[5].
        for (int i = 0; i < 8; ++i) row->rewardSprites.emplace_back(MakeSprite());
        row->claimSprite = MakeSprite();
        row->doneSprite = MakeSprite();
    }
    ~RecordActionRowTest() override { ApiService::SetBaseAddress(savedBase); }

    static Sprite* MakeSprite() {
        return Sprite::Create(Object::Create<Texture2D>(2, 2), Rect(0, 0, 2, 2), {0.5f, 0.5f});
    }
    // The two flags select the state: 0,0 is open, 1,0 can be claimed, and claimed set to 1 is
    // done. The goal has two members on purpose: the expected progress is 3 of 5, so the goal's
    // members are not added up to 7.
    static TaskRecord Task(int completed, int claimed, int id = 31) {
        return {.id = id,
                .taskKind = std::string(texts::kTaskKind2),
                .progressJson = R"({"wins": 3})",
                .completed = completed,
                .claimed = claimed,
                .title = "<b>Win</b> three",
                .rewardKind = std::string(texts::kRewardKinds[5]),
                .rewardAmount = 1500,
                .goalJson = R"({"wins": 5, "losses": 2})"};
    }
    // The web API client and the list screen, with the service on the loopback server.
    RecordListScreen* MakeScreen() {
        // The address is set after the client exists, so nothing the component does while being
        // added can replace the loopback address. The screen is not handed to the row, which has
        // to find it by itself.
        GameObject::Create("Api")->AddComponent<ApiService>();
        ApiService::SetBaseAddress(server.Url(""));
        return GameObject::Create("Screen")->AddComponent<RecordListScreen>();
    }
    bool ClaimButtonShown() const { return row->claimButton->gameObject()->activeSelf(); }
    bool ProgressShown() const { return row->progressText->gameObject()->activeSelf(); }

    std::string savedBase;
    RecordActionRow* row = nullptr;
    Image* buttonImage = nullptr;
};

TEST_F(RecordActionRowTest, TheThreeStatesOfATask) {
    row->SetData(Task(0, 0));  // open: progress instead of the button
    EXPECT_FALSE(ClaimButtonShown());
    EXPECT_TRUE(ProgressShown());
    EXPECT_EQ(row->progressText->text(), FormatText(texts::kTaskProgressFormat, {"3", "5"}));
    EXPECT_EQ(row->titleText->text(), "<b>Win</b> three");
    EXPECT_FALSE(row->titleText->richText());
    // The reward amount is written without separators, unlike the counts in the ranked rows.
    EXPECT_EQ(row->amountText->text(), "1500");
    EXPECT_EQ(row->kindText->text(), texts::kTaskKindLabel2);
    EXPECT_EQ(row->rewardImage->sprite(), row->rewardSprites[5].Get());

    row->SetData(Task(1, 0));  // completed: the claim button with its click
    EXPECT_TRUE(ClaimButtonShown());
    EXPECT_FALSE(ProgressShown());
    // The button's sprite and label change together. The checks here and in the claimed state read
    // both, so a half-switched button fails.
    EXPECT_EQ(buttonImage->sprite(), row->claimSprite.Get());
    EXPECT_EQ(row->claimButtonText->text(), texts::kTaskClaimText);
    EXPECT_EQ(row->claimButton->onClick.GetListenerCount(), 1);

    // The completed flag is 0 here, so this also fixes the precedence: a claimed task shows as
    // done whatever completed says. The row held a listener from the previous fill, which must now
    // be gone.
    row->SetData(Task(0, 1));  // claimed: done, and no click any more
    EXPECT_TRUE(ClaimButtonShown());
    EXPECT_EQ(buttonImage->sprite(), row->doneSprite.Get());
    EXPECT_EQ(row->claimButtonText->text(), texts::kTaskDoneText);
    EXPECT_EQ(row->claimButton->onClick.GetListenerCount(), 0);
}

TEST_F(RecordActionRowTest, UnknownKindsAndBadNumberTextsLeaveTheirPartsOrShowZero) {
    TaskRecord task = Task(0, 0);
    task.taskKind = "monthly";
    task.rewardKind = "gems";
    // Valid JSON, but an array and not an object, so the progress reads as 0.
    task.progressJson = "[3]";
    // One text member spoils the whole goal: the result is 0 and not the 5 that "wins" would give
    // on its own.
    task.goalJson = R"({"wins": 5, "kind": "match"})";  // every member must be a whole number
    Sprite* before = row->rewardImage->sprite();
    row->SetData(task);
    EXPECT_EQ(row->kindText->text(), "prefab kind");
    EXPECT_EQ(row->rewardImage->sprite(), before);
    EXPECT_EQ(row->progressText->text(), FormatText(texts::kTaskProgressFormat, {"0", "0"}));
    // Four fields are bad in this record, yet exactly two warnings are expected, so a new warning
    // in this path has to be reflected here.
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 2u);

    // Fewer reward sprites than kinds: the kind past the end keeps the picture.
    row->rewardSprites.resize(3);
    // Task asks for the reward at index 5 while three sprites remain, so the row must check the
    // range before indexing.
    row->SetData(Task(0, 0));
    EXPECT_EQ(row->rewardImage->sprite(), before);
    // The first kinds are valid and index 0 is still in range, which shows that the earlier misses
    // did not stop the row from updating its label and picture.
    task.taskKind = std::string(texts::kTaskKind1);
    task.rewardKind = std::string(texts::kRewardKinds[0]);
    row->SetData(task);
    EXPECT_EQ(row->kindText->text(), texts::kTaskKindLabel1);
    EXPECT_EQ(row->rewardImage->sprite(), row->rewardSprites[0].Get());
}

TEST_F(RecordActionRowTest, AnAcceptedClaimTurnsTheRowDoneAndARefilledRowSubmitsOnce) {
    RecordListScreen* screen = MakeScreen();
    (void)screen;
    // The reply is scripted before the click, so it is ready when the request arrives.
    server.Script(kSelectPath, HttpTestServer::Text(R"({"success": true, "message": ""})"));
    // The two fills use different ids. The one request must carry 31, so the listener of the first
    // fill may neither remain nor submit its old id.
    row->SetData(Task(1, 0, 30));
    row->SetData(Task(1, 0, 31));  // refilled: still one listener
    ASSERT_EQ(row->claimButton->onClick.GetListenerCount(), 1);
    row->claimButton->onClick.Invoke();
    row->claimButton->onClick.Invoke();  // while the first is on its way: nothing more is sent
    EXPECT_TRUE(row->submitting());
    // The request needs frames to run, so the test pumps until the row reports the end. It is an
    // ASSERT because the checks below mean nothing while the claim is still open.
    ASSERT_TRUE(PumpUntil([&] { return !row->submitting(); }));
    EXPECT_EQ(buttonImage->sprite(), row->doneSprite.Get());
    EXPECT_EQ(row->claimButtonText->text(), texts::kTaskDoneText);
    EXPECT_EQ(row->claimButton->onClick.GetListenerCount(), 0);

    const auto requests = server.Requests();
    // A single request covers both risks at once: a second listener left by the refill, and the
    // second click during the submission.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, kSelectPath);
    // Both sides are parsed before comparing, so spacing in the body does not matter.
    EXPECT_EQ(Parse(requests[0].body), Parse(R"({"id": 31})"));
}

TEST_F(RecordActionRowTest, ARefusedOrFailedClaimLeavesTheRowAsItWas) {
    MakeScreen();
    // Three ways to fail: the service answers and refuses, the server answers with status 500, and
    // the body cannot be read as JSON. All three must end in the same row state.
    const HttpTestServer::Reply replies[] = {HttpTestServer::Text(R"({"success": false, "message": "no"})"),
                                             HttpTestServer::Text("oops", 500),
                                             HttpTestServer::Text("{not json")};
    // The row is filled once, outside the loop. Each later round therefore depends on the row
    // having become claimable again after the previous failure.
    row->SetData(Task(1, 0));
    for (const HttpTestServer::Reply& reply : replies) {
        server.Script(kSelectPath, reply);
        row->claimButton->onClick.Invoke();
        ASSERT_TRUE(PumpUntil([&] { return !row->submitting(); }));
        EXPECT_EQ(buttonImage->sprite(), row->claimSprite.Get()) << reply.body;
        EXPECT_EQ(row->claimButtonText->text(), texts::kTaskClaimText);
        EXPECT_EQ(row->claimButton->onClick.GetListenerCount(), 1);  // the player can try again
    }
    // One request per click: a failed claim is not sent again by itself.
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(RecordActionRowTest, AnAnswerForAnEarlierFillIsDropped) {
    MakeScreen();
    HttpTestServer::Reply slow = HttpTestServer::Text(R"({"success": true})");
    // The delay keeps the answer for id 30 away long enough for the refill with id 40 to come
    // first.
    slow.delay = 150ms;
    server.Script(kSelectPath, slow);
    row->SetData(Task(1, 0, 30));
    row->claimButton->onClick.Invoke();
    row->SetData(Task(1, 0, 40));  // the list was refreshed while the claim was on its way
    // These two waits look at the server and the pump instead of the row. The order matters: the
    // pump could also be idle before the request has started, so the test first makes sure that
    // the server has seen it.
    ASSERT_TRUE(PumpUntil([&] { return server.Requests().size() == 1; }));
    ASSERT_TRUE(PumpUntil([] { return WebRequestPump::Current().ActiveCount() == 0; }));
    // A few more frames give a finished answer the chance to reach the row; without them the
    // checks could pass too early.
    Steps(3);
    // The answer was a success, so applying it to the refilled row would show doneSprite for task
    // 40, which nobody claimed.
    EXPECT_EQ(buttonImage->sprite(), row->claimSprite.Get());
    EXPECT_EQ(row->claimButtonText->text(), texts::kTaskClaimText);
    EXPECT_EQ(row->recordId(), 40);
}

TEST_F(RecordActionRowTest, WithoutAListScreenOrAWebClientTheClaimWarns) {
    // No screen exists yet, so the click fails in the row itself, and the warning names the task
    // by its default id 31.
    row->SetData(Task(1, 0));
    row->claimButton->onClick.Invoke();
    EXPECT_TRUE(log.Contains(FormatText(texts::kTaskRowNoScreen, {"31"})));
    EXPECT_FALSE(row->submitting());

    // The row is not filled again between the three clicks, so each attempt also shows that the
    // last refusal left the listener in place and the submitting flag off.
    RecordListScreen* screen =
        GameObject::Create("Screen")->AddComponent<RecordListScreen>();  // no ApiService
    row->claimButton->onClick.Invoke();
    EXPECT_TRUE(log.Contains(screens_texts::kSelectionNoApi));
    EXPECT_FALSE(row->submitting());
    EXPECT_EQ(buttonImage->sprite(), row->claimSprite.Get());

    // A screen hidden after it woke cannot run the request: refused at once, so the row can claim again.
    GameObject::Create("Api")->AddComponent<ApiService>();
    // The client is complete now, so the hidden screen is the one reason left for the refusal
    // below.
    ApiService::SetBaseAddress(server.Url(""));
    screen->gameObject()->SetActive(false);
    row->claimButton->onClick.Invoke();
    EXPECT_TRUE(log.Contains(screens_texts::kSelectionInactive));
    EXPECT_FALSE(row->submitting());
    EXPECT_TRUE(log.Errors().empty());
    // The extra frames would let a wrongly started request go out. The empty list then covers all
    // three clicks.
    Steps(2);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(RecordActionRowTest, WithoutItsPartsTheRowWarnsAndChangesNothing) {
    // The title label is still there, yet it must stay empty: the row checks its parts before it
    // writes to any of them, so a missing button cannot leave it half filled.
    row->claimButton = nullptr;
    row->SetData(Task(1, 0));
    EXPECT_EQ(row->titleText->text(), "");
    EXPECT_TRUE(log.Contains(texts::kTaskRowNoParts));
}

}  // namespace
