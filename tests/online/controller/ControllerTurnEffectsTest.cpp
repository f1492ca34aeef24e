// The controller's turn, helper and result effects in the shipped entry scene: slots and board views of a
// turn start, where a turn result's popup goes, and the line that ends each when its payload lacks a part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "match/PlayerSlotView.h"
#include "match/RecordDetailsPanel.h"
#include "match/MatchTexts.h"
#include "engine/ui/CanvasGroup.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "support/EntrySceneFixture.h"
#include "core/ThemeCatalog.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "ui/effects/EffectsTexts.h"
#include "ui/effects/UiEffects.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::online_texts;

namespace {

// Runs each effect on the controller found in the entry scene and swaps in hand-made slots, boards
// or panels where a test needs known children. Outcomes are read from object state, or from the
// log where an effect only reports.
class ControllerTurnEffects : public testing_support::EntrySceneFixture {
protected:
    ControllerTurnEffects() {
        controller = FindObjectOfType<OnlineGameController>();
        effects = UiEffects::Instance();
        // The local player's id decides whether a turn counts as local, so it is set before any
        // turn is applied.
        PlayerStore::playerId = kLocal;
        log.Clear();
    }
    // The player id and the local turn are static and outlive the scene. Without this reset a turn
    // opened by one test would still be open in the next.
    ~ControllerTurnEffects() override {
        PlayerStore::playerId = 0;
        OnlineGameController::EndLocalTurn();
    }

    // Three board rows, seats 1 to 3, each with its fade part and marks.
    PlayerSlotView* MakeSlots() {
        GameObject* view = GameObject::CreateUI("Slots");
        auto* slots = view->AddComponent<PlayerSlotView>();
        // The fade is kept shorter than the 0.2 s that Shown() runs, so alphas are read after it
        // has ended.
        slots->fadeDuration = 0.1f;
        for (int seat = 1; seat <= 3; ++seat) {
            GameObject* object = GameObject::CreateUI("Row", view->transform());
            auto* row = object->AddComponent<RecordDetailsPanel>();
            row->slotId = seat;
            // Each fade part starts hidden, so a row that ends shown was faded in by the turn
            // start.
            GameObject* fade = GameObject::CreateUI(std::string(match_texts::kSlotFadeChild), object->transform());
            fade->AddComponent<CanvasGroup>()->SetAlpha(0.0f);
            row->marks = GameObject::CreateUI("Marks", object->transform());
            // The marks start switched off, so an active one was set by the controller.
            for (std::string_view mark : match_texts::kSlotMarkNames)
                GameObject::CreateUI(std::string(mark), row->marks->transform())->SetActive(false);
            slots->rows.push_back(row);
            // The row goes into both the list and the map by seat. Shown() walks the list, while a
            // lookup by seat needs the map.
            slots->rowsById[seat] = row;
        }
        controller->playerSlots = slots;
        return slots;
    }
    // Whether each row's fade part ended shown (alpha 1), in seat order.
    std::vector<bool> Shown(const PlayerSlotView& slots) {
        // Lets the fades finish before reading them. The 0.5 threshold then only separates shown
        // from hidden and does not depend on an exact end value.
        runtime->RunFor(0.2);
        std::vector<bool> shown;
        for (const auto& row : slots.rows)
            shown.push_back(row->transform()->Find(match_texts::kSlotFadeChild)->gameObject()->GetComponent<CanvasGroup>()->alpha() > 0.5f);
        return shown;
    }
    // The row and the mark are used unchecked, so the seat must be 1 to 3 and the slots must come
    // from MakeSlots().
    static bool Marked(const PlayerSlotView& slots, int seat, SlotMark mark) {
        return slots.FindRow(seat)->marks->transform()->Find(SlotMarkName(mark))->gameObject()->activeSelf();
    }
    // The smallest payload that names an acting player and the two texts. It has no second player
    // and no offset; tests that need those add them.
    static Json Turn(int number, int seat) {
        return Json{{std::string(texts::kTurnPlayerKey), {{"number", number}, {"name", "Ana"}, {"seat", seat}}},
                    {std::string(texts::kTurnPartKey), {{"first", "Pick"}, {"second", "a cell"}}}};
    }

    static constexpr int kLocal = 42;
    OnlineGameController* controller = nullptr;
    UiEffects* effects = nullptr;
};

TEST_F(ControllerTurnEffects, ATurnStartHidesTheActingSlotAndSetsItsValueForEitherPlayer) {
    ASSERT_NE(controller, nullptr);
    PlayerSlotView* slots = MakeSlots();
    // Each pass acts first on seat 2, then on seat 3. The second check therefore also proves that
    // slot 2 comes back, and the second pass that slot 3 does.
    for (int number : {kLocal, 7}) {
        controller->ApplyTurnStart(Turn(number, 2), false);
        EXPECT_EQ(Shown(*slots), (std::vector<bool>{true, false, true})) << number;
        EXPECT_TRUE(Marked(*slots, 2, SlotMark::Correct)) << number;
        controller->ApplyTurnStartAlt(Turn(number, 3), false);
        EXPECT_EQ(Shown(*slots), (std::vector<bool>{true, true, false})) << number;
    }
    EXPECT_FALSE(log.Contains(texts::kTurnNoPlayer));
}

// The acting player's number is its player id (compared with the local one); its seat is the kind that picks
// the banner's colour and the board children.
TEST_F(ControllerTurnEffects, AnotherPlayersTurnTakesItsKindFromItsSeatNotItsNumber) {
    ASSERT_NE(controller, nullptr);
    // The number 107 is no valid kind while seat 2 is, so mixing up the two would log the bad-kind
    // line for "107" or give the name the wrong colour.
    controller->ApplyTurnStart(Turn(107, 2), false);
    EXPECT_FALSE(log.Contains(FormatText(mossgrove::ui_texts::kGroupsBadKind, {"107"})));
    Transform* card = controller->turnBanner->transform()->Find(texts::kBannerPlayerCard);
    // A missing card gives a null name, which the assertion below reports instead of a crash.
    Transform* name = card ? card->Find(texts::kBannerPlayerName) : nullptr;
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->gameObject()->GetComponent<TextMeshProUGUI>()->color(),
              ThemeCatalog::GetColorByName(OnlineGameController::KindColourName(2)));
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front().text;
}

TEST_F(ControllerTurnEffects, TheShippedControllerHasTheBoardTheTurnsCellViewsFlyTo) {
    ASSERT_NE(controller, nullptr);
    Json payload = Turn(7, 2);
    // The second player is needed here because the call passes true, which makes a payload without
    // one end in a warning. The local player takes that part while player 7 acts.
    payload[std::string(texts::kTurnOtherKey)] = Json{{"number", kLocal}, {"name", "Bo"}, {"seat", 1}};
    controller->ApplyTurnStart(payload, true);
    EXPECT_FALSE(log.Contains(texts::kTurnNoBoard));
}

// The local player's turn start opens the board's cells for its pick, in the turn's form; another player's
// turn and the match's end close them.
TEST_F(ControllerTurnEffects, TheLocalTurnOpensTheBoardForAPickAndOtherTurnsCloseIt) {
    ASSERT_NE(controller, nullptr);
    controller->ApplyTurnStart(Turn(kLocal, 1), false);
    EXPECT_TRUE(OnlineGameController::IsLocalTurn);
    // The form depends on the method: ApplyTurnStart opens a cell pick and ApplyTurnStartAlt a
    // number pick.
    EXPECT_EQ(OnlineGameController::TurnKind, texts::kTurnKindCell);
    controller->ApplyTurnStart(Turn(7, 2), false);
    EXPECT_FALSE(OnlineGameController::IsLocalTurn);
    controller->ApplyTurnStartAlt(Turn(kLocal, 1), false);
    EXPECT_TRUE(OnlineGameController::IsLocalTurn);
    EXPECT_EQ(OnlineGameController::TurnKind, texts::kTurnKindNumber);
    // The turn is local at this point, so the false that follows comes from the match's end and
    // not from an earlier turn.
    controller->ApplyMatchEnd(Json::object());
    EXPECT_FALSE(OnlineGameController::IsLocalTurn);
}

TEST_F(ControllerTurnEffects, ATurnStartFliesEachCellViewToTheBoardCellOfItsKindAndOffset) {
    ASSERT_NE(controller, nullptr);
    GameObject* board = GameObject::CreateUI("Board");
    // Six cells give the target a known index, and the names follow the child order that
    // GetChild() uses.
    for (int i = 0; i < 6; ++i) GameObject::CreateUI("Cell" + std::to_string(i), board->transform());
    controller->boardContainer = board;
    GameObject* infoPanel = GameObject::CreateUI("Info");
    controller->infoPanel = infoPanel;
    GameObject* kind2 = GameObject::CreateUI("Kind2");
    GameObject* kind5 = GameObject::CreateUI("Kind5");
    // Views placed earlier would fly too, so the map holds just the two made here.
    effects->placedItems.clear();
    // The second number of the key is the view's kind. Kind 2 has a cell to fly to, while kind 5
    // is refused with a warning that names it.
    effects->placedItems[{1, 2}] = kind2;
    effects->placedItems[{2, 5}] = kind5;

    Json payload = Turn(kLocal, 1);
    payload[std::string(texts::kTurnOtherKey)] = Json{{"number", 7}, {"seat", 2}};
    payload[std::string(texts::kTurnOffsetKey)] = 2;
    controller->ApplyTurnStart(payload, true);
    // The flight has to be over, because the positions are compared for equality.
    runtime->RunFor(1.0);
    // kind 2 with offset 2: cell 2 + 6 - 4 = 4.
    EXPECT_EQ(kind2->transform()->position(), board->transform()->GetChild(4)->position());
    EXPECT_TRUE(log.Contains(FormatText(texts::kTurnBadKind, {"5"})));
    effects->placedItems.clear();
}

TEST_F(ControllerTurnEffects, ATurnStartWithoutItsPartsEndsWithOneWarning) {
    ASSERT_NE(controller, nullptr);
    struct Case {
        const char* name;
        Json payload;
        std::string_view line;
    };
    // The key stays and only its content goes, so this case covers missing texts inside a part
    // that is present.
    Json noText = Turn(kLocal, 1);
    noText[std::string(texts::kTurnPartKey)] = Json::object();
    Json noName = Turn(kLocal, 1);
    noName[std::string(texts::kTurnPlayerKey)].erase("name");
    // The no-name and no-text payloads lack the second player as well, yet one warning is
    // expected. The start must therefore stop at the first missing part, and the name and text are
    // checked before the second player. A player number of -1 counts as no player.
    const std::vector<Case> cases{
        {"no player", Json::object(), texts::kTurnNoPlayer},
        {"player -1", Turn(-1, 1), texts::kTurnNoPlayer},
        {"no name", noName, texts::kTurnNoName},
        {"no text", noText, texts::kTurnNoText},
        {"no second player", Turn(kLocal, 1), texts::kTurnNoOther},
    };
    for (const auto& c : cases) {
        log.Clear();
        controller->ApplyTurnStart(c.payload, true);
        EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u) << c.name;
        EXPECT_TRUE(log.Contains(c.line)) << c.name;
    }
}

TEST_F(ControllerTurnEffects, ATurnResultsPopupGoesToTheSlotChildHeldIntoRange) {
    ASSERT_NE(controller, nullptr);
    GameObject* infoPanel = GameObject::CreateUI("Info");
    // The popup's target is a child of this holder, looked up by name under the info panel. Its
    // three children have the indexes 0 to 2.
    GameObject* holder = GameObject::CreateUI(std::string(texts::kTurnSlotChildren), infoPanel->transform());
    for (int i = 0; i < 3; ++i) GameObject::CreateUI("Slot", holder->transform());
    controller->infoPanel = infoPanel;
    // Set to true so that the check after the loop proves that applying a result clears it.
    controller->leaveRequested = true;
    struct Case {
        int slot;
        std::string child;
    };
    // Slots count from 1 and children from 0, and the index is held to 0 to 2. Slot 3 gives child
    // 2, slot 12 would give 11 and is held to 2, and slot 0 would give -1 and is held to 0.
    for (const auto& [slot, child] : std::vector<Case>{{0, "0"}, {1, "0"}, {3, "2"}, {4, "2"}, {12, "2"}}) {
        log.Clear();
        controller->ApplyTurnResult(Json{{"slot", slot}, {"player", {{"number", kLocal}, {"name", "Ana"}, {"seat", 1}}}});
        EXPECT_TRUE(log.Contains(FormatText(texts::kTurnPopupAt, {child}))) << slot;
    }
    EXPECT_FALSE(controller->leaveRequested);

    log.Clear();
    // A slot of -1 passes without a warning even though the player is missing too. The count is
    // taken before the next two calls, which do warn: one for the absent slot, one for the absent
    // player.
    controller->ApplyTurnResult(Json{{"slot", -1}});
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 0u);
    controller->ApplyTurnResult(Json::object());
    controller->ApplyTurnResult(Json{{"slot", 2}});
    EXPECT_TRUE(log.Contains(texts::kTurnNoSlot));
    EXPECT_TRUE(log.Contains(texts::kTurnNoPlayer));
}

TEST_F(ControllerTurnEffects, AHelperUseClosesTheEndPanelsAndNeedsItsCellAndUser) {
    ASSERT_NE(controller, nullptr);
    GameObject* endGroup = GameObject::CreateUI("EndGroup");
    controller->endPanelGroup = endGroup;
    // The end panels close even for an empty payload, so that step comes before the payload is
    // checked.
    controller->ApplyHelperUse(Json::object());
    EXPECT_FALSE(endGroup->activeSelf());
    EXPECT_TRUE(log.Contains(texts::kHelperNoCell));
    controller->ApplyHelperUse(Json{{"cell", 3}});
    EXPECT_TRUE(log.Contains(texts::kHelperNoUser));
    // With cell and user both present the cell is looked up, and 999 has no entry. Each of the
    // three calls gets one step further than the one before.
    controller->ApplyHelperUse(Json{{"cell", 999}, {"user", kLocal}});
    EXPECT_TRUE(log.Contains(FormatText(texts::kHelperNoEntry, {"999"})));
}

TEST_F(ControllerTurnEffects, AMatchResultShowsTheRowImagesAndTheFirstModeNamesEachMissingPart) {
    ASSERT_NE(controller, nullptr);
    GameObject* row = GameObject::CreateUI("RowA");
    GameObject* image = GameObject::CreateUI(std::string(texts::kResultRowImage), row->transform());
    // Hidden at first, so that its being active afterwards is the work of the match result.
    image->SetActive(false);
    controller->resultRowA = row;
    // Three players without any fields are enough: absent details must not raise an error.
    controller->ApplyMatchResult(Json{{"result", Json::object()}, {"standings", {{"players", Json::array({Json::object(), Json::object(), Json::object()})}}}});
    EXPECT_TRUE(image->activeSelf());
    EXPECT_TRUE(log.Errors().empty());

    // Starts with every required part present as an empty object. Each pass then removes one, so
    // the single error must name exactly that part.
    Json whole;
    for (std::string_view part : texts::kResultMode1Parts) whole[std::string(part)] = Json::object();
    for (std::string_view part : texts::kResultMode1Parts) {
        log.Clear();
        Json payload = whole;
        payload.erase(std::string(part));
        controller->ApplyMatchResultMode1(payload);
        ASSERT_EQ(log.Errors().size(), 1u) << part;
        EXPECT_TRUE(log.Errors()[0].text.ends_with(FormatText(texts::kResultNoPart, {part})));
    }
    log.Clear();
    // The complete payload is the counter-check: empty parts are accepted, so the errors above
    // came from the missing ones.
    controller->ApplyMatchResultMode1(whole);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
