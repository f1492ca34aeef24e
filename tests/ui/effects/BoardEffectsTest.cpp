/*
 * Runs the board's visual effects against a board built in code, then once against the real scene.
 * The Board fixture wires a catalog, entry slots, tier objects, a presenter and a sound manager
 * into UiEffects; a test calls one effect, moves the clock to chosen moments and reads positions,
 * alphas, fills, played cues and log entries. Missing parts are produced by clearing references or
 * destroying children, and the log then tells how far the effect got. The sound log, the message
 * log and the static seat map are shared, so the fixture clears them around each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/CoreTexts.h"
#include "core/LoadingOverlay.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioPlayLog.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/serial/AssetProject.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/controller/OnlineGameController.h"
#include "online/OnlineTexts.h"
#include "online/PopupPresenter.h"
#include "support/EngineTest.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// Seconds per frame. Checks at a phase's end often add one frame, so that the step which finishes
// the phase has certainly run.
constexpr double kFrame = 0.01;

// Returns null when the child is missing. Most callers use the result at once, so they must ask
// for a child that the fixture has made.
GameObject* Child(GameObject* parent, std::string_view name) {
    Transform* found = parent->transform()->Find(name);
    return found ? found->gameObject() : nullptr;
}

GameObject* AddChild(GameObject* parent, std::string_view name, bool active = true) {
    GameObject* child = GameObject::CreateUI(std::string(name), parent->transform());
    child->SetActive(active);
    return child;
}

// A badge with a canvas group and a count text, hidden.
GameObject* AddBadge(GameObject* parent) {
    // Starts inactive and with alpha 0, so a badge that is active or opaque later was shown by the
    // effect under test.
    GameObject* badge = AddChild(parent, texts::kBadgeChild, false);
    badge->AddComponent<CanvasGroup>()->SetAlpha(0);
    AddChild(badge, texts::kBadgeCountChild)->AddComponent<TextMeshProUGUI>();
    return badge;
}

// The board as the game scene has it: the catalog's fifteen cells (each with a filled highlight), their
// tiers' tracks and cards, the entry slots with the entry label, three tier objects with markers, badges and
// count parts, and the sound manager with the board's cues.
class Board : public testing_support::EngineTest {
protected:
    Board() {
        GameObject* sound = GameObject::Create("sound");
        // The object stays inactive while the entries are added, so the manager first wakes with
        // its cues in place.
        sound->SetActive(false);
        auto* manager = sound->AddComponent<AudioManager>();
        for (SoundId cue : {4, 14, 52})
            manager->entries.push_back({cue, Object::Create<AudioClip>("cue-" + std::to_string(cue), 1.0f)});
        sound->SetActive(true);

        GameObject* host = GameObject::Create("catalog");
        // Inactive for the same reason as the sound object: only cellObjects is filled here, while
        // the tests use catalog->entries, which the catalog makes for itself.
        host->SetActive(false);
        catalog = host->AddComponent<ThemeCatalog>();
        for (int n = 1; n <= 15; ++n) {
            GameObject* cell = GameObject::CreateUI("cell " + std::to_string(n));
            // Each cell gets its own place, cell 9 at (90, 5, 0), so a landing on the wrong cell
            // would be noticed.
            cell->rectTransform()->SetPosition({n * 10.0f, 5, 0});
            auto* fill = AddChild(cell, texts::kEntryHighlightChild, false)->AddComponent<Image>();
            fill->SetType(Image::Type::Filled);
            // Empty at first; a full highlight is therefore the work of the effect.
            fill->SetFillAmount(0);
            catalog->cellObjects.push_back(cell);
        }
        for (int tier = 1; tier <= 3; ++tier) {
            // Tiers differ in height and the points of a track in x. Tier 2 has its start at (0,
            // 200), its end at (200, 200), its final place at (500, 200) and its reference at
            // (-50, 200), so a position tells which anchor was used.
            const float y = tier * 100.0f;
            auto anchor = [y](float x) {
                auto* rect = GameObject::CreateUI("anchor")->rectTransform();
                rect->SetAnchoredPosition({x, y});
                return rect;
            };
            catalog->trackStartAnchors.push_back(anchor(0));
            catalog->trackEndAnchors.push_back(anchor(200));
            catalog->trackFinalAnchors.push_back(anchor(500));
            auto* reference = GameObject::CreateUI("reference")->rectTransform();
            reference->SetAnchoredPosition({-50, y});
            // The slight tilt shows whether a card takes over the rotation of its reference as
            // well as its position.
            reference->SetLocalEulerAngles({0, 0, 10});
            catalog->tierReferenceTransforms.push_back(reference);
            GameObject* card = GameObject::CreateUI("card " + std::to_string(tier));
            card->SetActive(false);
            AddChild(card, texts::kCardPictureChild)->AddComponent<Image>();
            AddChild(card, texts::kCardFaceChild, false);
            catalog->tierCards.push_back(card);
        }
        host->SetActive(true);

        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
        entries = GameObject::CreateUI("entries");
        // The slots are added in order, so slot n is child n - 1 of the container; Slot() depends
        // on that.
        for (int n = 1; n <= 15; ++n) {
            GameObject* slot = AddChild(entries, "slot " + std::to_string(n));
            slot->AddComponent<CanvasGroup>();
            // Gives HideEntryChildren something to hide below each slot.
            AddChild(slot, "ring");
        }
        // Added after the fifteen slots, as an earlier place among the children would shift their
        // indexes.
        AddChild(entries, texts::kEntryLabelChild)->AddComponent<Image>();
        effects->entryContainer = entries;

        presenter = GameObject::Create("presenter")->AddComponent<PopupPresenter>();
        effects->popupPresenter = presenter;
        for (int tier = 1; tier <= 3; ++tier) {
            GameObject* object = GameObject::CreateUI("tier object " + std::to_string(tier));
            AddChild(object, texts::kTrackedMarkerChild);
            AddChild(object, texts::kChildMarkerChild);
            AddBadge(object);
            GameObject* marks = AddChild(object, online_texts::kPartsMarkerContainer);
            AddChild(marks, "mark 1");
            AddChild(marks, "mark 2");
            for (std::string_view part :
                 {online_texts::kPartsPair, online_texts::kPartsSingleA, online_texts::kPartsSingleB,
                  online_texts::kPartsFlag1, online_texts::kPartsFlag2})
                AddChild(object, part);
            (tier == 1   ? effects->tierObject1
             : tier == 2 ? effects->tierObject2
                         : effects->tierObject3) = object;
        }
        // The new components get one frame to start. Both logs are cleared after it, so a test
        // sees only what its own calls cause.
        Step();
        AudioPlayLog::Clear();
        log.Clear();
    }
    // seatObjects is static, and an entry left there would point into a board that no longer
    // exists for the next test.
    ~Board() override { OnlineGameController::seatObjects.clear(); }

    // Sets the zero point for RunTo. It is called just before the effect, so the times in a test
    // count from the start of that effect.
    void Mark() { mark_ = Time::unscaledTimeAsDouble; }
    // Steps until the given time since the mark, not for that long: RunTo(0.25) after RunTo(0.1)
    // adds 0.15 s. The small tolerance keeps rounding in the summed frame times from costing an
    // extra frame.
    void RunTo(double seconds) {
        while (Time::unscaledTimeAsDouble - mark_ < seconds - 1e-6) Step(kFrame);
    }

    // Entry numbers start at 1 and the vector at 0. Highlight, Slot, Card and Reference shift
    // their number in the same way.
    GameObject* Cell(int n) const { return catalog->cellObjects[std::size_t(n - 1)].Get(); }
    Image* Highlight(int n) const {
        return Child(Cell(n), texts::kEntryHighlightChild)->GetComponent<Image>();
    }
    CanvasGroup* Slot(int n) const {
        return entries->transform()->GetChild(n - 1)->GetComponent<CanvasGroup>();
    }
    GameObject* Card(int tier) const { return catalog->tierCards[std::size_t(tier - 1)].Get(); }
    RectTransform* Reference(int tier) const {
        return catalog->tierReferenceTransforms[std::size_t(tier - 1)].Get();
    }
    // An item to reveal: a badge, a canvas of its own and a rect.
    GameObject* Item(const std::string& name) {
        // The canvas is there because a reveal takes it off the item; the two markers serve the
        // tests that hide them.
        GameObject* item = GameObject::CreateUI(name);
        AddBadge(item);
        item->AddComponent<Canvas>();
        AddChild(item, texts::kTrackedMarkerChild);
        AddChild(item, texts::kChildMarkerChild);
        return item;
    }

    ThemeCatalog* catalog = nullptr;
    UiEffects* effects = nullptr;
    GameObject* entries = nullptr;
    PopupPresenter* presenter = nullptr;
    double mark_ = 0;
};

// ---- Highlight ----

TEST_F(Board, AHighlightHidesTheSlotAndFillsTheMarkerInTheKindsSecondaryColour) {
    Mark();
    // With both flags set the fill runs over the given 0.5 s. With both false, as in the next
    // test, it is full as soon as the call returns.
    effects->HighlightEntry(7, core_texts::kKindName2, 0.5f, true, true);
    EXPECT_FLOAT_EQ(Slot(7)->alpha(), 0);
    EXPECT_FLOAT_EQ(Slot(6)->alpha(), 1);
    EXPECT_TRUE(Child(Cell(7), texts::kEntryHighlightChild)->activeSelf());
    EXPECT_EQ(Highlight(7)->color(), ThemeCatalog::GetSecondaryColorByName(core_texts::kKindName2));
    EXPECT_EQ(AudioPlayLog::Summary(), std::vector<std::string>{"Play cue-4"});
    RunTo(0.25);
    // Half the time has passed and the fill is already beyond half, so it moves faster at the
    // start than a linear one would.
    EXPECT_GT(Highlight(7)->fillAmount(), 0.5f);
    RunTo(0.51);
    EXPECT_FLOAT_EQ(Highlight(7)->fillAmount(), 1);
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

TEST_F(Board, AHighlightStopsWhereItsPartsAreMissing) {
    // The catalog has fifteen cells, so 16 is the first number without an entry.
    effects->HighlightEntry(16, "moss", 0.5f, false, false);
    EXPECT_TRUE(log.Contains(FormatText(texts::kBoardNoEntry, {"16"})));

    // A cell without a rect transform: nothing, and nothing logged.
    catalog->entries[2].target = GameObject::Create("plain cell");
    log.Clear();
    effects->HighlightEntry(3, "moss", 0.5f, false, false);
    EXPECT_TRUE(log.Entries().empty());
    // The slot is still visible, so the cell's rect transform is checked before anything is
    // hidden.
    EXPECT_FLOAT_EQ(Slot(3)->alpha(), 1);

    // A slot without a canvas group warns and goes on.
    Object::DestroyImmediate(Slot(4));
    // Slot(4) returns the canvas group, so only that component was destroyed and the slot object
    // itself is still in place.
    effects->HighlightEntry(4, "moss", 0.5f, false, false);
    EXPECT_TRUE(log.Contains(FormatText(texts::kBoardSlotNoGroup, {"4"})));
    EXPECT_FLOAT_EQ(Highlight(4)->fillAmount(), 1);

    // No highlight child: the slot is hidden and the rest is skipped quietly.
    Object::DestroyImmediate(Child(Cell(5), texts::kEntryHighlightChild));
    log.Clear();
    effects->HighlightEntry(5, "moss", 0.5f, false, false);
    // Hiding the slot comes before the search for the highlight child, hence alpha 0 although
    // nothing can be filled.
    EXPECT_FLOAT_EQ(Slot(5)->alpha(), 0);
    EXPECT_TRUE(log.Entries().empty());

    effects->entryContainer = nullptr;
    effects->HighlightEntry(6, "moss", 0.5f, false, false);
    EXPECT_TRUE(log.Contains(texts::kBoardNoEntryContainer));
    // A missing container ends the call before the highlight is switched on, even though cell 6
    // has everything it needs.
    EXPECT_FALSE(Child(Cell(6), texts::kEntryHighlightChild)->activeSelf());
}

// ---- Deal and flip ----

struct DealCase {
    float progress;
    Vector2 expected;
};

// Runs on the full board fixture, with the progress and the place where the card should end as
// parameters.
class Deal : public Board, public ::testing::WithParamInterface<DealCase> {};

TEST_P(Deal, TheCardGoesAlongItsTrackThenFlips) {
    const auto [progress, expected] = GetParam();
    // Puts entry 8 in tier 2, so the card, the anchors and the reference all come from index 1 of
    // their lists.
    catalog->tierByNumber[8] = 2;
    if (progress >= 1) catalog->trackEndAnchors[1] = nullptr;  // not needed from 1 on
    // The seat map is keyed by the same number as the entry. The deal has to hide the waiting
    // child of seat 8.
    GameObject* waiting = AddChild(GameObject::Create("seat 8"), texts::kSeatWaitingChild);
    OnlineGameController::seatObjects[8] = waiting->transform()->parent()->gameObject();

    Mark();
    effects->SlideEntryIn(8, progress);
    auto* card = Card(2)->rectTransform();
    EXPECT_TRUE(card->gameObject()->activeSelf());
    EXPECT_EQ(card->anchoredPosition(), Vector2(-50, 200));  // from the reference
    EXPECT_NEAR(card->localEulerAngles().z, 10, 1e-3);
    // The slide ends at 0.1 s. The flip then narrows the card to 0.7 at 0.25 s, where the face
    // appears, and widens it to full size by 0.4 s.
    RunTo(0.1 + kFrame);
    EXPECT_EQ(card->anchoredPosition(), expected);
    EXPECT_EQ(AudioPlayLog::Summary(), std::vector<std::string>{"Play cue-14"});
    EXPECT_FALSE(waiting->activeSelf());
    EXPECT_FALSE(Child(card->gameObject(), texts::kCardFaceChild)->activeSelf());
    RunTo(0.25 + kFrame);
    // The tolerance covers the frame run past the narrowest point, when the card is already
    // widening again.
    EXPECT_NEAR(card->localScale().x, 0.7f, 0.02f);
    EXPECT_TRUE(Child(card->gameObject(), texts::kCardFaceChild)->activeSelf());
    RunTo(0.4 + kFrame);
    EXPECT_EQ(card->localScale(), Vector3::one());
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

// Below 1 the card stops between start and end: 0.25 of the way from 0 to 200 is 50, and -1 is
// held at the start. From 1 on it goes to the final anchor at 500, and 3 goes no further than 1
// does.
INSTANTIATE_TEST_SUITE_P(Progress, Deal,
                         ::testing::Values(DealCase{0.25f, {50, 200}}, DealCase{-1, {0, 200}},
                                           DealCase{1, {500, 200}}, DealCase{3, {500, 200}}));

TEST_F(Board, AMirroredCardFlipsThroughMinusSevenTenthsBackToMinusOne) {
    catalog->tierByNumber[2] = 1;
    // The card takes over the mirrored scale of the reference, so the flip has to keep the sign:
    // -1, then -0.7, then -1 again.
    Reference(1)->SetLocalScale({-1, 1, 1});
    Mark();
    effects->SlideEntryIn(2, 0.5f);
    auto* card = Card(1)->transform();
    RunTo(0.25 + kFrame);
    EXPECT_NEAR(card->localScale().x, -0.7f, 0.02f);
    RunTo(0.4 + kFrame);
    EXPECT_EQ(card->localScale(), Vector3(-1, 1, 1));
}

TEST_F(Board, TheFirstThreeEntriesGetTheirPictureOnTheCard) {
    auto* texture = Object::Create<Texture2D>(4, 4);
    auto owned = Sprite::CreateOwned(texture, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f));
    // Taken before the move below, which empties the owning pointer. The sprite itself lives on in
    // Resources, so the raw pointer stays good for the comparison.
    Sprite* picture = owned.get();
    Resources::Add(std::string(texts::kEntryCardSprites[1]), std::move(owned));
    // Entries 2 and 9 share the card of tier 3, so a single image shows both outcomes. The sprite
    // names count from 0, which makes index 1 the picture of entry 2.
    catalog->tierByNumber[2] = 3;
    catalog->tierByNumber[9] = 3;
    Image* shown = Child(Card(3), texts::kCardPictureChild)->GetComponent<Image>();
    effects->SlideEntryIn(9, 0);
    EXPECT_EQ(shown->sprite(), nullptr);
    effects->SlideEntryIn(2, 0);
    EXPECT_EQ(shown->sprite(), picture);
}

TEST_F(Board, ADealWithoutItsPartsWarnsAndLeavesTheCardAlone) {
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        float progress;
        std::string warning;
    };
    // Progress decides which anchor is required: 0.99 needs the end and 1 needs the final one. NaN
    // is not at least 1 in a comparison and so needs the end anchor too. The picture case comes
    // last because it destroys a child for good, which restoring the lists cannot undo.
    const std::vector<Case> cases = {
        {"no tier", [] {}, 0.5f, FormatText(texts::kBoardNoTier, {"5"})},
        {"no start", [&] { catalog->trackStartAnchors[0] = nullptr; }, 0.5f,
         FormatText(texts::kBoardNoTrack, {"1", "5"})},
        {"no end below 1", [&] { catalog->trackEndAnchors[0] = nullptr; }, 0.99f,
         FormatText(texts::kBoardNoTrack, {"1", "5"})},
        {"no end, NaN", [&] { catalog->trackEndAnchors[0] = nullptr; }, std::nanf(""),
         FormatText(texts::kBoardNoTrack, {"1", "5"})},
        {"no final", [&] { catalog->trackFinalAnchors[0] = nullptr; }, 1,
         FormatText(texts::kBoardNoTrack, {"1", "5"})},
        {"no card", [&] { catalog->tierCards[0] = nullptr; }, 0.5f,
         FormatText(texts::kBoardNoCard, {"1", "5"})},
        {"no reference", [&] { catalog->tierReferenceTransforms[0] = nullptr; }, 0.5f,
         FormatText(texts::kBoardNoCard, {"1", "5"})},
        {"no picture", [&] { Object::DestroyImmediate(Child(Card(1), texts::kCardPictureChild)); }, 0.5f,
         FormatText(texts::kBoardNoPicture, {"1", "5"})},
    };
    // Copies of the intact lists, put back before each case so that one broken reference does not
    // carry over into the next.
    const auto starts = catalog->trackStartAnchors, ends = catalog->trackEndAnchors,
               finals = catalog->trackFinalAnchors, references = catalog->tierReferenceTransforms;
    // Also used for the check at the end of the loop, since in one case the catalog's own entry
    // for the card is null.
    const auto cards = catalog->tierCards;
    for (const Case& c : cases) {
        catalog->trackStartAnchors = starts;
        catalog->trackEndAnchors = ends;
        catalog->trackFinalAnchors = finals;
        catalog->tierCards = cards;
        catalog->tierReferenceTransforms = references;
        catalog->tierByNumber.clear();
        // This case has nothing to break: it leaves entry 5 without a tier.
        if (std::string(c.what) != "no tier") catalog->tierByNumber[5] = 1;
        c.breakIt();
        log.Clear();
        effects->SlideEntryIn(5, c.progress);
        // Exactly one warning means that the deal gave up at the first missing part, and the card
        // must not have been shown by then.
        EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u) << c.what;
        EXPECT_TRUE(log.Contains(c.warning)) << c.what;
        EXPECT_FALSE(cards[0]->activeSelf()) << c.what;
    }
}

// ---- Reveal ----

TEST_F(Board, ARevealFliesTheEarliestPendingItemOfTheKindOntoTheEntry) {
    GameObject* later = Item("later");
    GameObject* earliest = Item("earliest");
    GameObject* otherKind = Item("other kind");
    // The key is an order number followed by the kind. The items go in out of order, and {1, 3} is
    // the lowest of all but of another kind, so for kind 2 the choice must fall on {2, 2} and not
    // on {5, 2}.
    effects->pendingItems[{5, 2}] = later;
    effects->pendingItems[{1, 3}] = otherKind;
    effects->pendingItems[{2, 2}] = earliest;
    Mark();
    effects->PlaySequencedReveal(2, 9, "Moss", 4, true);

    GameObject* badge = Child(earliest, texts::kBadgeChild);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(Child(badge, texts::kBadgeCountChild)->GetComponent<TextMeshProUGUI>()->text(), "4");
    EXPECT_FALSE(Child(later, texts::kBadgeChild)->activeSelf());
    EXPECT_EQ(effects->pendingItems.size(), 2u);
    EXPECT_EQ(effects->pendingItems.count({2, 2}), 0u);
    // The item changes maps during the call, long before it lands, and its key changes meaning:
    // the first number is now the entry, 9, instead of the order.
    EXPECT_EQ(effects->placedItems.at({9, 2}), earliest);
    EXPECT_TRUE(log.Contains(FormatText(texts::kBoardRevealed, {"2", "9", "Moss"})));
    Step(kFrame);  // the item's own canvas goes at the end of the frame
    EXPECT_EQ(earliest->GetComponent<Canvas>(), nullptr);

    // The badge has faded in by 0.4 s while the item is still in flight.
    RunTo(0.41);
    EXPECT_FLOAT_EQ(badge->GetComponent<CanvasGroup>()->alpha(), 1);
    EXPECT_FLOAT_EQ(Slot(9)->alpha(), 1);  // the highlight waits for the landing
    // The flight ends at 1.2 s. Only then does the slot disappear and do the two cues sound.
    RunTo(1.2 + kFrame);
    EXPECT_EQ(earliest->transform()->position(), Cell(9)->transform()->position());
    EXPECT_EQ(earliest->transform()->localScale(), Vector3::one());
    EXPECT_FLOAT_EQ(Slot(9)->alpha(), 0);
    EXPECT_EQ(AudioPlayLog::Summary(), (std::vector<std::string>{"Play cue-4", "Play cue-52"}));
    // The highlight takes another 0.6 s after the landing, so it is full at 1.8 s.
    RunTo(1.8 + kFrame);
    EXPECT_FLOAT_EQ(Highlight(9)->fillAmount(), 1);
    // The reveal was given "Moss", so the colour does not depend on upper or lower case.
    EXPECT_EQ(Highlight(9)->color(), ThemeCatalog::GetSecondaryColorByName("moss"));
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

TEST_F(Board, WithoutAPendingItemTheRevealUsesThePlacedOneAndWithoutAnimationLandsAtOnce) {
    GameObject* placed = Item("placed");
    effects->placedItems[{3, 1}] = placed;
    GameObject* gone = Item("gone");
    effects->pendingItems[{0, 1}] = gone;
    Object::DestroyImmediate(gone);  // a destroyed pending item is passed over
    effects->PlaySequencedReveal(1, 3, "ember", 1, false);
    // Read without a single step in between: the item is at the cell when the call returns.
    EXPECT_EQ(placed->transform()->position(), Cell(3)->transform()->position());
    EXPECT_FLOAT_EQ(Slot(3)->alpha(), 0);
    EXPECT_EQ(AudioPlayLog::Summary(), (std::vector<std::string>{"Play cue-4", "Play cue-52"}));
    // The item was already placed on entry 3, and it stays there under the same key.
    EXPECT_EQ(effects->placedItems.at({3, 1}), placed);

    log.Clear();
    // Entry 3 does hold an item, but one of kind 1. Kind 3 has nothing pending or placed, so there
    // is nothing to reveal.
    effects->PlaySequencedReveal(3, 3, "tide", 1, false);
    EXPECT_TRUE(log.Contains(FormatText(texts::kBoardNoItem, {"3"})));
    effects->pendingItems[{1, 1}] = Item("next");
    // The entry is checked before the item leaves the pending map, so a reveal for a number that
    // does not exist uses nothing up.
    effects->PlaySequencedReveal(1, 20, "ember", 1, false);
    EXPECT_TRUE(log.Contains(FormatText(texts::kBoardNoEntry, {"20"})));
    EXPECT_EQ(effects->pendingItems.count({1, 1}), 1u);  // stays pending

    // An item without a badge still lands and is placed, with a warning.
    GameObject* bare = GameObject::CreateUI("bare");
    effects->pendingItems[{0, 2}] = bare;
    log.Clear();
    effects->PlaySequencedReveal(2, 4, "moss", 2, false);
    EXPECT_TRUE(log.Contains(FormatText(texts::kBoardNoBadge, {"bare"})));
    EXPECT_EQ(effects->placedItems.at({4, 2}), bare);
}

// ---- Detail card ----

class DetailCard : public Board {
protected:
    // Adds a detail card to the board. The shine and the close child start hidden, so the tests
    // can tell whether the filling got as far as showing them.
    DetailCard() {
        card = GameObject::CreateUI("detail");
        for (std::string_view name :
             {texts::kDetailNumberChild, texts::kDetailLabelChild, texts::kDetailValueChild})
            AddChild(card, name)->AddComponent<TextMeshProUGUI>();
        AddChild(card, texts::kDetailShineChild, false);
        AddChild(card, texts::kDetailCloseChild, false);
        effects->detailCard = card;
        target = GameObject::Create("target");
        // The target is a plain object without a rect, away from the origin, and the card is
        // compared with its world position.
        target->transform()->SetPosition({300, -20, 0});
    }
    std::string TextOf(std::string_view name) const {
        return Child(card, name)->GetComponent<TextMeshProUGUI>()->text();
    }
    GameObject* card = nullptr;
    GameObject* target = nullptr;
};

TEST_F(DetailCard, FliesToTheTargetAndShowsNumberLabelAndValue) {
    Mark();
    // The number is too large for 32 bits and must come out with all its digits. The label carries
    // tags that must stay plain text.
    effects->MoveToAndScale(target->transform(), 9000000000LL, 3.5f, "<i>Ro</i>");
    // The scale applies at once, while the move to the target takes 0.4 s.
    EXPECT_EQ(card->transform()->localScale(), Vector3(1.2f, 1.2f, 1));
    EXPECT_EQ(TextOf(texts::kDetailNumberChild), "9000000000");
    EXPECT_EQ(TextOf(texts::kDetailLabelChild), "<i>Ro</i>");
    EXPECT_FALSE(Child(card, texts::kDetailLabelChild)->GetComponent<TextMeshProUGUI>()->richText());
    EXPECT_EQ(TextOf(texts::kDetailValueChild), "3.5");
    EXPECT_TRUE(Child(card, texts::kDetailShineChild)->activeSelf());
    EXPECT_TRUE(Child(card, texts::kDetailCloseChild)->activeSelf());
    RunTo(0.41);
    EXPECT_EQ(card->transform()->position(), Vector3(300, -20, 0));

    // Without a number a placeholder is shown. The whole value 12 is written without decimals,
    // whereas 3.5 kept its own.
    effects->MoveToAndScale(target->transform(), std::nullopt, 12, "x");
    EXPECT_EQ(TextOf(texts::kDetailNumberChild), std::string(texts::kDetailNoNumber));
    EXPECT_EQ(TextOf(texts::kDetailValueChild), "12");
}

TEST_F(DetailCard, AMissingPartStopsTheFillingThere) {
    // The label is filled before the value and the shine comes after it, so with the value missing
    // the label is set and the shine stays hidden.
    Object::DestroyImmediate(Child(card, texts::kDetailValueChild));
    effects->MoveToAndScale(target->transform(), 1, 2, "label");
    EXPECT_EQ(TextOf(texts::kDetailLabelChild), "label");
    EXPECT_FALSE(Child(card, texts::kDetailShineChild)->activeSelf());
    EXPECT_TRUE(log.Contains(FormatText(texts::kBoardDetailMissing, {texts::kDetailValueChild})));

    log.Clear();
    effects->MoveToAndScale(nullptr, 1, 2, "label");
    effects->detailCard = nullptr;
    effects->MoveToAndScale(target->transform(), 1, 2, "label");
    // One warning for the missing target and one for the missing card.
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 2u);
}

// ---- Tier objects ----

TEST_F(Board, ATierObjectSlidesToTheSourceShowsItsPartsAndFadesItsBadgeIn) {
    auto* source = GameObject::CreateUI("source")->rectTransform();
    source->SetAnchoredPosition({120, -40});
    GameObject* tier = effects->tierObject2.Get();
    Mark();
    // The odd spelling still finds the second tier object, so case does not matter. Count 2 shows
    // the pair and the flag shows its parts, just as ApplyPartsByCount does for the presenter
    // tests below.
    effects->SlideAndFadeChild("MoSS", source, 2, true);
    EXPECT_TRUE(Child(tier, online_texts::kPartsPair)->activeSelf());
    EXPECT_FALSE(Child(tier, online_texts::kPartsSingleA)->activeSelf());
    EXPECT_TRUE(Child(tier, online_texts::kPartsFlag1)->activeSelf());
    GameObject* badge = Child(tier, texts::kBadgeChild);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(Child(badge, texts::kBadgeCountChild)->GetComponent<TextMeshProUGUI>()->text(),
              std::string(texts::kTierBadgeText));
    // The badge needs 0.5 s and the slide a full second, so here the badge is opaque while the
    // object is still on its way.
    RunTo(0.51);
    EXPECT_FLOAT_EQ(badge->GetComponent<CanvasGroup>()->alpha(), 1);
    EXPECT_NE(tier->rectTransform()->anchoredPosition(), Vector2(120, -40));
    RunTo(1.01);
    EXPECT_EQ(tier->rectTransform()->anchoredPosition(), Vector2(120, -40));
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

TEST_F(Board, ASlideForAnUnknownKindOrWithoutSourceOrPresenterIsReported) {
    auto* source = GameObject::CreateUI("source")->rectTransform();
    effects->SlideAndFadeChild("sparrow", source, 1, false);
    ASSERT_EQ(log.Errors().size(), 1u);
    // The logged text may begin with something else, so only its end is compared.
    EXPECT_THAT(log.Errors()[0].text, testing::EndsWith(FormatText(texts::kBoardNoKind, {"sparrow"})));
    effects->SlideAndFadeChild("moss", nullptr, 1, false);
    EXPECT_TRUE(log.Contains(texts::kBoardNoSource));

    // Without the presenter the object still moves and its badge still shows.
    effects->popupPresenter = nullptr;
    source->SetAnchoredPosition({7, 7});
    // "tide" moves the third tier object. The missing presenter costs only the choice of parts.
    effects->SlideAndFadeChild("tide", source, 1, false);
    EXPECT_TRUE(log.Contains(FormatText(texts::kBoardNoPresenter, {"tide"})));
    runtime->RunFor(1.1, kFrame);
    EXPECT_EQ(effects->tierObject3->rectTransform()->anchoredPosition(), Vector2(7, 7));
    EXPECT_TRUE(Child(effects->tierObject3.Get(), texts::kBadgeChild)->activeSelf());
}

struct PartsCase {
    int count;
    bool flag;
    std::vector<bool> shown;  // mark 1, mark 2, pair, single A, single B, flag 1, flag 2
};

// Calls the presenter directly on a tier object of the board, so no slide or badge is involved.
class Parts : public Board, public ::testing::WithParamInterface<PartsCase> {};

TEST_P(Parts, TheCountAndTheFlagChooseWhatShows) {
    const PartsCase& c = GetParam();
    GameObject* tier = effects->tierObject1.Get();
    presenter->ApplyPartsByCount(tier, 1, true);  // something shown beforehand
    presenter->ApplyPartsByCount(tier, c.count, c.flag);
    GameObject* marks = Child(tier, online_texts::kPartsMarkerContainer);
    const std::vector<GameObject*> parts = {Child(marks, "mark 1"),
                                            Child(marks, "mark 2"),
                                            Child(tier, online_texts::kPartsPair),
                                            Child(tier, online_texts::kPartsSingleA),
                                            Child(tier, online_texts::kPartsSingleB),
                                            Child(tier, online_texts::kPartsFlag1),
                                            Child(tier, online_texts::kPartsFlag2)};
    for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i]->activeSelf(), c.shown[i]) << i;
}

// Count 2 shows the first mark and the pair; count 1 shows both marks and the two singles; 3 and 0
// show none of these. The flag parts follow the flag alone, so with count 3 and the flag set they
// are the only ones left.
INSTANTIATE_TEST_SUITE_P(
    Counts, Parts,
    ::testing::Values(PartsCase{2, false, {true, false, true, false, false, false, false}},
                      PartsCase{1, false, {true, true, false, true, true, false, false}},
                      PartsCase{3, true, {false, false, false, false, false, true, true}},
                      PartsCase{0, false, {false, false, false, false, false, false, false}}));

TEST_F(Board, ThePresenterSkipsMissingPartsWithAWarningEach) {
    presenter->ApplyPartsByCount(nullptr, 1, true);
    EXPECT_TRUE(log.Contains(online_texts::kPartsNoTarget));
    GameObject* bare = GameObject::CreateUI("bare");
    log.Clear();
    presenter->ApplyPartsByCount(bare, 1, true);
    // The container of the marks, the pair, the two singles and the two flag parts make six
    // warnings. The marks inside the missing container add none.
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 6u);
    EXPECT_TRUE(log.Errors().empty());
}

// ---- Markers, containers and labels ----

TEST_F(Board, MarkersAreHiddenOnPlacedItemsAndTierObjects) {
    GameObject* placed = Item("placed");
    effects->placedItems[{1, 1}] = placed;
    effects->placedItems[{2, 1}] = Item("gone");
    // The map keeps its entry although the object is gone. Both marker calls have to pass over it
    // without a log entry.
    Object::DestroyImmediate(effects->placedItems[{2, 1}].Get());
    // Maps ids to tiers. Only tier 2 has an object here; tier 9 has none and is skipped silently.
    // Tiers 1 and 3 are not listed, so they keep their tracked markers.
    effects->idTiers = {{4, 2}, {5, 9}};

    effects->ClearTrackedMarkers();
    EXPECT_FALSE(Child(placed, texts::kTrackedMarkerChild)->activeSelf());
    EXPECT_TRUE(Child(effects->tierObject1.Get(), texts::kTrackedMarkerChild)->activeSelf());
    EXPECT_FALSE(Child(effects->tierObject2.Get(), texts::kTrackedMarkerChild)->activeSelf());
    EXPECT_TRUE(Child(effects->tierObject3.Get(), texts::kTrackedMarkerChild)->activeSelf());
    EXPECT_TRUE(Child(placed, texts::kChildMarkerChild)->activeSelf());

    // Unlike the call before, this one reaches all three tier objects, whatever idTiers holds.
    effects->HideChildMarkers();
    EXPECT_FALSE(Child(placed, texts::kChildMarkerChild)->activeSelf());
    for (GameObject* tier :
         {effects->tierObject1.Get(), effects->tierObject2.Get(), effects->tierObject3.Get()})
        EXPECT_FALSE(Child(tier, texts::kChildMarkerChild)->activeSelf());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(Board, ContainersHideTheirChildrenOrReportThatTheyAreMissing) {
    // Works one level down: the slots stay active and what lies inside them is hidden.
    effects->HideEntryChildren();
    for (Transform* slot : entries->transform()->children()) {
        EXPECT_TRUE(slot->gameObject()->activeSelf());
        for (Transform* child : slot->children()) EXPECT_FALSE(child->gameObject()->activeSelf());
    }
    GameObject* list = GameObject::CreateUI("list");
    AddChild(list, "a");
    AddChild(list, "b");
    effects->listContainerB = list->transform();
    // Here the direct children are hidden, while the list object itself stays active.
    effects->HideChildrenOfSecondList();
    for (Transform* child : list->transform()->children()) EXPECT_FALSE(child->gameObject()->activeSelf());
    EXPECT_TRUE(list->activeSelf());
    EXPECT_TRUE(log.Entries().empty());

    effects->entryContainer = nullptr;
    effects->listContainerB = nullptr;
    effects->HideEntryChildren();
    effects->HideChildrenOfSecondList();
    // The two missing containers are not reported alike: one is logged as an error, the other as a
    // warning.
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
}

TEST_F(Board, GroupsAreHiddenAndNumberedFromOneInWarningsThenTheLabelBrightens) {
    GameObject* container = GameObject::CreateUI("groups");
    // Three children, three states: the first is complete, the second has no group child, and the
    // third has a group without a canvas group. The warnings count from 1 and so name 2 and 3.
    for (int i = 0; i < 3; ++i) {
        GameObject* child = AddChild(container, "child");
        if (i == 1) continue;  // no group
        GameObject* group = AddChild(child, texts::kGroupChild);
        if (i == 0) {
            auto* canvasGroup = group->AddComponent<CanvasGroup>();
            canvasGroup->SetAlpha(1);
        }
    }
    effects->groupContainer = container->transform();
    // Dimmed beforehand, so that the white label at the end can only come from the call below.
    effects->DimEntryLabel();
    auto* label = Child(entries, texts::kEntryLabelChild)->GetComponent<Image>();
    EXPECT_EQ(label->color(), Color(0.5f, 0.5f, 0.5f, 1));

    // Despite its name the call hides the groups: alpha 0, no raycasts, not interactable and
    // inactive. A child with a missing part does not stop it, and the label is brightened all the
    // same.
    effects->SetChildGroupsVisible();
    GameObject* first = Child(container->transform()->GetChild(0)->gameObject(), texts::kGroupChild);
    EXPECT_FALSE(first->activeSelf());
    auto* group = first->GetComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_FALSE(group->interactable());
    EXPECT_TRUE(log.Contains(FormatText(texts::kBoardGroupMissing, {"2"})));
    EXPECT_TRUE(log.Contains(FormatText(texts::kBoardGroupNoCanvas, {"3"})));
    EXPECT_EQ(label->color(), Color(1, 1, 1, 1));

    effects->groupContainer = nullptr;
    effects->SetChildGroupsVisible();
    EXPECT_TRUE(log.Contains(texts::kBoardNoGroupContainer));
}

TEST_F(Board, TheEntryLabelNeedsToExistAndCarryAnImage) {
    // Only the image component is destroyed. The label object remains, which gives a different
    // warning from the missing label further down.
    Object::DestroyImmediate(Child(entries, texts::kEntryLabelChild)->GetComponent<Image>());
    effects->BrightenEntryLabel();
    EXPECT_TRUE(log.Contains(texts::kBoardLabelNoImage));
    effects->entryContainer = nullptr;
    effects->DimEntryLabel();
    EXPECT_TRUE(log.Contains(texts::kBoardNoLabel));
}

TEST_F(Board, SpawnedPiecesAreDestroyedAndForgotten) {
    // Held as Ref because these become false once the object is destroyed; a raw pointer could not
    // be tested afterwards.
    Ref<GameObject> a = GameObject::Create("a");
    Ref<GameObject> b = GameObject::Create("b");
    // A null piece among the others must not disturb the clearing.
    effects->spawnedPieces = {{1, a}, {2, b}, {3, nullptr}};
    effects->DestroySpawnedPieces();
    EXPECT_TRUE(effects->spawnedPieces.empty());
    // The map is empty at once, but the objects go at the end of the frame, so one step is needed
    // before the references turn false.
    Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

// ---- In the game scene ----

class BoardInTheEntryScene : public testing_support::EngineTest {
protected:
    // Loads the first scene from the asset project. LoadScene only requests it and
    // FlushPendingLoad carries it out; three frames then let the components start. The check is an
    // EXPECT because gtest's ASSERT macros cannot be used in a constructor.
    BoardInTheEntryScene() {
        EXPECT_TRUE(AssetProject::Open(TERNWICK_ASSETS_DIR));
        SceneManager::LoadScene(0);
        SceneManager::FlushPendingLoad();
        Steps(3);
        effects = UiEffects::Instance();
    }
    UiEffects* effects = nullptr;
};

TEST_F(BoardInTheEntryScene, TheTierObjectsEntrySlotsAndCardsAreWiredForAWholeRound) {
    ASSERT_NE(effects, nullptr);
    ASSERT_NE(ThemeCatalog::Instance(), nullptr);
    for (int tier = 1; tier <= 3; ++tier) ASSERT_NE(effects->TierObject(tier), nullptr);
    EXPECT_EQ(effects->kindHomePositions.size(), 3u);
    ASSERT_TRUE(effects->entryContainer && effects->popupPresenter && effects->loadingOverlay);
    EXPECT_EQ(effects->imageCache.Get(), RemoteImageCache::Instance());
    EXPECT_TRUE(effects->imageCache);
    // Fifteen slots and the entry label, the same layout that the Board fixture builds by hand.
    EXPECT_EQ(effects->entryContainer->transform()->childCount(), 16);

    ThemeCatalog::Instance()->tierByNumber[1] = 1;
    effects->SlideEntryIn(1, 0.5f);
    effects->HighlightEntry(4, core_texts::kKindName3, 0.6f, true, true);
    // The first kind moves the first tier object, so the check at the end compares that object
    // with the anchored position of cell 6.
    auto* cell = ThemeCatalog::Instance()->FindEntryByNumber(6)->target->rectTransform();
    effects->SlideAndFadeChild(core_texts::kKindName1, cell, 2, false);
    effects->DimEntryLabel();
    effects->SetChildGroupsVisible();
    effects->ClearTrackedMarkers();
    effects->HideChildMarkers();
    // The slide is the longest effect started here, with one second, so 1.5 s covers them all even
    // at the coarser step of 0.05.
    runtime->RunFor(1.5, 0.05);
    EXPECT_EQ(effects->tierObject1->rectTransform()->anchoredPosition(), cell->anchoredPosition());
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
