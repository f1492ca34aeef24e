/*
 * Checks how UiEffects marks, resets and dresses the three tier objects, and how it returns the
 * tier cards to their reference poses. TierObjects builds the objects by hand and steps once so
 * the service records their home positions; TierCards adds a theme catalog on top. Tests fill the
 * service's maps of placed items and id tiers, call one method, then read active flags, colours,
 * positions and the log. Many cases assert an exact number of warnings, so both silent skips and
 * reported problems are part of the behaviour. A last test runs the same calls in the entry scene.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/CoreTexts.h"
#include "core/ThemeCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/OnlineTexts.h"
#include "support/EngineTest.h"
#include "support/EntrySceneFixture.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

const Color kKind1(1.0f, 0.6196079f, 0.5803922f, 1.0f);
const Color kKind2(0.6685806f, 1.0f, 0.5803922f, 1.0f);
const Color kKind3(0.6367924f, 0.7807049f, 1.0f, 1.0f);
// The fallback colour for a kind outside 1 to 3.
const Color kYellow(1.0f, 0.9215686f, 0.01568628f, 1.0f);

GameObject* Child(GameObject* parent, std::string_view name, bool active = true) {
    GameObject* child = GameObject::CreateUI(std::string(name), parent->transform());
    child->SetActive(active);
    return child;
}

// The service with three tier objects, each with its two markers, a badge and the six level parts.
class TierObjects : public testing_support::EngineTest {
protected:
    TierObjects() {
        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
        // Tiers count from 1 while the array counts from 0. The homes are 100, 200 and 300 on x,
        // so an object sent to another tier's home would be noticed.
        for (int tier = 1; tier <= 3; ++tier) {
            GameObject* object = MarkedObject("tier " + std::to_string(tier));
            object->rectTransform()->SetAnchoredPosition({tier * 100.0f, 0});
            GameObject* badge = Child(object, texts::kBadgeChild);
            badge->AddComponent<CanvasGroup>();
            Child(badge, texts::kBadgeCountChild)->AddComponent<TextMeshProUGUI>()->SetText("3");
            GameObject* steps = Child(object, online_texts::kPartsMarkerContainer);
            // The step marks are addressed by child index later, so their order of creation
            // matters; they start hidden like the other level parts.
            for (int i = 0; i < 3; ++i) Child(steps, "step " + std::to_string(i), false);
            for (std::string_view part :
                 {online_texts::kPartsPair, online_texts::kPartsSingleA, online_texts::kPartsSingleB,
                  online_texts::kPartsFlag1, online_texts::kPartsFlag2})
                Child(object, part, false);
            tiers[tier - 1] = object;
        }
        // The service must hold the objects, already in place, before the step below, or it would
        // have no homes to record.
        effects->tierObject1 = tiers[0];
        effects->tierObject2 = tiers[1];
        effects->tierObject3 = tiers[2];
        Step();  // start: the home positions
    }

    // An item or tier object with hidden markers A and B (images).
    static GameObject* MarkedObject(const std::string& name) {
        GameObject* object = GameObject::CreateUI(name);
        Child(object, texts::kTrackedMarkerChild, false)->AddComponent<Image>();
        Child(object, texts::kChildMarkerChild, false)->AddComponent<Image>();
        return object;
    }
    static Image* Marker(GameObject* owner, std::string_view name) {
        return owner->transform()->Find(name)->GetComponent<Image>();
    }
    // Reads the child's own flag, not whether its parents are active. The child must exist, since
    // the result of Find is used unchecked.
    static bool Shown(GameObject* owner, std::string_view name) {
        return owner->transform()->Find(name)->gameObject()->activeSelf();
    }
    // Takes a tier from 1 to 3 and a direct child that exists; tests that destroy a part must not
    // ask for it afterwards.
    GameObject* Part(int tier, std::string_view name) const {
        return tiers[tier - 1]->transform()->Find(name)->gameObject();
    }
    GameObject* Badge(int tier) const { return Part(tier, texts::kBadgeChild); }
    std::string BadgeCount(int tier) const {
        return Badge(tier)
            ->transform()
            ->Find(texts::kBadgeCountChild)
            ->GetComponent<TextMeshProUGUI>()
            ->text();
    }

    UiEffects* effects = nullptr;
    std::array<GameObject*, 3> tiers{};
};

TEST_F(TierObjects, KindColoursComeFromThePaletteAndOtherKindsAreYellow) {
    const std::pair<int, Color> cases[] = {{1, kKind1},  {2, kKind2},  {3, kKind3},
                                           {0, kYellow}, {4, kYellow}, {-1, kYellow}};
    GameObject* target = GameObject::CreateUI("target");
    auto* image = target->AddComponent<Image>();
    for (const auto& [kind, colour] : cases) {
        EXPECT_TRUE(effects->SetKindColour(target, kind)) << kind;
        EXPECT_EQ(image->color(), colour) << kind;
    }
    // Ties the constant to the catalog, so the first kind's colour can't drift away from palette
    // entry 10 unnoticed.
    EXPECT_EQ(ThemeCatalog::Palette[10], kKind1);

    GameObject* plain = GameObject::CreateUI("plain");
    // A target without an Image is a quiet false, whereas a null target is a false with a warning.
    // The empty-log check between them keeps the two apart.
    EXPECT_FALSE(effects->SetKindColour(plain, 1));
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(effects->SetKindColour(nullptr, 1));
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
}

TEST_F(TierObjects, IdsAreMarkedOnTheirItemAndTheirTierObjectInTheKindsColour) {
    GameObject* item = MarkedObject("item 5/2");
    GameObject* otherKind = MarkedObject("item 5/1");
    // Placed items are keyed by id and kind. Both entries share id 5, so marking kind 2 must pick
    // the first and leave the item of kind 1 alone.
    effects->placedItems[{5, 2}] = item;
    effects->placedItems[{5, 1}] = otherKind;
    // Id 5 leads to the third tier object. Id 7 leads to tier 9, which has no object, and id 8 has
    // no tier at all; both are passed over without a log entry.
    effects->idTiers = {{5, 3}, {7, 9}};
    effects->MarkIdsWithKind(2, {5, 7, 8});

    EXPECT_TRUE(Shown(item, texts::kTrackedMarkerChild));
    EXPECT_EQ(Marker(item, texts::kTrackedMarkerChild)->color(), kKind2);
    EXPECT_FALSE(Shown(item, texts::kChildMarkerChild));
    EXPECT_FALSE(Shown(otherKind, texts::kTrackedMarkerChild));
    EXPECT_TRUE(Shown(tiers[2], texts::kTrackedMarkerChild));
    // Here the tier object takes the colour of the kind, not of its own tier.
    EXPECT_EQ(Marker(tiers[2], texts::kTrackedMarkerChild)->color(), kKind2);
    EXPECT_FALSE(Shown(tiers[0], texts::kTrackedMarkerChild));
    EXPECT_FALSE(Shown(tiers[1], texts::kTrackedMarkerChild));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TierObjects, MarkedCellsColourTheItemByKindAndTheTierObjectByTier) {
    GameObject* item = MarkedObject("item 5/3");
    effects->placedItems[{5, 3}] = item;
    effects->idTiers[5] = 2;
    // Unlike MarkIdsWithKind, this uses the other marker and two colours: the item gets kind 3's,
    // while the object of tier 2 gets that of its tier number.
    effects->MarkCellsFromJson(0, R"([{"id": 5, "kind": 3}])");

    EXPECT_TRUE(Shown(item, texts::kChildMarkerChild));
    EXPECT_EQ(Marker(item, texts::kChildMarkerChild)->color(), kKind3);
    EXPECT_FALSE(Shown(item, texts::kTrackedMarkerChild));
    EXPECT_TRUE(Shown(tiers[1], texts::kChildMarkerChild));
    EXPECT_EQ(Marker(tiers[1], texts::kChildMarkerChild)->color(), kKind2);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TierObjects, MarkedCellElementsWithoutAUsableIdOrKindAreSkipped) {
    GameObject* item = MarkedObject("item");
    // The keys include id -1 and kind 0 on purpose. If such an element were accepted, it would
    // find this item and light its marker, so a hidden marker proves the element was skipped and
    // not merely unmatched.
    effects->placedItems[{-1, 1}] = item;
    effects->placedItems[{5, 0}] = item;
    effects->placedItems[{5, 1}] = item;
    effects->idTiers = {{-1, 1}, {5, 1}};
    // Numbers must be whole and of number type: the string "5" is not converted, and 1.5 is not
    // cut to 1, which would have matched the item under {5, 1}. An empty array is valid and simply
    // marks nothing.
    const char* skipped[] = {
        R"([{"id": -1, "kind": 1}])",
        R"([{"id": 5, "kind": 0}])",
        R"([{"kind": 1}])",
        R"([{"id": 5}])",
        R"([{"id": "5", "kind": 1}])",
        R"([{"id": 5, "kind": 1.5}])",
        R"([5, null, [1, 2], "x"])",
        R"([])",
    };
    for (const char* json : skipped) {
        effects->MarkCellsFromJson(0, json);
        EXPECT_FALSE(Shown(item, texts::kChildMarkerChild)) << json;
        EXPECT_FALSE(Shown(tiers[0], texts::kChildMarkerChild)) << json;
    }
    EXPECT_TRUE(log.Entries().empty());

    // A good element after a skipped one is still marked.
    effects->MarkCellsFromJson(0, R"([{"id": -1, "kind": 1}, {"id": 5, "kind": 1}])");
    // One bad element doesn't end the loop over the array.
    EXPECT_TRUE(Shown(item, texts::kChildMarkerChild));
    EXPECT_TRUE(Shown(tiers[0], texts::kChildMarkerChild));
}

TEST_F(TierObjects, AMarkedCellsPayloadThatIsNoArrayMarksNothingWithOneWarning) {
    GameObject* item = MarkedObject("item");
    effects->placedItems[{5, 1}] = item;
    // These are either text that doesn't parse, such as an array missing its closing bracket, or
    // valid JSON of another type: an object, null, a number. In contrast to bad elements inside an
    // array, each gives a warning.
    const char* payloads[] = {"",     "not json", R"([{"id": 5, "kind": 1})", R"({"id": 5, "kind": 1})",
                              "null", "5"};
    for (const char* json : payloads) {
        // Cleared on each pass so the count of one belongs to a single payload.
        log.Clear();
        effects->MarkCellsFromJson(0, json);
        EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u) << json;
        EXPECT_TRUE(log.Errors().empty()) << json;
        EXPECT_FALSE(Shown(item, texts::kChildMarkerChild)) << json;
    }
}

TEST_F(TierObjects, ResettingTheTierObjectsPutsThemHomeAndClearsTheirBadges) {
    for (int tier = 1; tier <= 3; ++tier) {
        Badge(tier)->GetComponent<CanvasGroup>()->SetAlpha(0.2f);
        DOFade(Badge(tier)->GetComponent<CanvasGroup>(), 1.0f, 0.5f);     // a badge fading in
        DOAnchorPos(tiers[tier - 1]->rectTransform(), {-50, -50}, 1.0f);  // a slide under way
    }
    // Ten steps bring the fade and the slide under way before the reset. The sixty after it give a
    // tween that was not stopped the chance to pull the object or the badge's alpha away from the
    // reset values.
    Steps(10);
    effects->ResetThreeSlotSprites();
    Steps(60);
    for (int tier = 1; tier <= 3; ++tier) {
        EXPECT_EQ(tiers[tier - 1]->rectTransform()->anchoredPosition(), Vector2(tier * 100.0f, 0)) << tier;
        EXPECT_FALSE(Badge(tier)->activeSelf());
        EXPECT_EQ(BadgeCount(tier), texts::kBadgeResetCount);
        EXPECT_EQ(Badge(tier)->GetComponent<CanvasGroup>()->alpha(), 0.0f);
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TierObjects, AKindWithoutAHomeStillClearsTheBadgeAndAMissingObjectWarns) {
    tiers[0]->rectTransform()->SetAnchoredPosition({7, 7});
    // The name selects the home position and the object is passed separately. An unknown name
    // leaves the position at (7, 7), yet the badge is still cleared.
    effects->ApplyNamedSprite("unknown", tiers[0]);
    EXPECT_EQ(tiers[0]->rectTransform()->anchoredPosition(), Vector2(7, 7));
    EXPECT_FALSE(Badge(1)->activeSelf());
    EXPECT_EQ(BadgeCount(1), texts::kBadgeResetCount);

    // No badge: the position is still reset, quietly.
    Object::DestroyImmediate(Badge(2));
    tiers[1]->rectTransform()->SetAnchoredPosition({7, 7});
    effects->ApplyNamedSprite(core_texts::kKindName2, tiers[1]);
    EXPECT_EQ(tiers[1]->rectTransform()->anchoredPosition(), Vector2(200, 0));
    EXPECT_TRUE(log.Entries().empty());

    effects->tierObject3 = nullptr;
    effects->ResetThreeSlotSprites();
    // The second object still lacks its badge during this reset, which stays silent; the single
    // warning is for the third and names its kind.
    ASSERT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains(core_texts::kKindName3));
}

// Level parts in order: the three marks of the step row, the pair, the two singles, the two flags.
struct LevelCase {
    int level;
    bool marked;
    // The state all eight parts are put in before the call, which tells parts that are switched
    // both ways from parts that are only ever shown.
    bool startShown;
    std::array<bool, 8> shown;
};

TEST_F(TierObjects, LevelPartsFollowTheLevelAndTheMarksFollowTheFlag) {
    // From hidden, the number of step marks shown is three minus the level, not below zero: 3, 2,
    // 1 and none for level 5. Level 0 adds both singles, level 1 the first single, level 2 the
    // pair. The two flags follow the marked argument both ways, even at level 5. From shown, level
    // 1 hides the pair while level 5 leaves it as it was.
    const LevelCase cases[] = {
        {0, false, false, {true, true, true, false, true, true, false, false}},
        {1, true, false, {true, true, false, false, true, false, true, true}},
        {2, false, false, {true, false, false, true, false, false, false, false}},
        {5, true, false, {false, false, false, false, false, false, true, true}},
        // Nothing a lower level showed is hidden again, except the pair.
        {2, false, true, {true, true, true, true, true, true, false, false}},
        {1, false, true, {true, true, true, false, true, true, false, false}},
        {5, false, true, {true, true, true, true, true, true, false, false}},
    };
    GameObject* steps = Part(2, online_texts::kPartsMarkerContainer);
    // Must keep the column order of LevelCase::shown, because the loop below compares the two by
    // index.
    std::array<GameObject*, 8> parts = {steps->transform()->GetChild(0)->gameObject(),
                                        steps->transform()->GetChild(1)->gameObject(),
                                        steps->transform()->GetChild(2)->gameObject(),
                                        Part(2, online_texts::kPartsPair),
                                        Part(2, online_texts::kPartsSingleA),
                                        Part(2, online_texts::kPartsSingleB),
                                        Part(2, online_texts::kPartsFlag1),
                                        Part(2, online_texts::kPartsFlag2)};
    for (const LevelCase& c : cases) {
        // Set again for each case, since a call leaves some parts as it found them and one case
        // would otherwise leak into the next.
        for (GameObject* part : parts) part->SetActive(c.startShown);
        effects->ShowTierLevelParts(2, c.level, c.marked);
        for (std::size_t i = 0; i < parts.size(); ++i)
            EXPECT_EQ(parts[i]->activeSelf(), c.shown[i])
                << "level " << c.level << (c.startShown ? " from shown" : " from hidden") << ", part " << i;
    }
    // The calls were for seat 2, so the first object's flag must still be hidden.
    EXPECT_FALSE(Part(1, online_texts::kPartsFlag1)->activeSelf());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TierObjects, BadSeatsAndIncompleteTierObjectsChangeNothingWithOneWarning) {
    // Seat 0 is ignored without a word, while other numbers outside 1 to 3 are reported.
    effects->ShowTierLevelParts(0, 0, true);
    EXPECT_TRUE(log.Entries().empty());

    for (int seat : {4, -1, 1000}) {
        log.Clear();
        effects->ShowTierLevelParts(seat, 0, true);
        EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u) << seat;
    }

    // Seat 1 lacks its second mark; seat 2 has only two steps; seat 3 is not set.
    Object::DestroyImmediate(Part(1, online_texts::kPartsFlag2));
    Object::DestroyImmediate(
        Part(2, online_texts::kPartsMarkerContainer)->transform()->GetChild(2)->gameObject());
    effects->tierObject3 = nullptr;
    const std::pair<int, std::string_view> incomplete[] = {
        {1, online_texts::kPartsFlag2}, {2, online_texts::kPartsMarkerContainer}, {3, "seat 3"}};
    for (const auto& [seat, named] : incomplete) {
        log.Clear();
        // Level 0 with the flag set asks for the most parts: three steps, both singles and both
        // flags. Each gap made above therefore matters, and the warning has to name it.
        effects->ShowTierLevelParts(seat, 0, true);
        EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u) << seat;
        EXPECT_TRUE(log.Contains(named)) << seat;
    }
    // Both parts exist and would be shown at level 0. That they stay hidden means the method looks
    // up what it needs before it changes anything, so an incomplete object is never left half
    // dressed.
    for (int tier : {1, 2}) {
        EXPECT_FALSE(Part(tier, online_texts::kPartsFlag1)->activeSelf()) << tier;
        EXPECT_FALSE(Part(tier, online_texts::kPartsSingleA)->activeSelf()) << tier;
    }
}

// The theme catalog's tier cards and their reference poses.
class TierCards : public TierObjects {
protected:
    TierCards() {
        GameObject* host = GameObject::Create("catalog");
        // Kept inactive while the two lists are filled, so the catalog is complete when it is
        // activated. The base constructor has already stepped the service by then, so these tests
        // also cover a catalog that arrives later.
        host->SetActive(false);
        catalog = host->AddComponent<ThemeCatalog>();
        for (int tier = 1; tier <= 3; ++tier) {
            auto* reference = GameObject::CreateUI("reference " + std::to_string(tier))->rectTransform();
            // Each tier gets its own pose, for example (20, 5) turned by 30 degrees for tier 2,
            // and the x scale of -1 differs from the default, so position, scale and rotation must
            // each be copied from the right reference.
            reference->SetAnchoredPosition({tier * 10.0f, 5});
            reference->SetLocalScale({-1, 1, 1});
            reference->SetLocalEulerAngles({0, 0, tier * 15.0f});
            catalog->tierReferenceTransforms.push_back(reference);
            GameObject* card = GameObject::CreateUI("card " + std::to_string(tier));
            Child(card, texts::kCardFaceChild);
            catalog->tierCards.push_back(card);
        }
        host->SetActive(true);
    }
    // Gives null for a tier whose card was cleared, so callers use it for cards they know to be
    // there.
    GameObject* Card(int tier) const { return catalog->tierCards[static_cast<std::size_t>(tier - 1)].Get(); }

    ThemeCatalog* catalog = nullptr;
};

TEST_F(TierCards, CardsGoBackToTheirReferencePoseHiddenAndStayThere) {
    for (int tier = 1; tier <= 3; ++tier) {
        Card(tier)->rectTransform()->SetAnchoredPosition({400, 400});
        DOAnchorPos(Card(tier)->rectTransform(), {900, 900}, 1.0f);  // a deal under way
        DOScaleX(Card(tier)->transform(), 0.7f, 1.0f);
    }
    Steps(5);
    // Called with the move and the x scaling still running. The seventy steps that follow would
    // show either tween carrying on, by a position heading for (900, 900) or an x scale heading
    // for 0.7.
    effects->RestoreTransformState();
    Steps(70);
    for (int tier = 1; tier <= 3; ++tier) {
        RectTransform* card = Card(tier)->rectTransform();
        EXPECT_EQ(card->anchoredPosition(), Vector2(tier * 10.0f, 5)) << tier;
        EXPECT_EQ(card->localScale(), Vector3(-1, 1, 1)) << tier;
        EXPECT_EQ(card->localRotation(), Quaternion::Euler(0, 0, tier * 15.0f)) << tier;
        EXPECT_FALSE(Card(tier)->activeSelf());
        // The face is switched off by its own flag as well as through its hidden card, so
        // activating the card later doesn't reveal it.
        EXPECT_FALSE(card->Find(texts::kCardFaceChild)->gameObject()->activeSelf());
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TierCards, ATierWithoutItsCardIsSkippedAndNoCatalogWarns) {
    // The gap is in the middle: card 3 reaching (30, 5) shows that the loop goes on past the empty
    // entry.
    catalog->tierCards[1] = nullptr;
    Card(3)->rectTransform()->SetAnchoredPosition({400, 400});
    effects->RestoreTransformState();
    EXPECT_EQ(Card(3)->rectTransform()->anchoredPosition(), Vector2(30, 5));
    EXPECT_FALSE(Card(1)->activeSelf());
    EXPECT_TRUE(log.Entries().empty());

    // Done last, since Card reads from the catalog and can't be used once it is destroyed.
    Object::DestroyImmediate(catalog->gameObject());
    effects->RestoreTransformState();
    EXPECT_TRUE(log.Contains(texts::kTierNoCatalog));
}

// ---- In the game scene ----

class TiersInTheEntryScene : public testing_support::EntrySceneFixture {};

TEST_F(TiersInTheEntryScene, ARoundOfMarksLevelsAndResetsRunsWithoutWarnings) {
    UiEffects* effects = UiEffects::Instance();
    // An assertion and not an expectation, because the pointer is used right below.
    ASSERT_NE(effects, nullptr);
    effects->idTiers = {{1, 1}, {2, 2}, {3, 3}};
    effects->MarkIdsWithKind(2, {1, 2, 3});
    effects->MarkCellsFromJson(0, R"([{"id": 1, "kind": 2}, {"id": 3, "kind": 1}])");
    for (int seat = 1; seat <= 3; ++seat) effects->ShowTierLevelParts(seat, 0, true);
    GameObject* tier = effects->tierObject3.Get();
    // The third object's marker comes from the JSON element with id 3, which idTiers sends to tier
    // 3, and its second flag from the marked call for seat 3. Both are read before the resets.
    EXPECT_TRUE(tier->transform()->Find(texts::kChildMarkerChild)->gameObject()->activeSelf());
    EXPECT_TRUE(tier->transform()->Find(online_texts::kPartsFlag2)->gameObject()->activeSelf());
    effects->ResetThreeSlotSprites();
    effects->RestoreTransformState();
    Steps(3);
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
