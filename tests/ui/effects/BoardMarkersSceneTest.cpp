// The marker animation, the reveal and the board clears on the shipped board tokens: the play kind texts the
// server sends drive both the animation and the reveal, and the two markers the animation shows are the two
// that the reveal and the clears hide again.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "online/controller/OnlineGameController.h"
#include "support/EntrySceneFixture.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

constexpr double kFrame = 0.02;
constexpr int kEntry = 5;     // a player id whose tier is 2, and the entry of the placed item
constexpr int kItemKind = 3;  // the placed item's kind number, the placing seat of the reveal

class BoardMarkersInTheEntryScene : public testing_support::EntrySceneFixture {
public:  // the case table calls the helpers through the fixture
    BoardMarkersInTheEntryScene() {
        effects = UiEffects::Instance();
        EXPECT_NE(effects, nullptr);
        if (!effects) return;
        effects->idTiers[kEntry] = 2;
        // The scene does not wire the reveal card yet: a card of the shared child names stands in, and the
        // controller's board is the shipped board, whose piece holder the reveal clears.
        OnlineGameController* controller = effects->onlineController.Get();
        EXPECT_NE(controller, nullptr);
        if (controller) controller->boardObject = effects->groupContainer->parent()->gameObject();
        effects->revealParent = GameObject::CreateUI("reveals");
        GameObject* card = GameObject::CreateUI("card");
        for (std::string_view picture : {texts::kRevealPictureChild, texts::kRevealPlacedPictureChild})
            GameObject::CreateUI(std::string(picture), card->transform())->AddComponent<Image>();
        for (std::string_view part : {texts::kRevealPartXChild, texts::kRevealPartYChild})
            GameObject::CreateUI(std::string(part), card->transform())->SetActive(false);
        card->SetActive(false);
        effects->revealTemplate = card;
    }

    // A placed item shaped like the shipped tokens: their markers and bursts.
    GameObject* PlaceItem() {
        GameObject* item =
            Instantiate(effects->tierObject3.Get(), effects->tierObject3->transform()->parent());
        effects->placedItems[{kEntry, kItemKind}] = item;
        return item;
    }
    static bool Lit(GameObject* target, std::string_view marker) {
        return target->transform()->Find(marker)->gameObject()->activeSelf();
    }
    static bool AnyLit(GameObject* target) {
        return Lit(target, texts::kTrackedMarkerChild) || Lit(target, texts::kChildMarkerChild);
    }
    void Animate(int kindNumber, std::string_view kind) {
        effects->StartCoroutine(effects->CreateSoundSequenceRoutine(kindNumber, kEntry, std::string(kind)));
        runtime->RunFor(1.0, kFrame);
    }
    // A play of the given kind: seat A with play B's other seat as its optional seat (not its own result),
    // play C naming the same seat, so the shared branches run.
    void Reveal(std::string_view kind, int seatA, int seatB, int otherSeat) {
        Json play = {{"seat", seatA}, {"level", 3}, {"optionalSeat", otherSeat}, {"detail", {{"value", 1}}}};
        Json data = {{std::string(texts::kRevealKindKey), kind},
                     {std::string(texts::kRevealFlagKey), true},
                     {std::string(texts::kRevealPlayAKey), play},
                     {std::string(texts::kRevealPlayBKey), {{"seat", seatB}, {"otherSeat", otherSeat}}},
                     {std::string(texts::kRevealPlayCKey), {{"optionalSeat", otherSeat}}}};
        Coroutine running = effects->StartCoroutine(effects->CreateRevealSequenceRoutine(std::move(data)));
        runtime->RunFor(3.0, kFrame);
        EXPECT_FALSE(running.IsRunning());
    }
    GameObject* Token(int tier) const { return effects->TierObject(tier); }

    UiEffects* effects = nullptr;
};

TEST_F(BoardMarkersInTheEntryScene, TheAnimationLightsBothShippedMarkersAndTheRevealOrTheClearsHideThem) {
    ASSERT_NE(effects, nullptr);
    struct Case {
        const char* name;
        void (*clear)(BoardMarkersInTheEntryScene&);
    };
    const Case cases[] = {
        // Seats 1 and 3 leave seat 2 out: the reveal hides the markers of token 2.
        {"reveal of the seat left out",
         [](BoardMarkersInTheEntryScene& t) { t.Reveal(texts::kPlayKindOther, 1, 3, 2); }},
        {"board clears",
         [](BoardMarkersInTheEntryScene& t) {
             t.effects->ClearTrackedMarkers();
             t.effects->HideChildMarkers();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animate(0, texts::kPlayKindOwn);
        EXPECT_TRUE(Lit(Token(2), texts::kTrackedMarkerChild));
        EXPECT_TRUE(Lit(Token(2), texts::kChildMarkerChild));
        c.clear(*this);
        for (int tier = 1; tier <= 3; ++tier) EXPECT_FALSE(AnyLit(Token(tier))) << tier;
    }
}

TEST_F(BoardMarkersInTheEntryScene, EachServerPlayKindDrivesTheAnimationAndTheReveal) {
    ASSERT_NE(effects, nullptr);
    GameObject* item = PlaceItem();
    struct Case {
        std::string_view kind;
        GameObject* target;       // what the animation marks
        bool revealHidesMarkers;  // the shared result leaves the tier's markers; the placed item's go
        std::string_view picture;
    };
    const Case cases[] = {
        {texts::kPlayKindOwn, Token(2), false, texts::kRevealPictureChild},
        {texts::kPlayKindPlaced, item, true, texts::kRevealPlacedPictureChild},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind));
        Animate(kItemKind, c.kind);
        EXPECT_TRUE(Lit(c.target, texts::kTrackedMarkerChild));
        EXPECT_TRUE(Lit(c.target, texts::kChildMarkerChild));

        Reveal(c.kind, kItemKind, 1, kEntry);
        ASSERT_TRUE(effects->revealInstance);
        EXPECT_TRUE(effects->revealInstance->transform()->Find(c.picture)->gameObject()->activeSelf());
        EXPECT_EQ(AnyLit(c.target), !c.revealHidesMarkers);
    }
}

}  // namespace
