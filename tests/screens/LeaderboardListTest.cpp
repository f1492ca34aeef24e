// The friend search list: the kept entries at start, the search over the friends list with its order and
// limit, the build of a few rows per frame that a new search stops, and row clicks sent to the Socket.IO peer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerStore.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/serial/AssetProject.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/LeaderboardList.h"
#include "screens/ScreensTexts.h"
#include "support/HttpTestServer.h"
#include "support/PictureCacheFixture.h"
#include "support/SocketManagerFixture.h"
#include "support/TempFolder.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/images/RemoteImageView.h"
#include "ui/room/IdButton.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = mossgrove::screens_texts;

namespace {

// The picture reference carries the id, so a row's requested picture name tells which entry it was
// built from: id 2 gives "pic2". The status goes into rank, the field the search orders by first.
PlayerSummary Friend(int id, std::string name, int status = 0, std::string date = "") {
    PlayerSummary summary;
    summary.playerId = id;
    summary.playerName = std::move(name);
    summary.rank = status;
    summary.date = std::move(date);
    summary.pictureRef = "pic" + std::to_string(id);
    summary.level = id % 7;
    summary.badgeValue = id % 3;
    return summary;
}

// Keeps the order of the list, so comparing two results checks order as well as content.
std::vector<int> Ids(const std::vector<PlayerSummary>& list) {
    std::vector<int> ids;
    for (const PlayerSummary& entry : list) ids.push_back(entry.playerId);
    return ids;
}

// The tests fill PlayerStore::playerList and keptEntries first and call StartList() after that,
// because the list builds its kept entries as soon as it starts. Searches then go through the real
// input field and button rather than through the list's own method, except where a test removes
// the field.
class LeaderboardListTest : public testing_support::SocketManagerTest {
protected:
    LeaderboardListTest() {
        // Files written under the persistent data path land in this test's own temporary folder.
        // The destructor clears the path again, since it is a setting of the whole application.
        Application::SetPersistentDataPath(data.path().string());
        cache = testing_support::MakeLoopbackPictureCache(server.Url(""));

        GameObject* host = GameObject::CreateUI("FriendSearch");
        // The host stays inactive while it is wired, so the list wakes only in StartList(), with
        // the prefab, parent, cache, field and button all in place.
        host->SetActive(false);
        list = host->AddComponent<LeaderboardList>();
        list->rowPrefab = MakeRowPrefab();
        list->rowParent = GameObject::CreateUI("Rows", host->transform())->transform();
        list->imageCache = cache;
        input = GameObject::CreateUI("SearchInput", host->transform())->AddComponent<TMP_InputField>();
        list->searchInput = input;
        button = GameObject::CreateUI("SearchButton", host->transform())->AddComponent<Button>();
        list->searchButton = button;
    }
    ~LeaderboardListTest() override {
        // The runtime belongs to the base class, which C++ tears down after this class's members.
        // Resetting it here ends the engine objects while the server and the folder they work with
        // still exist.
        runtime.reset();
        Application::SetPersistentDataPath("");
    }

    // The children are named with the screen's own constants because the label and the picture are
    // looked up by name. The id button has no wiring of its own here, so its button is set by
    // hand.
    static GameObject* MakeRowPrefab() {
        GameObject* row = GameObject::CreateUI("FriendRow");
        row->AddComponent<Image>();
        auto* idButton = row->AddComponent<SocketIdButton>();
        idButton->button = row->AddComponent<Button>();
        GameObject::CreateUI(std::string(texts::kFriendRowNameChild), row->transform())
            ->AddComponent<TextMeshProUGUI>();
        GameObject::CreateUI(std::string(texts::kFriendRowPictureChild), row->transform())
            ->AddComponent<RemoteImageView>();
        return row;
    }

    // Wakes and starts the list (its start builds the kept entries) and lets the build end.
    void StartList() {
        list->gameObject()->SetActive(true);
        // The longest kept list in these tests has three entries. With one row at first and then
        // up to three a frame, eight steps leave plenty of room.
        Steps(8);
    }
    void Search(const std::string& text) {
        // Setting the text without a notification leaves the click as the only trigger. A notified
        // blank text would already bring the kept entries back by itself and hide whether the
        // button works.
        input->SetTextWithoutNotify(text);
        button->onClick.Invoke();
    }

    // Counts every child of the parent. Destroyed objects stay attached until the end of the
    // frame, so step at least once after a list is replaced before trusting this number.
    int Rows() const { return list->rowParent->childCount(); }
    GameObject* Row(int i) const { return list->rowParent->GetChild(i)->gameObject(); }
    TextMeshProUGUI* NameOf(int i) const {
        return Row(i)->transform()->Find(texts::kFriendRowNameChild)->gameObject()->GetComponent<TextMeshProUGUI>();
    }
    // Turns the shown names back into ids through PlayerStore::playerList. Names must be unique
    // there: a shared name would add several ids for one row, and a row whose name is not in that
    // list is left out without a failure. Tests that fill only keptEntries therefore check Rows()
    // or NameOf() instead.
    std::vector<int> ShownIds() const {
        std::vector<int> ids;
        for (int i = 0; i < Rows(); ++i) {
            const std::string& name = NameOf(i)->text();
            for (const PlayerSummary& entry : PlayerStore::playerList)
                if (entry.playerName == name) ids.push_back(entry.playerId);
        }
        return ids;
    }
    int CountLog(std::string_view text) const {
        int n = 0;
        // Only the end of an entry has to match, so text in front of the message does not matter.
        for (const LogEntry& entry : log.Entries()) n += entry.text.ends_with(text) ? 1 : 0;
        return n;
    }

    testing_support::TempFolder data;
    testing_support::HttpTestServer server;
    // These pointers do not own their objects and must not be used after the destructor has reset
    // the runtime.
    RemoteImageCache* cache = nullptr;
    LeaderboardList* list = nullptr;
    TMP_InputField* input = nullptr;
    Button* button = nullptr;
};

TEST_F(LeaderboardListTest, StartShowsTheKeptEntriesWithNamesAndPictures) {
    PlayerStore::playerList = {Friend(1, "ann"), Friend(2, "bob")};
    // The reverse order of the friends list, so the result shows that rows follow keptEntries and
    // not playerList.
    list->keptEntries = {Friend(2, "bob"), Friend(1, "ann")};
    StartList();
    EXPECT_EQ(ShownIds(), (std::vector<int>{2, 1}));
    auto* picture =
        Row(0)->transform()->Find(texts::kFriendRowPictureChild)->gameObject()->GetComponent<RemoteImageView>();
    EXPECT_EQ(picture->requestedName(), "pic2");
    EXPECT_EQ(picture->cache.Get(), cache);
    EXPECT_EQ(CountLog(texts::kFriendRowsDone), 1);
}

TEST_F(LeaderboardListTest, ASearchMatchesNamesIgnoringCaseInPresenceThenDateOrder) {
    PlayerStore::playerList = {
        Friend(1, "Mira", 1, "2026-03-01 10:00:00"), Friend(2, "amir", 1, "not a date"),
        Friend(3, "MIRANDA", 2, "2025-01-01 00:00:00"), Friend(4, "zed", 2, "2026-12-31 23:59:59"),
        Friend(5, "kamira", 1, "2026-03-02 10:00:00"), Friend(6, "Smir", 0, ""),
        Friend(7, "mirela", 1, "not a date"),
    };
    StartList();
    // The spaces are trimmed and the case ignored, and the text may sit anywhere in a name:
    // "amir", "kamira" and "Smir" match too. "zed" has the highest status and the latest date but
    // is still left out.
    Search("  MIR ");
    Steps(4);
    // Status 2 first; among status 1 the latest date, then the unreadable dates in their list order.
    EXPECT_EQ(ShownIds(), (std::vector<int>{3, 5, 1, 2, 7, 6}));
}

TEST_F(LeaderboardListTest, TwentyFiveMatchesBuildTwentyRowsOneThenThreePerFrame) {
    for (int i = 1; i <= 25; ++i) PlayerStore::playerList.push_back(Friend(i, "pal" + std::to_string(i)));
    StartList();
    // Drops what the start logged, so the count of finished builds below covers the search alone.
    log.Clear();
    Search("pal");
    // The first sample is taken before any frame runs: the click itself builds one row. Six frames
    // of three bring 1 to 19, the seventh adds the single row left under the limit of 20, and the
    // eighth shows that nothing follows.
    std::vector<int> perFrame{Rows()};
    for (int frame = 0; frame < 8; ++frame) {
        Step();
        perFrame.push_back(Rows());
    }
    EXPECT_EQ(perFrame, (std::vector<int>{1, 4, 7, 10, 13, 16, 19, 20, 20}));
    EXPECT_EQ(CountLog(texts::kFriendRowsDone), 1);
    EXPECT_EQ(ShownIds(), Ids(std::vector<PlayerSummary>(PlayerStore::playerList.begin(),
                                                          PlayerStore::playerList.begin() + 20)));
}

TEST_F(LeaderboardListTest, ABlankSearchShowsTheKeptEntriesUnchanged) {
    PlayerStore::playerList = {Friend(1, "ann", 0), Friend(2, "bob", 2), Friend(3, "cy", 1)};
    list->keptEntries = {Friend(1, "ann", 0), Friend(3, "cy", 1)};  // not in presence order, on purpose
    StartList();
    for (const std::string text : {"", "   ", "\t \n"}) {
        SCOPED_TRACE(text);
        // Changes the rows to bob alone before each blank text. Without it the kept entries would
        // still be showing from before, and a blank search that did nothing would pass.
        Search("b");
        Steps(2);
        ASSERT_EQ(ShownIds(), (std::vector<int>{2}));
        Search(text);
        Steps(2);
        EXPECT_EQ(ShownIds(), (std::vector<int>{1, 3}));
    }
    list->searchInput = nullptr;  // no field: the text counts as blank
    list->Search();
    Steps(2);
    EXPECT_EQ(ShownIds(), (std::vector<int>{1, 3}));
}

TEST_F(LeaderboardListTest, TypingDoesNotFilterButClearingTheFieldBringsTheKeptEntriesBack) {
    PlayerStore::playerList = {Friend(1, "ann"), Friend(2, "bob")};
    list->keptEntries = PlayerStore::playerList;
    StartList();
    // Unlike the Search() helper, this notifies the list of the change. Both rows must stay,
    // although "bo" matches only bob.
    input->SetText("bo");
    Steps(2);
    EXPECT_EQ(ShownIds(), (std::vector<int>{1, 2}));
    button->onClick.Invoke();
    Steps(2);
    ASSERT_EQ(ShownIds(), (std::vector<int>{2}));
    // One space counts as a cleared field, and no click follows: the change alone restores the
    // kept entries.
    input->SetText(" ");
    Steps(2);
    EXPECT_EQ(ShownIds(), (std::vector<int>{1, 2}));
}

TEST_F(LeaderboardListTest, ANewSearchStopsTheRunningBuildSoRowsNeverMix) {
    for (int i = 1; i <= 12; ++i) PlayerStore::playerList.push_back(Friend(i, "old" + std::to_string(i)));
    for (int i = 13; i <= 15; ++i) PlayerStore::playerList.push_back(Friend(i, "new" + std::to_string(i)));
    StartList();
    log.Clear();
    Search("old");
    // One row from the click and three from this frame make 4 of 12, so the next search arrives in
    // the middle of the build.
    Step();
    ASSERT_EQ(Rows(), 4);
    Search("new");
    EXPECT_TRUE(log.Contains(texts::kFriendBuildStopped));
    Steps(4);
    EXPECT_EQ(ShownIds(), (std::vector<int>{13, 14, 15}));
    EXPECT_EQ(CountLog(texts::kFriendRowsDone), 1);  // the stopped build never finished
}

TEST_F(LeaderboardListTest, NamesArePlainTextNotMarkup) {
    // The friends list stays empty, so the row is read through its label. With rich text on, the
    // tag would be taken as a colour and a player could style their own name.
    list->keptEntries = {Friend(5, "<color=red>boss</color>")};
    StartList();
    EXPECT_FALSE(NameOf(0)->richText());
    EXPECT_EQ(NameOf(0)->text(), "<color=red>boss</color>");
}

TEST_F(LeaderboardListTest, AClickSendsTheIdOfItsOwnRow) {
    ConnectSocket();
    list->keptEntries = {Friend(41, "a"), Friend(42, "b"), Friend(43, "c")};
    StartList();
    ASSERT_EQ(Rows(), 3);
    Row(0)->GetComponent<SocketIdButton>()->button->onClick.Invoke();
    // The first and the last row are clicked, so an id shared by all rows would show up as a wrong
    // number. The peer reports each event as the array of its arguments.
    Row(2)->GetComponent<SocketIdButton>()->button->onClick.Invoke();
    const std::string event(ui_texts::kEvtIdChosen);
    ASSERT_TRUE(WaitReceived(event, 2));
    EXPECT_EQ(Received(event), (std::vector<PeerJson>{PeerJson::parse("[41]"), PeerJson::parse("[43]")}));
}

TEST_F(LeaderboardListTest, TheShippedRowShowsTheNameAndPictureAndSendsItsId) {
    ASSERT_TRUE(AssetProject::Open(TERNWICK_ASSETS_DIR));
    auto* shipped = Resources::Load<GameObject>("prefabs/FriendSearchRow");
    ASSERT_NE(shipped, nullptr);
    // Must be replaced before StartList(), which builds the rows from whatever prefab is set. The
    // click below then depends on the button wiring saved in the asset, not on MakeRowPrefab().
    list->rowPrefab = shipped;
    ConnectSocket();
    list->keptEntries = {Friend(77, "<i>ivy</i>")};
    StartList();
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(NameOf(0)->text(), "<i>ivy</i>");
    EXPECT_FALSE(NameOf(0)->richText());
    auto* picture =
        Row(0)->transform()->Find(texts::kFriendRowPictureChild)->gameObject()->GetComponent<RemoteImageView>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->requestedName(), "pic77");
    Row(0)->GetComponent<SocketIdButton>()->button->onClick.Invoke();
    const std::string event(ui_texts::kEvtIdChosen);
    ASSERT_TRUE(WaitReceived(event, 1));
    EXPECT_EQ(Received(event), (std::vector<PeerJson>{PeerJson::parse("[77]")}));
}

}  // namespace
