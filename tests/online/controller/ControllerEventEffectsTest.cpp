// The controller's effects of server events, in the shipped entry scene with the parts each effect needs: the
// main path of each, and the log line that ends it when a part of the payload or the scene is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/PlayerStore.h"
#include "core/ThemeCatalog.h"
#include "core/TextFormat.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/PlayerSlotView.h"
#include "match/RecordDetailsPanel.h"
#include "online/router/CommandRouter.h"
#include "online/OnlineTexts.h"
#include "screens/RecordCache.h"
#include "online/room/RoomPanelController.h"
#include "online/controller/OnlineGameController.h"
#include "support/EntrySceneFixture.h"
#include "ui/effects/UiEffects.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::online_texts;

namespace {

// Start of the controller's own log lines, used at the end to tell them from lines of other parts
// of the scene.
constexpr std::string_view kControllerName = "OnlineGameController:";

// Fixture over the loaded entry scene. Tests swap single references of the controller for small
// objects built here, so an effect meets just the parts its test gives it.
class ControllerEventEffects : public testing_support::EntrySceneFixture {
protected:
    ControllerEventEffects() {
        // The lookup gives null if the scene holds no controller, which is why the tests begin by
        // asserting it.
        controller = FindObjectOfType<OnlineGameController>();
        effects = UiEffects::Instance();
        log.Clear();
    }

    // A child of `parent` under `path` ("A/B" makes both).
    static GameObject* Child(GameObject* parent, std::string_view path) {
        // Walks the path one name at a time and creates only what is missing, so a second call
        // with the same path returns the same object. For "A/B" the first round takes "A" and
        // moves start to 2, the second takes "B" and moves it to 4, past the length of 3, and the
        // loop ends.
        GameObject* at = parent;
        std::size_t start = 0;
        while (start <= path.size()) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            const std::string name(path.substr(start, end - start));
            Transform* found = at->transform()->Find(name);
            at = found ? found->gameObject() : GameObject::CreateUI(name, at->transform());
            start = end + 1;
        }
        return at;
    }
    // Gets the text component or adds one, so the same call serves to build a label and later to
    // read it.
    static TextMeshProUGUI* Text(GameObject* parent, std::string_view path) {
        GameObject* object = Child(parent, path);
        auto* text = object->GetComponent<TextMeshProUGUI>();
        return text ? text : object->AddComponent<TextMeshProUGUI>();
    }
    // The text of a hidden panel is ignored, since it may be left from an earlier toast; an empty
    // result means that no toast is showing.
    std::string InfoToast() const { return effects->infoPanel->activeSelf() ? effects->infoText->text() : ""; }
    bool Logged(std::string_view text) const { return log.Contains(text); }

    OnlineGameController* controller = nullptr;
    UiEffects* effects = nullptr;
};

TEST_F(ControllerEventEffects, ANamedToggleIsFoundInEitherListAndAnEmptyOrUnknownNameOnlyWarns) {
    ASSERT_NE(controller, nullptr);
    GameObject* container = GameObject::CreateUI("Toggles");
    controller->toggleContainer = container;
    // The toggle sits in list B and list A is made empty, so it is found only if the search goes
    // on past the first list.
    GameObject* toggle = Child(container, std::string(texts::kToggleListB) + "/Sound");
    Child(container, texts::kToggleListA);
    toggle->AddComponent<Image>();
    GameObject* check = Child(toggle, texts::kToggleMarker);
    check->SetActive(false);

    // The payload says "sound" and the object is called "Sound": the first letter is raised before
    // the search. The not-found line below shows the same with "Music".
    controller->ApplyNamedToggle(Json{{std::string(texts::kToggleNameKey), "sound"},
                                      {std::string(texts::kToggleFlagKey), true}});
    EXPECT_TRUE(check->activeSelf());
    EXPECT_EQ(toggle->GetComponent<Image>()->sprite(), Resources::Load<Sprite>(texts::kToggleOnSprite));
    controller->ApplyNamedToggle(Json{{std::string(texts::kToggleNameKey), "Sound"},
                                      {std::string(texts::kToggleFlagKey), false}});
    EXPECT_FALSE(check->activeSelf());
    EXPECT_EQ(toggle->GetComponent<Image>()->sprite(), Resources::Load<Sprite>(texts::kToggleOffSprite));

    // A name that is empty and a name that is absent are treated alike, each with one warning,
    // which makes the two counted below.
    controller->ApplyNamedToggle(Json{{std::string(texts::kToggleNameKey), ""}});
    controller->ApplyNamedToggle(Json::object());
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 2u);
    EXPECT_TRUE(Logged(texts::kToggleNoName));
    controller->ApplyNamedToggle(Json{{std::string(texts::kToggleNameKey), "music"}});
    EXPECT_TRUE(Logged(FormatText(texts::kToggleNotFound, {"Music"})));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ControllerEventEffects, AServerNoticeShowsItsOwnToastAndAnUnknownOneNothing) {
    ASSERT_NE(controller, nullptr);
    for (const auto& [notice, toast] : texts::kServerNotices) {
        controller->ShowServerNotice(notice);
        EXPECT_EQ(InfoToast(), toast) << notice;
    }
    // The last notice of the loop has left its toast up; it is hidden so that an unknown notice
    // showing nothing can be seen.
    effects->infoPanel->SetActive(false);
    controller->ShowServerNotice("somethingElse");
    EXPECT_EQ(InfoToast(), "");
    EXPECT_TRUE(log.Errors().empty());
    // An empty notice is an error, unlike an unknown one, which passes without a line.
    controller->ShowServerNotice("");
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(ControllerEventEffects, ALeaveNoticeReturnsHomeOnlyFromTheRoomPanelAndToastsWhenAsked) {
    ASSERT_NE(controller, nullptr);
    GameObject* room = GameObject::CreateUI("Room");
    GameObject* home = GameObject::CreateUI("Home");
    GameObject* other = GameObject::CreateUI("Other");
    home->SetActive(false);
    controller->roomPanel = room;
    controller->homePanel = home;

    // With another panel in front the notice neither opens the home panel nor, lacking the flag,
    // shows a toast.
    controller->currentPanel = other;
    controller->ApplyLeaveNotice(Json::object());
    EXPECT_FALSE(home->activeSelf());
    EXPECT_EQ(InfoToast(), "");

    controller->currentPanel = room;
    controller->ApplyLeaveNotice(Json{{std::string(texts::kLeaveNoticeFlagKey), true}});
    // Home is shown at once, but the room panel is only hidden when the cross-fade ends, so its
    // check must wait for the clock.
    EXPECT_TRUE(home->activeSelf());
    runtime->RunFor(1.0);  // the panel transition's cross-fade
    EXPECT_FALSE(room->activeSelf());
    EXPECT_EQ(InfoToast(), texts::kLeaveNoticeToast);
}

TEST_F(ControllerEventEffects, TheStatusCaptionIsTheFirstUnlessTheDetailSaysOtherwise) {
    ASSERT_NE(controller, nullptr);
    GameObject* status = GameObject::CreateUI("Status");
    controller->statusView = status;
    TextMeshProUGUI* caption = Text(status, texts::kStatusCaptionPath);
    struct Case {
        Json payload;
        std::string_view caption;
    };
    // The second caption needs both a state of 1 and a type other than the plain one. The middle
    // rows each miss one of the two conditions and keep the first caption.
    const std::vector<Case> cases{
        {Json::object(), texts::kStatusCaptionA},
        {Json{{"detail", {{"state", 2}, {"type", "x"}}}}, texts::kStatusCaptionA},
        {Json{{"detail", {{"state", 1}, {"type", std::string(texts::kStatusPlainType)}}}}, texts::kStatusCaptionA},
        {Json{{"detail", {{"state", 1}, {"type", "x"}}}}, texts::kStatusCaptionB},
    };
    for (const auto& [payload, expected] : cases) {
        // Three rows in turn expect the same caption, so the old text is wiped or a call that
        // wrote nothing would pass.
        caption->SetText("");
        controller->ApplyStatusCaption(payload);
        EXPECT_EQ(caption->text(), expected) << payload.dump();
    }
    // A detail that is text and not an object can't be read and gives one error.
    controller->ApplyStatusCaption(Json{{"detail", "not a record"}});
    EXPECT_EQ(log.Errors().size(), 1u);
    // This view has no caption child, so the effect ends with its own line.
    controller->statusView = GameObject::CreateUI("Bare");
    controller->ApplyStatusCaption(Json::object());
    EXPECT_TRUE(Logged(texts::kNoStatusCaption));
}

TEST_F(ControllerEventEffects, ASearchStatusStartsTheTimeOutOnlyWhenNothingElseRuns) {
    ASSERT_NE(controller, nullptr);
    GameObject* lobby = GameObject::CreateUI("Lobby");
    GameObject* indicator = GameObject::CreateUI("Indicator");
    indicator->SetActive(false);
    controller->lobbyPanel = lobby;
    controller->searchIndicator = indicator;
    // A room id without a found room is the one payload that may start a search; the table below
    // reuses it so that only the controller's own state stands in the way.
    const Json waiting{{"roomId", "r1"}, {"found", false}};

    struct Case {
        const char* name;
        bool lobbyShown, busy, searching;
        Json payload;
        std::string_view line;
    };
    // Each row sets one obstacle and leaves the others off, so the logged line can only come from
    // that one. A shown lobby and a busy request share a line.
    const std::vector<Case> refused{
        {"lobby shown", true, false, false, waiting, texts::kSearchNotNowBusy},
        {"request busy", false, true, false, waiting, texts::kSearchNotNowBusy},
        {"room found", false, false, false, Json{{"roomId", "r1"}, {"found", true}}, texts::kSearchNotNowFound},
        {"already searching", false, false, true, waiting, texts::kSearchNotNowRunning},
    };
    for (const auto& c : refused) {
        log.Clear();
        lobby->SetActive(c.lobbyShown);
        controller->requestBusy = c.busy;
        controller->searching = c.searching;
        controller->ApplySearchStatus(c.payload);
        EXPECT_TRUE(Logged(c.line)) << c.name;
        EXPECT_FALSE(indicator->activeSelf()) << c.name;
        EXPECT_EQ(controller->searching, c.searching) << c.name;
        // A refusal concerns only the search: the record and the room id are taken over before it
        // is decided.
        EXPECT_EQ(controller->searchRecord, c.payload) << c.name;
        EXPECT_EQ(OnlineGameController::currentRoomId, "r1") << c.name;
        EXPECT_FALSE(controller->pendingRoutine.IsRunning()) << c.name;
    }

    lobby->SetActive(false);
    controller->requestBusy = false;
    controller->searching = false;
    controller->ApplySearchStatus(waiting);
    EXPECT_TRUE(controller->searching);
    EXPECT_TRUE(indicator->activeSelf());
    // One second short of the limit the search must still be on. The next 1.5 seconds go half a
    // second past it, so the time-out is caught between the two checks.
    runtime->RunFor(controller->searchTimeout - 1.0);
    EXPECT_TRUE(controller->searching);
    runtime->RunFor(1.5);
    EXPECT_FALSE(controller->searching);
    EXPECT_FALSE(indicator->activeSelf());
    // The time-out also drops the room id that the status had set, so a late answer can't be
    // matched to it.
    EXPECT_EQ(OnlineGameController::currentRoomId, "");

    log.Clear();
    // A null payload and a room id that is not text each give one error.
    controller->ApplySearchStatus(nullptr);
    controller->ApplySearchStatus(Json{{"roomId", 5}});
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(ControllerEventEffects, AMessageLineShowsItsSenderAndTextAndAFailedLineIsRemoved) {
    ASSERT_NE(controller, nullptr);
    GameObject* prefab = GameObject::CreateUI("Line");
    Text(prefab, texts::kLineSender);
    Text(prefab, texts::kLineMessage);
    // The template is hidden, as a prefab in the scene would be; the line made from it is a child
    // of the parent object.
    prefab->SetActive(false);
    GameObject* parent = GameObject::CreateUI("Lines");
    controller->linePrefab = prefab;
    controller->lineParent = parent->transform();

    controller->AddMessageLine(Json{{"message", "<b>hi</b>"}, {"sender", {{"name", "Ana"}}}});
    ASSERT_EQ(parent->transform()->childCount(), 1);
    GameObject* line = parent->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(Text(line, texts::kLineSender)->text(), "Ana");
    // The markup in the message arrives in the text as it was sent.
    EXPECT_EQ(Text(line, texts::kLineMessage)->text(), "<b>hi</b>");

    // An empty message adds no line, so the count stays at the one from before.
    controller->AddMessageLine(Json{{"message", ""}, {"sender", {{"name", "Ana"}}}});
    EXPECT_EQ(parent->transform()->childCount(), 1);

    // This prefab lacks both text children, so its line can't be filled in and is taken away
    // again.
    controller->linePrefab = GameObject::CreateUI("BareLine");
    controller->AddMessageLine(Json{{"message", "hello"}});
    // The removal needs a frame to take effect; counted before it, the failed line could still be
    // among the children.
    Step();
    EXPECT_EQ(parent->transform()->childCount(), 1);
    EXPECT_TRUE(Logged(texts::kLineNoTexts));
}

TEST_F(ControllerEventEffects, ARecordMarkerShowsAndHidesOnTheFirstSlotOfItsRecord) {
    ASSERT_NE(controller, nullptr);
    GameObject* view = GameObject::CreateUI("Slots");
    auto* slots = view->AddComponent<PlayerSlotView>();
    std::vector<GameObject*> markers;
    // Two slots share record 9, so the test can tell the first match from all matches: only the
    // marker at index 1 may change.
    for (int id : {4, 9, 9}) {
        GameObject* object = GameObject::CreateUI("Slot", view->transform());
        auto* row = object->AddComponent<RecordDetailsPanel>();
        row->recordId = id;
        row->marker = GameObject::CreateUI("Marker", object->transform());
        row->marker->SetActive(false);
        markers.push_back(row->marker.Get());
        slots->rows.push_back(row);
    }
    controller->playerSlots = slots;

    controller->ShowRecordMarker(9);
    EXPECT_FALSE(markers[0]->activeSelf());
    EXPECT_TRUE(markers[1]->activeSelf());
    EXPECT_FALSE(markers[2]->activeSelf());
    controller->HideRecordMarker(9);
    EXPECT_FALSE(markers[1]->activeSelf());
    // No slot has record 5. The call changes nothing and logs no error.
    controller->ShowRecordMarker(5);
    for (GameObject* marker : markers) EXPECT_FALSE(marker->activeSelf());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ControllerEventEffects, ASeatsHandShowsOneCardPerCatalogueSpriteAndNeverLoadsAPathName) {
    ASSERT_NE(controller, nullptr);
    auto sprite = Sprite::CreateOwned(Object::Create<Texture2D>(2, 2), Rect(0, 0, 2, 2), Vector2(0.5f, 0.5f));
    // The raw pointer is taken before the move below hands ownership to the resources; it stays
    // usable for the comparison because they keep the sprite.
    Sprite* ace = sprite.get();
    Resources::Add(std::string(texts::kHandSpriteFolder) + "ace", std::move(sprite));

    GameObject* seat = GameObject::CreateUI("Seat2");
    GameObject* marker = Child(seat, texts::kHandMarkerPath);
    Child(seat, texts::kHandGlowPath);
    GameObject* hand = Child(seat, texts::kHandContainerPath);
    std::vector<Image*> cards;
    // Three cards for two names: the third has nothing to show and must be hidden.
    for (int i = 0; i < 3; ++i) cards.push_back(GameObject::CreateUI("Card", hand->transform())->AddComponent<Image>());
    // The map is static, so it is emptied at the end of the test; otherwise later tests would find
    // this seat.
    OnlineGameController::seatObjects[2] = seat;

    // The second name climbs out of the sprite folder with "../". It must not be loaded, so its
    // card is shown without a sprite and a line names it.
    controller->ApplySeatHandUpdate(Json{{std::string(texts::kHandSeatKey), 2},
                                         {std::string(texts::kHandSpritesKey), {"ace", "../prefabs/Row"}}});
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_TRUE(cards[0]->gameObject()->activeSelf());
    EXPECT_EQ(cards[0]->sprite(), ace);
    EXPECT_TRUE(cards[1]->gameObject()->activeSelf());
    EXPECT_EQ(cards[1]->sprite(), nullptr);
    EXPECT_TRUE(Logged(FormatText(texts::kHandNoSprite, {"../prefabs/Row"})));
    EXPECT_FALSE(cards[2]->gameObject()->activeSelf());

    // Seat 3 has no object in the map and the update ends with a line that names it.
    controller->ApplySeatHandUpdate(Json{{std::string(texts::kHandSeatKey), 3}});
    EXPECT_TRUE(Logged(FormatText(texts::kHandNoSeat, {"3"})));
    OnlineGameController::seatObjects.clear();
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ControllerEventEffects, ARoomRecordEntersTheRoomSearchesOrWaitsByTheRoomView) {
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->commandRouter.Get(), nullptr);
    GameObject* room = GameObject::CreateUI("Room");
    controller->roomPanel = room;
    const Json record{{"id", "r7"}};
    struct Case {
        const char* name;
        bool shown, pending, busy;
        bool entered, searching;
    };
    // The room is entered when its view is shown or on its way. Otherwise a search starts, unless
    // a request is running, in which case the record is only stored.
    const std::vector<Case> cases{
        {"room view shown", true, false, false, true, false},
        {"room view on its way", false, true, false, true, false},
        {"hidden, nothing under way", false, false, false, false, true},
        {"hidden, a request runs", false, false, true, false, false},
    };
    for (const auto& c : cases) {
        room->SetActive(c.shown);
        controller->roomPending = c.pending;
        controller->requestBusy = c.busy;
        // The flags are set again for each row because the call changes them: entering clears
        // waitingForRoom, and the third row turns searching on.
        controller->searching = false;
        controller->waitingForRoom = true;
        log.Clear();
        controller->ApplyRoomRecord(record);
        EXPECT_EQ(controller->currentRoom, record) << c.name;
        // Entering is seen from outside through the router's state line, since the room's state
        // goes through the router.
        EXPECT_EQ(Logged(FormatText(texts::kRouterStateReceived, {"0", "0"})), c.entered) << c.name;
        EXPECT_EQ(!controller->waitingForRoom, c.entered) << c.name;
        EXPECT_EQ(controller->searching, c.searching) << c.name;
    }
    log.Clear();
    // An id that is a number does not read. The record from before must survive, which the next
    // check confirms.
    controller->ApplyRoomRecord(Json{{"id", 7}});
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(controller->currentRoom, record);
}

TEST_F(ControllerEventEffects, TheRoomJoinAndHostEffectsTellTheOwnerMemberAndGuestApart) {
    ASSERT_NE(controller, nullptr);
    auto* panel = GameObject::Create("RoomPanelController")->AddComponent<RoomPanelController>();
    controller->roomPanelController = panel;
    GameObject* room = GameObject::CreateUI("Room");
    TextMeshProUGUI* host = Text(room, texts::kHostLabelPath);
    controller->roomPanel = room;
    // The stored player id is a number while the owner arrives as text, so 42 has to match "42".
    PlayerStore::playerId = 42;
    const std::string accepted(texts::kRoomMemberType);

    controller->ApplyRoomJoin(Json{{"roomId", "a"}, {"ownerId", "42"}});
    EXPECT_TRUE(panel->isOwner);
    EXPECT_EQ(OnlineGameController::currentRoomId, "a");
    // Here the owner is someone else and the player is found in the member list by status and id.
    // The room id is taken over, but the player is not marked as owner.
    controller->ApplyRoomJoin(
        Json{{"roomId", "b"}, {"ownerId", "7"}, {"members", {{{"status", accepted}, {"id", 42}}}}});
    EXPECT_FALSE(panel->isOwner);
    EXPECT_EQ(OnlineGameController::currentRoomId, "b");
    controller->ApplyRoomJoin(Json{{"roomId", "c"}, {"ownerId", 7}});
    EXPECT_EQ(OnlineGameController::currentRoomId, "b");  // an owner id that is not text does not read

    // For another owner the label stays empty; it is only written once the owner is the player.
    controller->ApplyRoomHostChange(Json{{"owner", "7"}});
    EXPECT_FALSE(panel->isOwner);
    EXPECT_EQ(host->text(), "");
    controller->ApplyRoomHostChange(Json{{"owner", "42"}});
    EXPECT_TRUE(panel->isOwner);
    EXPECT_EQ(host->text(), texts::kHostLabelOwner);
    // With a member list present the label changes to the members text, although the owner is the
    // same as in the call before.
    controller->ApplyRoomMembers(Json{{"owner", "42"}, {"members", {1, 2}}});
    EXPECT_EQ(host->text(), texts::kHostLabelMembers);
    controller->ApplyRoomMembers(Json{{"owner", "42"}});
    EXPECT_TRUE(Logged(texts::kRoomNoMembers));
    // The id is static and goes back to 0 so that no later test runs as player 42.
    PlayerStore::playerId = 0;
}

TEST_F(ControllerEventEffects, ACellRevealShowsTheCellsRevealTintedInTheColourItsNumberNames) {
    ASSERT_NE(controller, nullptr);
    struct Case {
        int cell;
        std::string_view colour;
    };
    // Cells 1, 2 and 3 name the three colours in turn, and cell 7, which lies past them, gets the
    // first again.
    for (const auto& [cell, colour] : std::vector<Case>{{1, texts::kRevealColourA},
                                                        {2, texts::kRevealColourB},
                                                        {3, texts::kRevealColourC},
                                                        {7, texts::kRevealColourA}}) {
        GameObject* view = GameObject::CreateUI("Cell");
        GameObject* reveal = Child(view, texts::kRevealChild);
        reveal->SetActive(false);
        std::vector<Image*> tints;
        for (std::string_view part : {texts::kRevealPartA, texts::kRevealPartB})
            tints.push_back(Child(reveal, std::string(part) + "/" + std::string(texts::kRevealTinted))->AddComponent<Image>());
        // The reveal looks for its view in the spawned pieces under the cell number, so the view
        // is registered there and not in the map of placed pieces.
        effects->spawnedPieces[cell] = view;
        controller->ApplyCellReveal(Json{{std::string(texts::kRevealCellKey), cell}});
        EXPECT_TRUE(reveal->activeSelf()) << cell;
        const Color expected = ThemeCatalog::GetColorByName(colour);
        for (Image* tint : tints) {
            // Only red, green and blue are compared; the alpha of the tint is left open.
            EXPECT_EQ(tint->color().r, expected.r) << cell;
            EXPECT_EQ(tint->color().g, expected.g) << cell;
            EXPECT_EQ(tint->color().b, expected.b) << cell;
        }
    }
    effects->spawnedPieces.clear();
}

TEST_F(ControllerEventEffects, BroadcastRecordsAccumulateUnderTheirIdInTheRecordCache) {
    ASSERT_NE(controller, nullptr);
    RecordCache* cache = RecordCache::Instance();
    // The cache is a single instance that the scene may not hold, so one is made when needed. It
    // is emptied before and after the test because records stay in it.
    if (!cache) cache = GameObject::Create("RecordCache")->AddComponent<RecordCache>();
    cache->ClearAll();
    const Json first{{"id", "n1"}, {"message", {{"seat", 1}, {"message", "hello"}}}};
    const Json second{{"id", "n1"}, {"message", {{"seat", 1}, {"message", "again"}}}};
    controller->ApplyRecordBroadcast(first);
    controller->ApplyRecordBroadcast(second);
    // Both records have the same id and are kept whole in the order they came: the second is added
    // behind the first and doesn't replace it.
    EXPECT_EQ(cache->GetRecords("n1"), (std::vector<Json>{first, second}));
    controller->ApplyRecordBroadcast(Json{{"id", ""}});
    EXPECT_TRUE(Logged(texts::kBroadcastNoId));
    cache->ClearAll();
}

TEST_F(ControllerEventEffects, EachEffectEndsWithOneLineWhenItsPartIsMissing) {
    ASSERT_NE(controller, nullptr);
    struct Case {
        const char* name;
        std::function<void()> apply;
        std::string line;
    };
    // The calls are stored as functions so that the loop can clear the log right before each;
    // built directly into the table they would all run before the first check.
    const std::vector<Case> cases{
        {"mode command", [&] { controller->ApplyModeCommand(Json::object()); }, std::string(texts::kModeCommandEmpty)},
        {"cell reveal", [&] { controller->ApplyCellReveal(Json::object()); }, std::string(texts::kRevealNoCell)},
        {"cell reveal view", [&] { controller->ApplyCellReveal(Json{{"cell", 99}}); },
         FormatText(texts::kRevealNoView, {"99"})},
        {"broadcast", [&] { controller->ApplyRecordBroadcast(Json{{"message", {{"message", "x"}}}}); },
         std::string(texts::kBroadcastNoId)},
        {"number label", [&] { controller->SetNumberLabel(3); }, std::string(texts::kNoNumberLabel)},
        {"room update",
         [&] {
             // The reference is cleared inside the call and stays cleared, which the rows after it
             // must be able to bear.
             controller->roomPanelController = nullptr;
             controller->ApplyRoomUpdate(Json::object());
         },
         std::string(texts::kNoRoomPanel)},
        {"feed details",
         [&] {
             controller->feedList = nullptr;  // the scene wires the social panel
             controller->ShowFeedDetails(Json::object());
         },
         FormatText(texts::kNoFeedList, {texts::kEvtFeedDetails})},
    };
    for (const auto& c : cases) {
        log.Clear();
        c.apply();
        // The scene's audio manager may add its own line for a cue without a clip.
        const auto entries = log.Entries();
        // Counting by prefix checks that the controller ends with exactly one line, while the next
        // check makes sure it is the right one.
        EXPECT_EQ(std::ranges::count_if(entries, [](const LogEntry& e) { return e.text.starts_with(kControllerName); }), 1)
            << c.name;
        EXPECT_TRUE(Logged(c.line)) << c.name;
    }
}

}  // namespace
