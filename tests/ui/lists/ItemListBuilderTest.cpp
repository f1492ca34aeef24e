// The user list: rows built a few per frame under the container, a new fill replacing one still running, and
// row clicks sent to the Socket.IO test peer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/HttpTestServer.h"
#include "support/PictureCacheFixture.h"
#include "support/SocketManagerFixture.h"
#include "support/TempFolder.h"
#include "ui/lists/ItemListBuilder.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/images/RemoteImageView.h"
#include "ui/UiTexts.h"
#include "ui/rows/UserListRow.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = mossgrove::ui_texts;

namespace {

// Ids count up from firstId, and names and picture names are built from the id: Users(2, 40) gives
// user40 with pic40 and user41 with pic41. Different id ranges therefore make two lists
// distinguishable by name.
std::vector<UserEntry> Users(int count, int firstId = 1) {
    std::vector<UserEntry> users;
    for (int i = 0; i < count; ++i) {
        const int id = firstId + i;
        users.push_back({id, "user" + std::to_string(id), 10 + i, "pic" + std::to_string(id), i % 4});
    }
    return users;
}

// Adds the list builder, its container and a row prefab to the socket fixture. The server has no
// pictures scripted, so the tests look at the names the rows ask for and not at pictures.
class ItemListBuilderTest : public testing_support::SocketManagerTest {
protected:
    ItemListBuilderTest() {
        // Set before the cache is made, so the cache starts out with the temp folder as its data
        // path.
        Application::SetPersistentDataPath(data.path().string());
        cache = testing_support::MakeLoopbackPictureCache(server.Url(""));

        // The prefab is an ordinary object outside the container, so Rows() does not count it.
        prefab = MakeRowPrefab(true, true, true);
        container = GameObject::CreateUI("Container");
        builder = GameObject::Create("ItemList")->AddComponent<ItemListBuilder>();
        builder->rowPrefab = prefab;
        builder->container = container->transform();
        builder->imageCache = cache;
    }
    ~ItemListBuilderTest() override {
        // Ends the scene, cache included, before the members of this class are destroyed: the base
        // class owns the runtime, and the server and temp folder would go first.
        runtime.reset();
        Application::SetPersistentDataPath("");
    }

    // Each flag leaves out one part that the builder looks up by name or by type. withPictureView
    // has no effect without withPictureChild, since the view sits on that child.
    static GameObject* MakeRowPrefab(bool withName, bool withPictureChild, bool withPictureView) {
        GameObject* row = GameObject::CreateUI("UserRow");
        row->AddComponent<Image>();
        auto* view = row->AddComponent<UserListRow>();
        // Set on the prefab's own button. The click test depends on each built row ending up with
        // its own button here.
        view->button = row->AddComponent<Button>();
        if (withName)
            GameObject::CreateUI(std::string(texts::kUserRowNameChild), row->transform())
                ->AddComponent<TextMeshProUGUI>();
        if (withPictureChild) {
            GameObject* picture =
                GameObject::CreateUI(std::string(texts::kUserRowPictureChild), row->transform());
            if (withPictureView) picture->AddComponent<RemoteImageView>();
        }
        return row;
    }

    // Counts every direct child of the container, including rows a test placed there by hand.
    int Rows() const { return container->transform()->childCount(); }
    GameObject* Row(int i) const { return container->transform()->GetChild(i)->gameObject(); }
    std::string NameOf(int i) const {
        // Only for rows that have the name child; the chain does not check for a missing one.
        return Row(i)
            ->transform()
            ->Find(texts::kUserRowNameChild)
            ->gameObject()
            ->GetComponent<TextMeshProUGUI>()
            ->text();
    }
    int CountLog(std::string_view text) const {
        int n = 0;
        // Compares the end of the entry, because a logged line can start with the name of its
        // object and a colon.
        for (const LogEntry& entry : log.Entries()) n += entry.text.ends_with(text) ? 1 : 0;
        return n;
    }

    testing_support::TempFolder data;
    testing_support::HttpTestServer server;
    RemoteImageCache* cache = nullptr;
    GameObject* prefab = nullptr;
    GameObject* container = nullptr;
    ItemListBuilder* builder = nullptr;
};

TEST_F(ItemListBuilderTest, SevenEntriesAreBuiltOverThreeFramesAsOneThenThreeThenThree) {
    const std::vector<UserEntry> users = Users(7);
    builder->ClearAndRefill(&users);
    // Read before the first step: the call itself already builds one row.
    std::vector<int> perFrame{Rows()};
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        perFrame.push_back(Rows());
    }
    // Seven rows come as 1, then 3, then 3. The third step adds none, which shows that the fill
    // has ended.
    EXPECT_EQ(perFrame, (std::vector<int>{1, 4, 7, 7}));
    EXPECT_EQ(CountLog(texts::kListFilled), 1);
    EXPECT_FALSE(builder->IsFilling());

    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(NameOf(i), users[std::size_t(i)].name);
        auto* picture = Row(i)
                            ->transform()
                            ->Find(texts::kUserRowPictureChild)
                            ->gameObject()
                            ->GetComponent<RemoteImageView>();
        // Rows keep the order of the entries, so the index serves both sides.
        EXPECT_EQ(picture->requestedName(), users[std::size_t(i)].pictureName);
        EXPECT_EQ(picture->cache.Get(), cache);
    }
    EXPECT_TRUE(log.Contains(FormatText(texts::kListPictureName, {"pic3"})));
}

TEST_F(ItemListBuilderTest, NamesArePlainTextNotMarkup) {
    const std::vector<UserEntry> users{{5, "<color=red>boss</color>", 1, "p", 0}};
    builder->ClearAndRefill(&users);
    // No step is needed, since the first row is built inside the call.
    auto* name =
        Row(0)->transform()->Find(texts::kUserRowNameChild)->gameObject()->GetComponent<TextMeshProUGUI>();
    // With rich text off the tags are shown as typed, so a user's name cannot style its own row.
    EXPECT_FALSE(name->richText());
    EXPECT_EQ(name->text(), "<color=red>boss</color>");
}

TEST_F(ItemListBuilderTest, AnEmptyListClearsTheContainerAndLaysItOutInTheFirstFrame) {
    // Something to remove, so that zero rows proves the clearing and not merely an empty start.
    GameObject::CreateUI("Old row", container->transform());
    const std::vector<UserEntry> none;
    builder->ClearAndRefill(&none);
    EXPECT_EQ(Rows(), 0);
    // The finished line is logged without any step, so an empty list does not leave a fill
    // running.
    EXPECT_EQ(CountLog(texts::kListFilled), 1);
    EXPECT_FALSE(builder->IsFilling());
}

TEST_F(ItemListBuilderTest, ANewFillStopsTheRunningOneSoRowsNeverMix) {
    const std::vector<UserEntry> first = Users(7, 100);
    const std::vector<UserEntry> second = Users(5, 200);
    builder->ClearAndRefill(&first);
    // After one step 1 + 3 = 4 of the 7 rows exist, so the second fill arrives with three rows
    // still to come.
    Step();
    ASSERT_EQ(Rows(), 4);

    builder->ClearAndRefill(&second);
    EXPECT_TRUE(log.Contains(texts::kListFillStopped));
    // Five entries need only one step after the call (1 + 3 = 4) and a second for the last row.
    // The extra frames give the stopped fill time to show itself if it were still running.
    for (int frame = 0; frame < 5; ++frame) Step();

    ASSERT_EQ(Rows(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(NameOf(i), second[std::size_t(i)].name);
    EXPECT_EQ(CountLog(texts::kListFilled), 1);  // the stopped fill never finished
}

TEST_F(ItemListBuilderTest, WithoutTheListTheCacheOrTheTargetsNothingIsCleared) {
    GameObject::CreateUI("Kept row", container->transform());
    const std::vector<UserEntry> users = Users(2);
    struct Case {
        const char* what;
        std::function<void()> setUp;
        const std::vector<UserEntry>* entries;
        std::string_view error;
    };
    // The set-ups build on each other: the second case removes the cache, and the third puts it
    // back so that only the prefab is absent.
    const std::vector<Case> cases{
        {"no list", [] {}, nullptr, texts::kListNoEntries},
        {"no cache", [&] { builder->imageCache = nullptr; }, &users, texts::kListNoCache},
        {"no prefab",
         [&] {
             builder->imageCache = cache;
             builder->rowPrefab = nullptr;
         },
         &users, texts::kListNoTarget},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case must produce exactly one error of its own, so those of the case before are
        // dropped.
        log.Clear();
        c.setUp();
        builder->ClearAndRefill(c.entries);
        // A frame is allowed to pass, so a clearing that happens later than the call would be
        // noticed too.
        Step();
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(log.Errors()[0].text.ends_with(c.error)) << log.Errors()[0].text;
        ASSERT_EQ(Rows(), 1);
        EXPECT_EQ(Row(0)->GetName(), "Kept row");
    }
}

TEST_F(ItemListBuilderTest, RowsWithoutTheirPartsAreBuiltAndReported) {
    const std::vector<UserEntry> users{{1, "ann", 3, "a", 0}};
    // An empty warning or error means that none is expected from the list or its row.
    struct Case {
        bool name, pictureChild, pictureView;
        std::string_view warning;
        std::string_view error;
    };
    const std::vector<Case> cases{
        {false, true, true, texts::kListRowNoName, {}},
        {true, false, false, {}, texts::kListNoPictureChild},
        {true, true, false, {}, texts::kListNoPictureView},
    };
    for (const Case& c : cases) {
        log.Clear();
        builder->rowPrefab = MakeRowPrefab(c.name, c.pictureChild, c.pictureView);
        builder->ClearAndRefill(&users);
        Step();
        // One row also proves that the row of the previous case was cleared, as the container is
        // shared by all three.
        EXPECT_EQ(Rows(), 1);
        if (!c.warning.empty()) {
            EXPECT_TRUE(log.Contains(c.warning)) << c.warning;
        }
        // Only the lines logged under the list or its row: the picture downloads may report on their own.
        std::vector<std::string> errors;
        for (const LogEntry& entry : log.Errors())
            for (const std::string& context : {builder->GetName() + ": ", Row(0)->GetName() + ": "})
                if (entry.text.starts_with(context)) errors.push_back(entry.text);
        // The error is logged under the row's name and mentions the entry's name, here ann.
        if (!c.error.empty())
            EXPECT_EQ(errors,
                      std::vector<std::string>{Row(0)->GetName() + ": " + FormatText(c.error, {"ann"})});
        else
            EXPECT_TRUE(errors.empty());
    }
}

TEST_F(ItemListBuilderTest, AClickSendsTheIdOfItsOwnRow) {
    ConnectSocket();
    // Ids start at 40, so row 1 must send 41 and row 3 must send 43. An id mixed up with the row
    // index would show.
    const std::vector<UserEntry> users = Users(4, 40);
    builder->ClearAndRefill(&users);
    Steps(3);
    ASSERT_EQ(Rows(), 4);

    Row(1)->GetComponent<UserListRow>()->button->onClick.Invoke();
    Row(3)->GetComponent<UserListRow>()->button->onClick.Invoke();
    // The messages travel over a real connection, so the test waits for both before comparing them
    // and their order.
    ASSERT_TRUE(WaitReceived(std::string(texts::kEvtUserPicked), 2));
    EXPECT_EQ(Received(std::string(texts::kEvtUserPicked)),
              (std::vector<PeerJson>{PeerJson::parse("[41]"), PeerJson::parse("[43]")}));
    // Exactly one listener per button means one message per click.
    EXPECT_EQ(Row(1)->GetComponent<UserListRow>()->button->onClick.GetListenerCount(), 1);
}

TEST_F(ItemListBuilderTest, AClickWithoutASocketManagerIsReportedAndSendsNothing) {
    const std::vector<UserEntry> users = Users(1, 7);
    builder->ClearAndRefill(&users);
    // The manager goes away after the row was built, so the click must cope with its absence at
    // the time of the click.
    Object::DestroyImmediate(socket->gameObject());
    ASSERT_EQ(SocketManager::Instance(), nullptr);

    Row(0)->GetComponent<UserListRow>()->button->onClick.Invoke();
    EXPECT_TRUE(log.Contains(FormatText(texts::kListNoSocket, {"7"})));
}

}  // namespace
