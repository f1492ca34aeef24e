/*
 * Runs the effects service of the loaded entry scene through three jobs in one test: spawning
 * pieces, adding a chat row and flying an item. The counts are read before a frame runs, so each
 * call must create its objects at once. The log is read last and covers all three jobs.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/serial/AssetProject.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/controller/OnlineGameController.h"
#include "support/EntrySceneFixture.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

using EntryScenePieces = testing_support::EntrySceneFixture;

// The shipped piece, chat row and fly item prefabs have every part the service fills.
TEST_F(EntryScenePieces, ThePiecesChatRowsAndFlightsOfTheShippedSceneWork) {
    UiEffects* effects = UiEffects::Instance();
    ASSERT_NE(effects, nullptr);
    ASSERT_TRUE(effects->boardParent);
    Transform* anchor = GameObject::CreateUI("anchor")->transform();
    for (int seat = 1; seat <= 3; ++seat) effects->SpawnAtPositionWithScaleIn(seat, anchor, seat, 1.5f, "x");
    EXPECT_EQ(effects->boardParent->childCount(), 3);

    // The room list needs player 1 before the chat coroutine starts, as the message below carries
    // the number 1.
    auto* controller = GameObject::Create("controller")->AddComponent<OnlineGameController>();
    controller->roomPlayers = {{GameObject::CreateUI("p1"), 1, false}};
    effects->onlineController = controller;
    effects->StartCoroutine(effects->CreateCloneSequenceRoutine({1, "hello", {"Ann"}}));
    ASSERT_EQ(effects->messageContainer->transform()->childCount(), 1);
    Transform* row = effects->messageContainer->transform()->GetChild(0);
    EXPECT_EQ(row->Find(texts::kChatNameChild)->gameObject()->GetComponent<TextMeshProUGUI>()->text(), "Ann");

    // The item lives under the anchor while it flies, so the anchor's child count goes from 1 to 0
    // within 2 seconds.
    Transform* to = GameObject::CreateUI("to")->transform();
    effects->StartCoroutine(effects->CreateTimedRandomRoutine("gems", nullptr, anchor, to, 2, anchor, 0.5f));
    EXPECT_EQ(anchor->childCount(), 1);
    runtime->RunFor(2.0, 0.02);
    EXPECT_EQ(anchor->childCount(), 0);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

}  // namespace
