// The room players view on the shipped prefab: the room's players arranged and cycled through the opponent
// slots, the formed match's rows, clearing, the saved choice, and the queue's join and leave reaching the
// Socket.IO test peer.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/PlayerStore.h"
#include "engine/json/Json.h"
#include "engine/media/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/controller/OnlineGameController.h"
#include "support/SocketManagerFixture.h"
#include "ui/UiTexts.h"
#include "ui/room/RoomPlayersView.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = ui_texts;

namespace {

// Feeds the room view the JSON a server would send and checks the lists, slots and buttons that
// result. Open replaces the room's players and starts the cycle, ApplyUpdate adds one player to
// it, BuildRows ends it with the formed match, and ClearRows or LeaveQueue empties the view. The
// view comes from the prefab, but its controller and queue buttons are added by the fixture. The
// last test connects a real socket and reads the messages back from the peer.
class RoomQueue : public testing_support::SocketManagerTest {
protected:
    RoomQueue() {
        // The assets must be mounted before the prefab is loaded from them.
        Resources::Mount(TERNWICK_ASSETS_DIR);
        PlayerStore::playerId = 7;
        view = Instantiate(Resources::Load<GameObject>("prefabs/RoomPlayers"))->GetComponent<RoomPlayersView>();
        view->controller = GameObject::Create("controller")->AddComponent<OnlineGameController>();
        for (int i = 0; i < 2; ++i) view->queueButtons.emplace_back(GameObject::CreateUI("queue")->AddComponent<Button>());
    }
    ~RoomQueue() override { PlayerStore::playerId = 0; }

    // Builds the array Open expects, keeping the order given, so a test can place the local player
    // anywhere or repeat an id.
    static Json Players(std::vector<std::pair<int, std::string>> list) {
        Json array = Json::array();
        for (auto& [id, name] : list) array.push_back({{"id", id}, {"name", name}, {"level", 4}, {"picture", "p.png"}});
        return array;
    }
    static std::vector<int> Ids(const std::vector<PlayerRow>& rows) {
        std::vector<int> ids;
        for (const PlayerRow& row : rows) ids.push_back(row.id);
        return ids;
    }
    // The name each slot's first row shows; "" for an empty slot.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& slot : view->slots) {
            Transform* row = slot->childCount() > 0 ? slot->GetChild(0) : nullptr;
            Transform* name = row ? row->Find(texts::kUserRowNameChild) : nullptr;
            names.push_back(name ? name->gameObject()->GetComponent<TextMeshProUGUI>()->text() : "");
        }
        return names;
    }

    RoomPlayersView* view = nullptr;
};

TEST_F(RoomQueue, TheLocalPlayerComesFirstAndPlaceholdersFillUpToTwoOpponents) {
    view->Open(Players({{7, "Me"}}));
    EXPECT_EQ(Ids(view->roomPlayers), (std::vector<int>{7}));
    std::set<std::string> names;
    for (const PlayerRow& row : view->otherPlayers) names.insert(row.name);
    // Names and ids are compared as sets because the opponents are shuffled. The negative ids keep
    // placeholders apart from the positive ids of the real players here.
    EXPECT_EQ(names, (std::set<std::string>{std::string(texts::kPlaceholderName) + "1",
                                            std::string(texts::kPlaceholderName) + "2"}));
    EXPECT_EQ((std::set<int>{view->otherPlayers[0].id, view->otherPlayers[1].id}), (std::set<int>{-1, -2}));

    // Local and three others (a duplicate local entry is listed once): no placeholder, the others shuffled.
    view->rotationOffset = 5;
    view->Open(Players({{3, "A"}, {7, "Me"}, {4, "B"}, {7, "Me again"}, {5, "C"}}));
    // The local player moves from second place to the front; the rest keep the order they were
    // sent in.
    EXPECT_EQ(Ids(view->roomPlayers), (std::vector<int>{7, 3, 4, 5}));
    const std::vector<int> others = Ids(view->otherPlayers);
    // A multiset ignores the shuffled order but still fails if a player is listed twice, which a
    // plain set would hide.
    EXPECT_EQ(std::multiset<int>(others.begin(), others.end()), (std::multiset<int>{3, 4, 5}));
    // The old offset is brought into the range of the new list and not reset: 5 with three others
    // becomes 5 mod 3 = 2.
    EXPECT_EQ(view->rotationOffset, 2);
    for (const auto& button : view->queueButtons) EXPECT_TRUE(button->interactable());
}

TEST_F(RoomQueue, OpeningCyclesTheOthersThroughTheOpponentSlotsAndUpdatesJoinTheCycle) {
    view->Open(Players({{7, "Me"}, {3, "A"}}));
    EXPECT_TRUE(view->running);
    ASSERT_TRUE(runtime->RunUntil([&] { return view->rotationOffset == 1; }, 5.0));
    const std::vector<std::string> first = Shown();
    EXPECT_EQ(first[0], "Me");
    // An update is a single object and may lack level and picture; the new player goes to the end
    // of the room's list.
    view->ApplyUpdate(Json{{"id", 9}, {"name", "<b>Z</b>"}});
    EXPECT_EQ(Ids(view->roomPlayers), (std::vector<int>{7, 3, 9}));
    std::set<std::string> seen;
    // The order moves one place per pass, so six passes bring up to three others through the two
    // opponent slots at least once.
    for (int pass = 0; pass < 6; ++pass) {
        const int before = view->rotationOffset;
        ASSERT_TRUE(runtime->RunUntil([&] { return view->rotationOffset != before; }, 5.0));
        for (std::size_t i = 1; i < 3; ++i) seen.insert(Shown()[i]);
    }
    EXPECT_TRUE(seen.count("A") && seen.count("<b>Z</b>"));  // names as sent, shown as plain text
    EXPECT_EQ(Shown()[3], "");  // beyond the two opponents the slot stays as it is

    log.Clear();
    // Each call gets the wrong JSON shape: an update must be an object and an opening list an
    // array. Both log one error and leave the room as it was.
    view->ApplyUpdate(Json::array());
    view->Open(Json{{"id", 1}});
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(Ids(view->roomPlayers), (std::vector<int>{7, 3, 9}));
}

TEST_F(RoomQueue, TheFormedMatchShowsOneRowPerOpponentSlotAndClearingEmptiesEverything) {
    view->Open(Players({{7, "Me"}}));
    runtime->RunFor(1.0);
    // Four opponents meet three opponent slots, so "Di" gets no row. The missing level in some
    // entries does not stop their rows from being built.
    view->BuildRows(Json::parse(R"([{"name": "Ana"}, {"name": "Bo", "level": 9}, {"name": "Cy"}, {"name": "Di"}])"));
    EXPECT_FALSE(view->running);
    // Shown() reads child 0 of each slot, so a frame is run first to let replaced rows leave.
    Step();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Me", "Ana", "Bo", "Cy"}));
    // Once the match is formed, the queue buttons no longer respond.
    for (const auto& button : view->queueButtons) EXPECT_FALSE(button->interactable());
    runtime->RunFor(2.0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Me", "Ana", "Bo", "Cy"}));  // no cycle moves them

    view->BuildRows(Json::parse(R"([{"name": "Ana"}, 5])"));
    Step();
    // One entry that is not an object rejects the whole list: even the valid "Ana" gets no row,
    // and the previous opponents are removed. The local player's row stays.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Me", "", "", ""}));
    EXPECT_TRUE(log.Contains(texts::kRoomRowsNotObjects));

    view->ClearRows();
    Step();
    // Unlike a rejected list, clearing also removes the local player's row.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_TRUE(view->players.empty() && view->roomPlayers.empty() && view->otherPlayers.empty());
}

TEST_F(RoomQueue, TheSavedChoiceTogglesItsLookAndSurvivesInThePlayerStore) {
    view->choiceImage = GameObject::CreateUI("choice")->AddComponent<Image>();
    // One Image takes both roles, so the sprite and the colour can be read from the same object.
    view->choiceGraphic = view->choiceImage.Get();
    view->choiceOnSprite = Resources::Load<Sprite>("sprites/marker-moss");
    view->choiceOffSprite = Resources::Load<Sprite>("sprites/marker-tide");
    // No off colour is set here, so the white expected after switching off is the view's own
    // default.
    view->choiceOnColour = Color(0, 1, 0, 1);
    view->RestoreSavedChoice();
    EXPECT_FALSE(view->savedChoice);
    view->ToggleSavedChoice();
    EXPECT_EQ(view->choiceImage->sprite(), view->choiceOnSprite.Get());
    EXPECT_EQ(view->choiceImage->color(), Color(0, 1, 0, 1));
    EXPECT_EQ(PlayerPrefs::GetString(texts::kSavedChoiceKey), texts::kSavedChoiceOn);
    // The field is cleared by hand so that the true after restoring can have come from the saved
    // value alone.
    view->savedChoice = false;
    view->RestoreSavedChoice();
    EXPECT_TRUE(view->savedChoice);
    view->ToggleSavedChoice();
    EXPECT_EQ(view->choiceImage->sprite(), view->choiceOffSprite.Get());
    EXPECT_EQ(view->choiceImage->color(), Color(1, 1, 1, 1));
    EXPECT_EQ(PlayerPrefs::GetString(texts::kSavedChoiceKey), texts::kSavedChoiceOff);
}

TEST_F(RoomQueue, JoiningSendsTheChoiceAndLeavingSendsAnEmptyObjectAndClears) {
    ConnectSocket();
    // Toggled before joining, because the join message carries the choice as it stands at that
    // moment.
    view->ToggleSavedChoice();
    view->JoinQueue();
    view->Open(Players({{7, "Me"}, {3, "A"}}));
    view->LeaveQueue();
    const std::string join(texts::kEvtQueueJoin), leave(texts::kEvtQueueLeave);
    // Messages on one connection arrive in order, so once the leave has arrived the join has too.
    ASSERT_TRUE(WaitReceived(leave, 1));
    EXPECT_EQ(Received(join), (std::vector<PeerJson>{PeerJson::array({{{"choice", true}}})}));
    // Leaving sends one argument, an empty object, which is not the same as sending no arguments.
    EXPECT_EQ(Received(leave), (std::vector<PeerJson>{PeerJson::array({PeerJson::object()})}));
    EXPECT_FALSE(view->running);
    EXPECT_TRUE(view->players.empty());
}

}  // namespace
