// The reveal sequence of one play, stepped on the manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Image.h"
#include "online/controller/OnlineGameController.h"
#include "support/EngineTest.h"
#include "ui/sprites/SpriteSequencePlayer.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// Runs the reveal routine of UiEffects in a small hand-built scene and checks what the scene looks
// like while it runs and after it ends. The fixture wires effects, controller, board, anchors,
// card template and sprites together, and a test hands in a JSON payload made by Payload. RunToEnd
// then steps the clock in 10 ms frames and notes on the way which anchors held an effect. The
// tests read the result back through the card under revealParent, the captured log and the
// controller's result object. Cases in a loop share one scene, so state that a previous case
// changed has to be put back or allowed for.
constexpr double kFrame = 0.01;

// Without a parent the object becomes a root. The active flag matters to the tests: objects that a
// reveal should hide start shown, and template parts that it should show start hidden.
GameObject* Made(std::string_view name, GameObject* parent, bool active = true) {
    GameObject* object = GameObject::CreateUI(std::string(name), parent ? parent->transform() : nullptr);
    object->SetActive(active);
    return object;
}

Sprite* NewSprite() {
    return Sprite::Create(Object::Create<Texture2D>(1, 1), Rect(0, 0, 1, 1), {0.5f, 0.5f});
}

// A play payload: kind, then plays A, B and C as JSON objects (empty text leaves one out).
Json Payload(std::string_view kind, std::string a, std::string b, std::string c, bool flag = true) {
    // An empty kind leaves the kind key out altogether, which is how a test asks for a payload
    // without one. The flag is written in every payload, true unless the caller says otherwise.
    Json data = Json::object();
    if (!kind.empty()) data[std::string(texts::kRevealKindKey)] = kind;
    data[std::string(texts::kRevealFlagKey)] = flag;
    if (!a.empty()) data[std::string(texts::kRevealPlayAKey)] = Parse(a);
    if (!b.empty()) data[std::string(texts::kRevealPlayBKey)] = Parse(b);
    if (!c.empty()) data[std::string(texts::kRevealPlayCKey)] = Parse(c);
    return data;
}

// Holds one complete scene in which a reveal can run without errors. A test then takes away or
// replaces the one thing it is about.
class RevealSequence : public testing_support::EngineTest {
protected:
    RevealSequence() {
        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
        controller = GameObject::Create("controller")->AddComponent<OnlineGameController>();
        effects->onlineController = controller;
        // Starts active on purpose: ResetRan takes its being inactive as the sign that the reset
        // happened.
        controller->resultObject = Made("result", nullptr);
        GameObject* board = Made("board", nullptr);
        GameObject* holder = Made(texts::kBoardHolderChild, board);
        Made("piece1", holder);
        Made("piece2", holder);
        controller->boardObject = board;
        controller->centerAnchor = Made("center", nullptr);
        effects->revealParent = Made("reveals", nullptr);
        // Starts shown, so finding it inactive afterwards proves that the sequence hid it.
        effects->revealHideOnStart = Made("waiting", nullptr);
        effects->revealTemplate = BuildTemplate(true);
        effects->centerEffectPrefab = EffectPrefab("CenterBurst");
        effects->anchorEffectPrefab = EffectPrefab("AnchorBurst");
        effects->effectAnchor1 = Made("anchor1", nullptr);
        effects->effectAnchor2 = Made("anchor2", nullptr);
        effects->effectAnchor3 = Made("anchor3", nullptr);
        GameObject* tier3 = Made("tier3", nullptr);
        Made(texts::kTrackedMarkerChild, tier3);
        Made(texts::kChildMarkerChild, tier3);
        effects->tierObject3 = tier3;
        // These paths match the payloads used below: seat 1, other seat 3, and detail value 9 for
        // seat 2. A test that expects a different picture needs its path registered here too.
        for (std::string path :
             {FormatText(texts::kSeatSpritePath, {"1"}), FormatText(texts::kOtherSeatSpritePath, {"3"}),
              FormatText(texts::kDetailSpritePath, {"9", "2"})}) {
            auto sprite =
                Sprite::CreateOwned(Object::Create<Texture2D>(1, 1), Rect(0, 0, 1, 1), {0.5f, 0.5f});
            // The raw pointer has to be taken before the move on the next line empties the owner.
            // Tests compare against it to tell which of the three sprites a card shows.
            sprites[path] = sprite.get();
            Resources::Add(path, std::move(sprite));
        }
    }
    // Every part starts inactive, so a part that is active on the card later was switched on by
    // the sequence. With withPicture false both picture children are left out, which gives the
    // broken template of the last test.
    static GameObject* BuildTemplate(bool withPicture) {
        GameObject* card = Made("RevealCard", nullptr, false);
        GameObject* levels = Made(texts::kRevealLevelsChild, card, false);
        // Gives L0, L1 and L2 below the levels child, the names that the level paths in the tests
        // are built from.
        for (int i = 0; i < 3; ++i) Made("L" + std::to_string(i), levels, false);
        for (std::string_view part : texts::kRevealPartChildren) Made(part, card, false);
        Made(texts::kRevealPartXChild, card, false);
        Made(texts::kRevealPartYChild, card, false);
        if (withPicture) {
            Made(texts::kRevealPictureChild, card, false)->AddComponent<Image>();
            Made(texts::kRevealPlacedPictureChild, card, false)->AddComponent<Image>();
        }
        return card;
    }
    // Two frames of 0.1 s: each effect lasts 0.2 s.
    static GameObject* EffectPrefab(std::string_view name) {
        GameObject* prefab = Made(name, nullptr);
        prefab->AddComponent<Image>();
        auto* player = prefab->AddComponent<SpriteSequencePlayer>();
        player->frameTime = 0.1f;
        player->frames = {NewSprite(), NewSprite()};
        return prefab;
    }
    // Runs the sequence to its end; returns how long it ran.
    double RunToEnd(Json payload) {
        // The time is measured on the engine clock, not the wall clock, so the result is exact to
        // about a frame. It includes the opening wait: a payload that is turned down still returns
        // about 1.0.
        const double start = Time::timeAsDouble;
        Coroutine running = effects->StartCoroutine(effects->CreateRevealSequenceRoutine(std::move(payload)));
        // The limit of 10 simulated seconds keeps a routine that does not finish from hanging the
        // test; the expectation after the loop then reports it.
        while (running.IsRunning() && Time::timeAsDouble - start < 10) {
            Step(kFrame);
            // Has to look after every frame, because an effect copy is gone again by the end of
            // the run and a single look there would find nothing.
            WatchAnchors();
        }
        EXPECT_FALSE(running.IsRunning());
        return Time::timeAsDouble - start;
    }
    // Which anchor effects have played (an effect copy was seen under the anchor).
    void WatchAnchors() {
        // The flags are set here but not cleared, so a test that runs several cases must clear
        // them between runs.
        const Ref<GameObject>* anchors[3] = {&effects->effectAnchor1, &effects->effectAnchor2,
                                             &effects->effectAnchor3};
        for (int i = 0; i < 3; ++i)
            if ((*anchors[i])->transform()->childCount()) anchorPlayed[i] = true;
    }
    // Gives the first card under the parent, or null when there is none. Tests check the number of
    // children separately, since a second card would go unnoticed here.
    GameObject* Card() const {
        Transform* parent = effects->revealParent->transform();
        return parent->childCount() ? parent->GetChild(0)->gameObject() : nullptr;
    }
    // Needs an existing card and an existing path. It takes a path because the level entries sit
    // one step below the card, and it reads the part's own flag, not whether its parents are
    // shown.
    bool Shown(std::string_view path) const {
        return Card()->transform()->FindPath(path)->gameObject()->activeSelf();
    }
    Sprite* PictureSprite(std::string_view child) const {
        return Card()->transform()->Find(child)->gameObject()->GetComponent<Image>()->sprite();
    }
    // Tells something only if the result object was active before the run, so a loop over cases
    // must switch it on again first.
    bool ResetRan() const { return !controller->resultObject->activeSelf(); }

    UiEffects* effects = nullptr;
    OnlineGameController* controller = nullptr;
    std::map<std::string, Sprite*> sprites;
    bool anchorPlayed[3] = {false, false, false};
};

// Each payload lacks or spoils one thing. The run must then end after its opening wait with no
// card made and the result object untouched, whether the end is logged or quiet.
TEST_F(RevealSequence, APayloadWithoutWhatItNeedsEndsBeforeAnythingChanges) {
    const std::string a = R"({"seat": 1, "level": 1, "optionalSeat": 2})";
    const std::string b = R"({"seat": 2, "otherSeat": 3})";
    struct Case {
        const char* name;
        Json payload;
        std::string line;  // the one log line, empty for a quiet end
    };
    // A missing play A or a play B with a text as its seat is named in the log line, while a
    // missing play C, a flag that is off and an unrelated seat end quietly. A payload that is an
    // array gets the same line as one without a kind.
    const std::vector<Case> cases = {
        {"no kind", Payload("", a, b, a), std::string(texts::kRevealNoKind)},
        {"no play A", Payload(texts::kPlayKindOwn, "", b, a),
         FormatText(texts::kRevealBadPlay, {texts::kRevealPlayAKey})},
        {"bad play B", Payload(texts::kPlayKindOwn, a, R"({"otherSeat": "x"})", a),
         FormatText(texts::kRevealBadPlay, {texts::kRevealPlayBKey})},
        {"optional seat 0", Payload(texts::kPlayKindOwn, R"({"seat": 1, "optionalSeat": 0})", b, a),
         std::string(texts::kRevealNoSeat)},
        {"no play C", Payload(texts::kPlayKindOwn, a, b, ""), ""},
        {"flag off", Payload(texts::kPlayKindOwn, a, b, a, false), ""},
        {"other kind for another seat", Payload(texts::kPlayKindOther, a, b, a), ""},
        {"not an object", Json::array({1, 2}), std::string(texts::kRevealNoKind)},
    };
    runtime->RunFor(kFrame, kFrame);  // past the controller's start step and its line
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing per case makes the entry count below belong to this payload alone.
        log.Clear();
        const double ran = RunToEnd(c.payload);
        // Even a payload that is turned down takes the full opening second, 100 frames of 0.01 s,
        // with two frames of tolerance.
        EXPECT_NEAR(ran, 1.0, 2 * kFrame);
        EXPECT_FALSE(ResetRan());
        EXPECT_FALSE(Card());
        // Counts entries of any severity, so a quiet end must not leave even an informational
        // line.
        EXPECT_EQ(log.Entries().size(), c.line.empty() ? 0u : 1u);
        if (!c.line.empty()) {
            EXPECT_TRUE(log.Contains(c.line));
        }
    }
}

// Play A's level selects what the card shows. Level 1 shows three level entries and anchor 3,
// level 2 shows two and anchor 2, level 3 shows one and anchor 1; both numbers are 4 minus the
// level. Level 2 also runs two seconds longer than the others.
TEST_F(RevealSequence, TheOwnResultShowsTheLevelThenItsAnchorEffect) {
    struct Case {
        int level;
        std::vector<std::string> shown;
        int anchor;   // 1 to 3
        double ends;  // seconds after the start
    };
    // The prefix gets a digit appended, so levels + "0" is the path of L0 under the levels child,
    // as Shown expects it.
    const std::string low(texts::kRevealPartChildren[0]), middle(texts::kRevealPartChildren[1]),
        high(texts::kRevealPartChildren[2]), levels = std::string(texts::kRevealLevelsChild) + "/L";
    const std::vector<Case> cases = {
        {1, {levels + "0", levels + "1", levels + "2", middle, high}, 3, 1.7},
        {2, {levels + "0", levels + "1", middle}, 2, 3.7},
        {3, {levels + "0", low}, 1, 1.7},
    };
    const std::vector<std::string> checked = {levels + "0", levels + "1", levels + "2", low, middle, high};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Together with the next line this undoes the previous case; otherwise its anchor flags
        // and its hidden result object would count for this one.
        std::fill(std::begin(anchorPlayed), std::end(anchorPlayed), false);
        controller->resultObject->SetActive(true);
        // The optional seat is 2 while play B names other seat 3. The shared case in the next test
        // uses 3 for both and gets a different branch.
        const std::string a = R"({"seat": 1, "optionalSeat": 2, "level": )" + std::to_string(c.level) + "}";
        const double ran = RunToEnd(Payload(texts::kPlayKindOwn, a, R"({"otherSeat": 3})", a));
        EXPECT_NEAR(ran, c.ends, 0.05);
        EXPECT_TRUE(ResetRan());
        EXPECT_FALSE(effects->revealHideOnStart->activeSelf());
        ASSERT_TRUE(Card());
        // The card in the scene and the one the service remembers must be the same object, since
        // later reveals work from revealInstance.
        EXPECT_EQ(Card(), effects->revealInstance.Get());
        EXPECT_EQ(PictureSprite(texts::kRevealPictureChild),
                  sprites.at(FormatText(texts::kSeatSpritePath, {"1"})));
        // Compares both ways: a listed part must be shown and an unlisted one must stay hidden, so
        // a part switched on by mistake fails too.
        for (const std::string& path : checked)
            EXPECT_EQ(Shown(path), std::find(c.shown.begin(), c.shown.end(), path) != c.shown.end()) << path;
        // With anchor 3 expected, the flag at index 2 must be true and the ones at 0 and 1 false.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(anchorPlayed[i], i + 1 == c.anchor) << i;
        EXPECT_EQ(controller->centerAnchor->transform()->childCount(), 0);  // the effects are gone
        EXPECT_EQ(effects->revealParent->transform()->childCount(), 1);     // one card, never a pile
        // Child 0 of the board is the holder, and its pieces must have been hidden.
        for (Transform* piece : controller->boardObject->transform()->GetChild(0)->children())
            EXPECT_FALSE(piece->gameObject()->activeSelf());
        Step(kFrame);
    }
    EXPECT_TRUE(log.Errors().empty());
}

// In these branches the card opens parts X and Y and closes them again by itself. The test
// therefore has to catch the card while it is open and look a second time after the routine has
// ended.
TEST_F(RevealSequence, TheSharedOtherSeatAndPlacedBranchesShowThenCloseTheirCard) {
    GameObject* placed = Made("placed", nullptr);
    Made(texts::kTrackedMarkerChild, placed);
    Made(texts::kChildMarkerChild, placed);
    // The key is the play's optional seat followed by its seat, here 3 and 2 as in the placed case
    // below. The last test plays seat 1 with optional seat 3, and the log then names 3 and 1 as
    // not found.
    effects->placedItems[{3, 2}] = placed;
    struct Case {
        const char* name;
        std::string_view kind;
        std::string a;
        std::string picture;
        std::string sprite;
        // The object whose two markers must be hidden once the card is open, or null where the
        // branch has none to check.
        GameObject* markersHidden;
    };
    const std::vector<Case> cases = {
        {"shared", texts::kPlayKindOwn, R"({"seat": 1, "optionalSeat": 3, "level": 2})",
         std::string(texts::kRevealPictureChild), FormatText(texts::kSeatSpritePath, {"1"}), nullptr},
        {"other seat", texts::kPlayKindOther, R"({"seat": 1, "optionalSeat": 3})",
         std::string(texts::kRevealPictureChild), FormatText(texts::kOtherSeatSpritePath, {"3"}),
         effects->tierObject3.Get()},
        {"placed", texts::kPlayKindPlaced, R"({"seat": 2, "optionalSeat": 3, "detail": {"value": 9}})",
         std::string(texts::kRevealPlacedPictureChild), FormatText(texts::kDetailSpritePath, {"9", "2"}),
         placed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double start = Time::timeAsDouble;
        // The card of the previous case is still there, so the wait below looks for a different
        // instance and not just for any card.
        const GameObject* before = effects->revealInstance.Get();
        Coroutine running = effects->StartCoroutine(effects->CreateRevealSequenceRoutine(
            Payload(c.kind, c.a, R"({"seat": 2, "otherSeat": 3})", R"({"optionalSeat": 3})")));
        runtime->RunUntil([&] { return effects->revealInstance && effects->revealInstance.Get() != before; },
                          5, kFrame);
        ASSERT_TRUE(Card());
        // The card opens 1.3 s after the start in all three branches, give or take two frames.
        EXPECT_NEAR(Time::timeAsDouble - start, 1.3, 2 * kFrame);
        EXPECT_TRUE(Shown(texts::kRevealPartXChild));
        EXPECT_TRUE(Shown(texts::kRevealPartYChild));
        EXPECT_EQ(PictureSprite(c.picture), sprites.at(c.sprite));
        if (c.markersHidden) {
            EXPECT_FALSE(
                c.markersHidden->transform()->Find(texts::kTrackedMarkerChild)->gameObject()->activeSelf());
            EXPECT_FALSE(
                c.markersHidden->transform()->Find(texts::kChildMarkerChild)->gameObject()->activeSelf());
        }
        // Takes the clock to about 1.55 s. By then the routine is over and parts X and Y are
        // closed, though the card object itself stays under its parent.
        runtime->RunFor(0.25, kFrame);
        EXPECT_FALSE(running.IsRunning());
        EXPECT_FALSE(Shown(texts::kRevealPartXChild));
        EXPECT_FALSE(Shown(texts::kRevealPartYChild));
        runtime->RunFor(0.1, kFrame);  // the centre effect ends on its own
        EXPECT_EQ(controller->centerAnchor->transform()->childCount(), 0);
        EXPECT_EQ(effects->revealParent->transform()->childCount(), 1);
    }
    EXPECT_TRUE(log.Errors().empty());
}

// Three runs of one payload show how far a failure reaches: a missing placed item still gives a
// card, a template without pictures leaves none, and a board without its holder ends the run with
// its own error.
TEST_F(RevealSequence, AMissingPlacedItemOnlyLogsAndABadCardOrBoardEndsWithOneError) {
    const Json placedPlay =
        Payload(texts::kPlayKindPlaced, R"({"seat": 1, "optionalSeat": 3, "detail": {"value": 9}})",
                R"({"otherSeat": 3})", R"({"optionalSeat": 3})");
    // No placed item is registered in this test, so the lookup for optional seat 3 and seat 1
    // fails. That costs one error, but the card is still made and closed.
    RunToEnd(placedPlay);
    EXPECT_TRUE(log.Contains(FormatText(texts::kRevealNoPlaced, {"3", "1"})));
    EXPECT_EQ(log.Errors().size(), 1u);
    ASSERT_TRUE(Card());
    EXPECT_FALSE(Shown(texts::kRevealPartXChild));

    // A template without a picture: the card of the last reveal and the new one are both gone.
    log.Clear();
    effects->revealTemplate = BuildTemplate(false);
    RunToEnd(placedPlay);
    EXPECT_TRUE(log.Contains(texts::kRevealNoPicture));
    EXPECT_EQ(log.Errors().size(), 1u);
    // One frame lets the removal of the cards take effect before the children are counted.
    Step(kFrame);
    EXPECT_EQ(effects->revealParent->transform()->childCount(), 0);
    EXPECT_FALSE(effects->revealInstance);

    log.Clear();
    // Destroyed at once, so that the holder is already gone when the next run starts. The template
    // still has no pictures, so the single error below also shows that the missing holder stops
    // the run before the card is dressed.
    Object::DestroyImmediate(controller->boardObject->transform()->GetChild(0)->gameObject());
    RunToEnd(placedPlay);
    EXPECT_TRUE(log.Contains(texts::kRevealNoHolder));
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
