/*
 * Drives the online game controller's room reset against a scene built by hand and checks what the
 * reset puts back, what it logs and what it leaves alone. The fixture's constructor sets the parts
 * up as a finished match leaves them, a test then calls the controller, and small helpers compare
 * a seat's parts or count warnings. The seat map is static on the controller and outlives a single
 * test, so the fixture empties it on the way in and on the way out. The later tests cover
 * remembered active states, the captured layout and named labels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/TextFormat.h"
#include "engine/math/Rect.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioPlayLog.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "support/EngineTest.h"
#include "ui/room/LayoutSnapshot.h"

using namespace engine;
using namespace mossgrove;
namespace texts = online_texts;

namespace {

constexpr double kFrame = 0.05;
// Cues 10, 20 and 1 are the ones the tests start and expect a reset to stop; 18 is the one the
// reset plays when its flag is set.
constexpr int kCues[] = {1, 10, 18, 20};

// A null parent makes a root object. Passing active as false lets a caller add components and fill
// their fields before it switches the object on.
GameObject* Child(GameObject* parent, std::string_view name, bool active = true) {
    GameObject* child = GameObject::CreateUI(std::string(name), parent ? parent->transform() : nullptr);
    child->SetActive(active);
    return child;
}

// Gives null when the name is not found. Most callers here use the result unchecked, so they need
// a seat or row that has the part.
GameObject* Part(GameObject* parent, std::string_view name) {
    Transform* found = parent->transform()->Find(name);
    return found ? found->gameObject() : nullptr;
}

// A seat object as a match leaves it: both badges shown at a played scale, the picture showing a player.
GameObject* PlayedSeat(std::string_view name, Sprite* shown, bool pictureImage = true) {
    GameObject* seat = Child(nullptr, name);
    // Scale 3 differs from both resting scales, 1.5 and 1, so a badge the reset skipped would show
    // up in ExpectSeatReset.
    for (std::string_view badge : {texts::kSeatBadgeFirst, texts::kSeatBadgeSecond})
        Child(seat, badge)->transform()->SetLocalScale({3, 3, 1});
    GameObject* picture = Child(seat, texts::kSeatPicture);
    // With pictureImage false the picture object exists but carries no Image, which is a different
    // case from a picture that is absent.
    if (pictureImage) picture->AddComponent<Image>()->SetSprite(shown);
    return seat;
}

// A controller with every part the room reset puts back, as a finished match leaves them.
class RoomReset : public testing_support::EngineTest {
protected:
    RoomReset() {
        auto* texture = Object::Create<Texture2D>(2, 2);
        Resources::Add(std::string(texts::kDefaultSeatSprite),
                       Sprite::CreateOwned(texture, Rect(0, 0, 2, 2), {0.5f, 0.5f}));
        // Loaded back through Resources so that the pointer is the one a lookup by path yields;
        // the seat check compares sprites by pointer.
        defaultSprite = Resources::Load<Sprite>(texts::kDefaultSeatSprite);
        playerSprite = Sprite::Create(texture, Rect(0, 0, 1, 1), {0.5f, 0.5f});

        // The object stays inactive until its clip entries are in place. A clip is named after its
        // cue, so cue 10 appears in the play log as "cue-10".
        GameObject* sound = Child(nullptr, "sound", false);
        audio = sound->AddComponent<AudioManager>();
        for (int cue : kCues)
            audio->entries.push_back({cue, Object::Create<AudioClip>("cue-" + std::to_string(cue), 1.0f)});
        sound->SetActive(true);

        // The controller's host is likewise inactive while the parts below are assigned, and is
        // switched on only once they are set.
        GameObject* host = Child(nullptr, "controller", false);
        controller = host->AddComponent<OnlineGameController>();
        controller->audio = audio;

        GameObject* list = Child(nullptr, "players");
        // The rows container has to be the first child of the list, because the first test reaches
        // the rows by index and not by name.
        GameObject* rows = Child(list, texts::kPlayerRowsContainer);
        for (int i = 0; i < 2; ++i) {
            GameObject* row = Child(rows, "row " + std::to_string(i));
            GameObject* group = Child(row, texts::kPlayerRowGroup);
            Child(group, "a");
            Child(group, "b");
            Child(row, texts::kPlayerRowStatus);
            Child(row, texts::kPlayerRowMark);
        }
        controller->playerListRoot = list;

        controller->resultBoard = Child(nullptr, "board");
        // Only the first status starts hidden, the reverse of what the reset must leave, so each
        // checked status has to change.
        bool first = true;
        for (std::string_view status : texts::kResultBoardStatus) {
            Child(controller->resultBoard.Get(), status, !first);  // the match left another status up
            first = false;
        }
        // Card 3 is the one left showing; after a reset it has to be card 0.
        for (int i = 0; i < 5; ++i) controller->seatCards.push_back(Child(nullptr, "card", i == 3));

        controller->seatMarkerRoot = Child(nullptr, "marker root");
        GameObject* markers = Child(controller->seatMarkerRoot.Get(), texts::kSeatMarkerContainer);
        for (int i = 0; i < 3; ++i) Child(Child(markers, "seat"), texts::kSeatMarkerChild);

        controller->labelContainer = Child(nullptr, "labels");
        controller->pendingHolderA = Child(nullptr, "pending A");
        controller->pendingHolderB = Child(nullptr, "pending B");
        controller->popView = Child(nullptr, "pop", true);
        // The static cast is unchecked and relies on CreateUI giving its objects a RectTransform.
        auto* pop = static_cast<RectTransform*>(controller->popView->transform());
        pop->SetAnchoredPosition({40, 50});
        pop->SetLocalScale({2, 2, 1});
        host->SetActive(true);

        // Cleared after the host is switched on, so the map holds exactly seats 1 and 2 when a
        // test begins.
        OnlineGameController::SeatMap.clear();
        OnlineGameController::SeatMap[1] = PlayedSeat("seat 1", playerSprite);
        OnlineGameController::SeatMap[2] = PlayedSeat("seat 2", playerSprite);
    }
    // A derived destructor runs before its base's, so the map lets go of its seats before
    // EngineTest tears down.
    ~RoomReset() override { OnlineGameController::SeatMap.clear(); }

    // The seat object as a fresh seat shows it: default picture, badges hidden at their resting scale.
    void ExpectSeatReset(GameObject* seat) {
        // The two badges rest at different scales, 1.5 for the first and 1 for the second, so they
        // can't be checked with one shared value.
        GameObject* first = Part(seat, texts::kSeatBadgeFirst);
        GameObject* second = Part(seat, texts::kSeatBadgeSecond);
        EXPECT_FALSE(first->activeSelf());
        EXPECT_FALSE(second->activeSelf());
        EXPECT_EQ(first->transform()->localScale(), (Vector3{1.5f, 1.5f, 1.0f}));
        EXPECT_EQ(second->transform()->localScale(), Vector3::one());
        EXPECT_EQ(Part(seat, texts::kSeatPicture)->GetComponent<Image>()->sprite(), defaultSprite);
    }

    // How many warnings carry `text`.
    int Warned(const std::string& text) const {
        // Counts log entries, not occurrences: a warning that holds the text twice still adds one.
        int count = 0;
        for (const LogEntry& entry : log.Entries(LogLevel::Warning))
            if (entry.text.find(text) != std::string::npos) ++count;
        return count;
    }

    AudioManager* audio = nullptr;
    OnlineGameController* controller = nullptr;
    Sprite* defaultSprite = nullptr;
    Sprite* playerSprite = nullptr;
};

TEST_F(RoomReset, BetweenMatchesTheSeatViewsEmptyAndTheSeatMapRefills) {
    controller->ResetRoom(false);
    runtime->RunFor(1.5, kFrame);
    for (int seat : {1, 2}) ExpectSeatReset(OnlineGameController::SeatMap[seat].Get());
    // Child 0 of the list is the rows container, and its children 0 and 1 are the two rows the
    // constructor added.
    for (Transform* row : {controller->playerListRoot->transform()->GetChild(0)->GetChild(0),
                           controller->playerListRoot->transform()->GetChild(0)->GetChild(1)}) {
        GameObject* group = Part(row->gameObject(), texts::kPlayerRowGroup);
        for (int i = 0; i < group->transform()->childCount(); ++i)
            EXPECT_FALSE(group->transform()->GetChild(i)->gameObject()->activeSelf());
        EXPECT_FALSE(Part(row->gameObject(), texts::kPlayerRowStatus)->activeSelf());
        EXPECT_FALSE(Part(row->gameObject(), texts::kPlayerRowMark)->activeSelf());
    }
    Transform* board = controller->resultBoard->transform();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(board->GetChild(i)->gameObject()->activeSelf(), i == 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(controller->seatCards[i]->activeSelf(), i == 0);
    // activeSelf reads an object's own flag, so hiding a parent would not be enough to pass for
    // these six.
    for (GameObject* hidden : {controller->playerListRoot.Get(), controller->seatMarkerRoot.Get(),
                               controller->labelContainer.Get(), controller->pendingHolderA.Get(),
                               controller->pendingHolderB.Get(), controller->popView.Get()})
        EXPECT_FALSE(hidden->activeSelf()) << hidden->GetName();
    Transform* markers = controller->seatMarkerRoot->transform()->GetChild(0);
    for (int i = 0; i < markers->childCount(); ++i)
        EXPECT_FALSE(markers->GetChild(i)->GetChild(0)->gameObject()->activeSelf());
    auto* pop = static_cast<RectTransform*>(controller->popView->transform());
    EXPECT_EQ(pop->anchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(pop->localScale(), Vector3::one());

    // The reset keeps the map; the next match adds its seats and shows them, and the next reset empties
    // them all again.
    ASSERT_EQ(OnlineGameController::SeatMap.size(), 2u);
    // Seats 1 and 2 are already reset at this point and only seat 3 is in its played state. No
    // frame runs between the call and the checks, so the seats must be put back within ResetRoom
    // itself.
    OnlineGameController::SeatMap[3] = PlayedSeat("seat 3", playerSprite);
    controller->ResetRoom(false);
    for (int seat : {1, 2, 3}) ExpectSeatReset(OnlineGameController::SeatMap[seat].Get());
}

TEST_F(RoomReset, TheCueFlagPlaysTheResetCueBeforeTheTurnSoundsStop) {
    for (int cue : {10, 20, 1}) audio->PlaySound(cue);
    // Dropping the entries made by the plays above leaves only what the reset logs. The comparison
    // is on the whole list, so an extra or reordered entry fails too.
    AudioPlayLog::Clear();
    controller->ResetRoom(false);
    EXPECT_EQ(AudioPlayLog::Summary(), (std::vector<std::string>{"Stop cue-10", "Stop cue-20", "Stop cue-1"}));
    // The first reset stopped these cues, so they are started again to give the second one
    // something to stop.
    for (int cue : {10, 20, 1}) audio->PlaySound(cue);
    AudioPlayLog::Clear();
    controller->ResetRoom(true);
    EXPECT_EQ(AudioPlayLog::Summary(),
              (std::vector<std::string>{"Play cue-18", "Stop cue-10", "Stop cue-20", "Stop cue-1"}));
}

TEST_F(RoomReset, ASeatThatLacksAPartIsLeftAsItWasWithOneWarningNamingIt) {
    struct Case {
        const char* what;
        GameObject* seat;
        std::string_view warning;
    };
    GameObject* noImage = PlayedSeat("no image", playerSprite, false);
    GameObject* noBadge = PlayedSeat("no badge", playerSprite);
    // DestroyImmediate removes the part before ResetSeats runs, so the controller meets a seat
    // that really lacks it.
    Object::DestroyImmediate(Part(noBadge, texts::kSeatBadgeSecond));
    GameObject* noPicture = PlayedSeat("no picture", playerSprite);
    Object::DestroyImmediate(Part(noPicture, texts::kSeatPicture));
    const Case cases[] = {{"picture without image", noImage, texts::kSeatPictureNoImage},
                          {"one badge", noBadge, texts::kSeatBadgeMissing},
                          {"no picture", noPicture, texts::kSeatPictureMissing}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The map is replaced by a single entry with key 3, which is why the expected warning is
        // formatted with "3" and must occur exactly once.
        OnlineGameController::SeatMap = {{3, c.seat}};
        log.Clear();
        controller->ResetSeats();
        EXPECT_EQ(Warned(FormatText(c.warning, {"3"})), 1);
        GameObject* first = Part(c.seat, texts::kSeatBadgeFirst);
        // The first badge is present in all three cases. Finding it still shown at scale 3 means
        // that nothing was changed on a seat that turned out to be incomplete.
        EXPECT_TRUE(first->activeSelf());
        EXPECT_EQ(first->transform()->localScale(), (Vector3{3, 3, 1}));
    }
}

TEST_F(RoomReset, AGoneSeatIsNamedAndMissingRowsEndTheSeatReset) {
    GameObject* gone = OnlineGameController::SeatMap[2].Get();
    // The object goes but key 2 stays in the map, so the reset meets an entry with nothing behind
    // it. It names the seat in a warning and still resets seat 1.
    Object::DestroyImmediate(gone);
    controller->ResetSeats();
    EXPECT_EQ(Warned(FormatText(texts::kSeatGone, {"2"})), 1);
    ExpectSeatReset(OnlineGameController::SeatMap[1].Get());

    Object::DestroyImmediate(Part(controller->playerListRoot.Get(), texts::kPlayerRowsContainer));
    // Both parts are switched on again after the first call, so finding them on afterwards shows
    // that the second call ended before reaching them.
    controller->seatCards[3]->SetActive(true);
    controller->pendingHolderA->SetActive(true);
    log.Clear();
    controller->ResetSeats();
    // Seat 2 is still gone, but that is logged as a warning and does not add to the error count.
    EXPECT_EQ(log.Entries(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(controller->seatCards[3]->activeSelf());  // the result board is not reached
    EXPECT_TRUE(controller->pendingHolderA->activeSelf());
}

TEST_F(RoomReset, RememberedStatesKeepTheFirstCallAndComeBackOnReset) {
    GameObject* root = Child(nullptr, "root");
    GameObject* shown = Child(root, "shown");
    GameObject* hidden = Child(root, "hidden", false);
    GameObject* gone = Child(hidden, "gone under a hidden parent");
    controller->RememberActiveStates(root);
    shown->SetActive(false);
    hidden->SetActive(true);
    // If this call overwrote the record, shown would come back hidden and hidden would come back
    // shown, the opposite of the checks below.
    controller->RememberActiveStates(root);  // the first states stay
    // An object destroyed between remembering and resetting must not keep the others from getting
    // their states back.
    Object::DestroyImmediate(gone);
    controller->ResetRoom(false);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(root->activeSelf());
}

TEST_F(RoomReset, TheLayoutIsCapturedInChildOrderAndNamedLabelsAreFoundByKey) {
    controller->CaptureLayout();
    EXPECT_EQ(log.Entries(LogLevel::Error).size(), 1u);  // nothing to capture from yet
    GameObject* slots = Child(nullptr, "slots");
    std::vector<Transform*> children;
    // The names are out of alphabetical order on purpose: a capture sorted by name would give a,
    // b, c and fail against child order.
    for (const char* name : {"c", "a", "b"}) children.push_back(Child(slots, name)->transform());
    controller->layoutContainer = slots->transform();
    controller->layoutSnapshot = Child(nullptr, "snapshot")->AddComponent<LayoutSnapshot>();
    controller->CaptureLayout();
    ASSERT_EQ(controller->layoutSnapshot->targets.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(controller->layoutSnapshot->targets[i].Get(), children[i]);

    // The object's name is the prefix plus the key, while SetNamedLabel is given the bare key
    // "score".
    auto* label = Child(controller->labelContainer.Get(), std::string(texts::kNamedLabelPrefix) + "score")
                      ->AddComponent<TextMeshProUGUI>();
    controller->SetNamedLabel("score", "12");
    EXPECT_EQ(label->text(), "12");
    log.Clear();
    // No label was made for "time", so the call has to end in one warning.
    controller->SetNamedLabel("time", "3");
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
}

}  // namespace
