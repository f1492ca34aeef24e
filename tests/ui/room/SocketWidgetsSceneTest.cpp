// The user list, room rotation, latency and countdown labels and the choice board as the entry scene wires
// them, driven through the event system like a player would.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/TextFormat.h"
#include "engine/runtime/WallClock.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/controller/OnlineGameController.h"
#include "online/OnlineTexts.h"
#include "online/SocketManager.h"
#include "support/EntrySceneFixture.h"
#include "ui/board/BoardCellButton.h"
#include "ui/timers/CountdownLabel.h"
#include "ui/room/IdButton.h"
#include "ui/lists/ItemListBuilder.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/room/RoomPlayersView.h"
#include "ui/rows/RowFormat.h"
#include "ui/room/ThresholdColorLabel.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// Loads the entry scene and checks that its socket widgets find each other and react to input,
// with no server configured. The first two tests look at the wiring, the countdown and the offline
// behaviour; the last sends pointer events through the event system to a board cell. Turn state
// lives in static fields of OnlineGameController, so the destructor resets it and a later test
// does not start on the local turn.
class SocketWidgetsInEntryScene : public testing_support::EntrySceneFixture {
protected:
    ~SocketWidgetsInEntryScene() override {
        OnlineGameController::IsLocalTurn = false;
        OnlineGameController::TurnKind.clear();
    }
};

TEST_F(SocketWidgetsInEntryScene, TheListsAndLabelsAreWired) {
    // Checked first, so that any warning found here comes from loading the scene and not from the
    // steps below.
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    ItemListBuilder* list = ItemListBuilder::Instance();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->imageCache.Get(), RemoteImageCache::Instance());
    EXPECT_TRUE(list->rowPrefab);
    EXPECT_TRUE(list->container);

    auto* room = FindObjectOfType<RoomPlayersView>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->slots.size(), 4u);
    EXPECT_EQ(room->pictureCache.Get(), RemoteImageCache::Instance());
    EXPECT_FALSE(room->running);  // nothing to rotate before a room is joined

    ThresholdColorLabel* latency = ThresholdColorLabel::Instance();
    ASSERT_NE(latency, nullptr);
    EXPECT_TRUE(latency->latencyText);

    CountdownLabel* countdown = CountdownLabel::Instance();
    ASSERT_NE(countdown, nullptr);
    constexpr std::int64_t kNow = 1'798'675'200;  // 2026-12-31 00:00:00 UTC
    // PinUtc takes microseconds, so this is a quarter of a second before midnight. The target is
    // then 65.25 s away and must read 00:01:05. Rounding the current time down to a whole second
    // first would leave 66 s and give 00:01:06.
    engine::WallClock::PinUtc(kNow * 1'000'000 - 250'000);
    countdown->StartCountdown(kNow + 65);
    Step();
    // The pinned clock is shared, so it is released before the at() calls, which throw if a label
    // list is empty.
    engine::WallClock::Unpin();
    EXPECT_EQ(countdown->dayTexts.at(0)->text(), "0");
    EXPECT_EQ(countdown->timeTexts.at(0)->text(), "00:01:05");
}

TEST_F(SocketWidgetsInEntryScene, TheSceneSocketStaysOfflineAndTheLabelWaits) {
    SocketManager* socket = SocketManager::Instance();
    ASSERT_NE(socket, nullptr);
    EXPECT_TRUE(socket->serverAddress.empty());  // no server configured
    ASSERT_NE(socket->controller.Get(), nullptr);
    EXPECT_EQ(socket->controller->gameObject(), GameObject::Find("OnlineGameController"));
    // Long enough for the latency label's ping times at 2 s and 5 s to pass without a connection.
    // That must be reported as waiting, not as a warning.
    runtime->RunFor(6.0);
    EXPECT_FALSE(socket->IsConnected());
    EXPECT_TRUE(log.Contains(texts::kLatencyWaiting));
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

TEST_F(SocketWidgetsInEntryScene, AClickOnABoardCellOnTheLocalTurnChoosesIt) {
    GameObject* canvas = GameObject::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    Transform* cell = canvas->transform()->FindPath("ChoiceBoard/Cells/Cell05");
    ASSERT_NE(cell, nullptr);
    GameObject* fifth = cell->gameObject();
    // The point comes from the cell's laid-out rectangle, so the click must find the cell by
    // position, as a real pointer would.
    const Vector2 centre = fifth->rectTransform()->worldRect().center();
    auto* events = EventSystem::current();
    ASSERT_NE(events, nullptr);

    events->Click(centre);
    EXPECT_FALSE(log.Contains(FormatText(texts::kCellChosen, {"5"})));  // not the local turn

    OnlineGameController::IsLocalTurn = true;
    // Being the local turn is not the whole condition set up here: the turn also has to be of the
    // number kind for a cell to be chosen.
    OnlineGameController::TurnKind = std::string(online_texts::kTurnKindNumber);
    events->PointerMove({1, 1});  // away, then back in: the pointer enters the cell on the local turn
    events->PointerMove(centre);
    // Gives the highlight time to fade in fully before its alpha is compared with 1.
    runtime->RunFor(0.3);
    EXPECT_FLOAT_EQ(fifth->GetComponent<BoardCellButton>()->highlightGroup->alpha(), 1.0f);
    events->Click(centre);
    // The choice is logged even though the send below is refused, so choosing a cell does not
    // depend on the connection.
    EXPECT_TRUE(log.Contains(FormatText(texts::kCellChosen, {"5"})));
    // Offline, the socket manager refuses the send with its one warning.
    EXPECT_TRUE(log.Contains(FormatText(online_texts::kSocketEmitNotConnected, {texts::kEvtNumberChosen})));
}

}  // namespace
