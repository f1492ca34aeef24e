/*
 * Checks the theme catalog piece by piece, from its static tables and text functions to the
 * instance that holds scene references. The first fixture needs no catalog object and clears the
 * static player name and sprite registry after each test. The typewriter fixture adds an effects
 * service and a label, and samples the label while simulated time runs. The last fixture builds an
 * inactive catalog, lets the test finish setting it up, and then wakes it, because waking is when
 * the catalog fills its lookup tables.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/CoreTexts.h"
#include "core/PlayerStore.h"
#include "core/ThemeCatalog.h"
#include "core/UiReferenceRegistry.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/EngineTest.h"
#include "ui/effects/UiEffects.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::core_texts;

namespace {

// Each call makes a new sprite on a new texture, so tests can tell sprites apart by pointer alone.
Sprite* MakeSprite() {
    auto* texture = Object::Create<Texture2D>(4, 4);
    return Sprite::Create(texture, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f));
}

// Pairs are counted from 1 while the table starts at 0: Key(22) reads element 21. The argument
// must therefore be at least 1.
std::string Key(int pair) {
    return std::string(texts::kRegionPairs[pair - 1].key);
}
std::string Display(int pair) {
    return std::string(texts::kRegionPairs[pair - 1].display);
}

class ThemeCatalogTables : public testing_support::EngineTest {
protected:
    // The player name and the registry are static, so a value left by one test would change the
    // defaults the next one expects.
    ~ThemeCatalogTables() override {
        PlayerStore::ResetMemory();
        ThemeCatalog::ClearSpriteRegistry();
    }
};

TEST_F(ThemeCatalogTables, ColoursByKindNameAndNumber) {
    // The palette holds the three named colours in runs: main at 0 to 2, secondary at 3 to 5,
    // tertiary at 7 to 9. "Tide" is third in each run and gives 2, 5 and 9. Index 6 is a plain
    // grey between the runs.
    const auto& p = ThemeCatalog::Palette;
    struct Case {
        const char* name;
        Color main, secondary, tertiary;
    };
    // Names match in any case but are not trimmed, so " moss" counts as unknown and gets white,
    // grey and white.
    for (const Case& c :
         {Case{"ember", p[0], p[3], p[7]}, Case{"MOSS", p[1], p[4], p[8]}, Case{"Tide", p[2], p[5], p[9]},
          Case{"violet", Color::white(), Color::grey(), Color::white()},
          Case{" moss", Color::white(), Color::grey(), Color::white()},
          Case{"", Color::white(), Color::grey(), Color::white()}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ThemeCatalog::GetColorByName(c.name), c.main);
        EXPECT_EQ(ThemeCatalog::GetSecondaryColorByName(c.name), c.secondary);
        EXPECT_EQ(ThemeCatalog::GetTertiaryColorByName(c.name), c.tertiary);
    }
    EXPECT_EQ(ThemeCatalog::GetColorByKind(1), p[0]);
    EXPECT_EQ(ThemeCatalog::GetColorByKind(3), p[2]);
    // Kinds start at 1, so kind 3 reads palette entry 2. A kind out of range gives grey, whereas
    // an unknown name gives white as its main colour.
    EXPECT_EQ(ThemeCatalog::GetColorByKind(0), Color::grey());
    EXPECT_EQ(ThemeCatalog::GetColorByKind(4), Color::grey());
    EXPECT_EQ(p[6], Color::grey());
    EXPECT_EQ(p[1], Color(0.067f, 0.67f, 0, 1));
    EXPECT_EQ(p[12], Color(0.6367924f, 0.7807049f, 1, 1));
}

TEST_F(ThemeCatalogTables, DisplayTextOfAKeyIgnoresCaseAndSurroundingSpace) {
    std::string mixed = "  " + Key(1);
    // Index 2 is the key's first letter, after the two added spaces. The arithmetic turns a
    // lowercase ASCII letter into its capital, 'm' into 'M' for example, so the first key has to
    // begin with one.
    mixed[2] = static_cast<char>(mixed[2] - 'a' + 'A');
    EXPECT_EQ(ThemeCatalog::MapDisplayText(mixed + " \t"), Display(1));
    EXPECT_EQ(ThemeCatalog::MapDisplayText(Key(22)), Display(22));
    // Unknown texts come back exactly as given, spaces and all.
    EXPECT_EQ(ThemeCatalog::MapDisplayText("  Atlantis "), "  Atlantis ");
    // Text that is empty once trimmed gives the default, while other unknown text is handed back
    // untrimmed.
    EXPECT_EQ(ThemeCatalog::MapDisplayText("   "), texts::kRegionDefault);
    EXPECT_EQ(ThemeCatalog::MapDisplayText(""), texts::kRegionDefault);
}

TEST_F(ThemeCatalogTables, EveryShownRegionNameLeadsBackToItsOwnKey) {
    // The sign-up form offers the names the forward table shows and sends back what the inverse gives.
    for (const auto& pair : texts::kRegionPairs) {
        // The round trip works only while no two regions show the same name; a shared name could
        // lead back to just one of the keys.
        SCOPED_TRACE(std::string(pair.key));
        EXPECT_EQ(ThemeCatalog::MapDisplayTextToKey(ThemeCatalog::MapDisplayText(pair.key)),
                  std::optional<std::string>(pair.key));
    }
    // Older names of two regions still lead to their keys.
    for (const auto& older : texts::kRegionOlderNames)
        EXPECT_EQ(ThemeCatalog::MapDisplayTextToKey(older.display), std::optional<std::string>(older.key));
    EXPECT_EQ(texts::kRegionOlderNames[0].key, Key(2));
    EXPECT_EQ(texts::kRegionOlderNames[1].key, Key(15));
    // The inverse is exact: no trimming, no case folding.
    EXPECT_EQ(ThemeCatalog::MapDisplayTextToKey(Display(2) + " "), std::nullopt);
    // A key is not a display name, so the inverse refuses it; callers must be ready for an empty
    // optional.
    EXPECT_EQ(ThemeCatalog::MapDisplayTextToKey(Key(2)), std::nullopt);
    EXPECT_EQ(ThemeCatalog::MapDisplayTextToKey(""), std::nullopt);
}

TEST_F(ThemeCatalogTables, CounterKeyLabelsAndKindLabels) {
    EXPECT_EQ(ThemeCatalog::MapKeyToText(texts::kCounterKey1), texts::kCounterLabels[0]);
    EXPECT_EQ(ThemeCatalog::MapKeyToText(texts::kCounterKey7), texts::kCounterLabels[6]);
    // A key without a label is returned unchanged, so the result alone does not tell whether a
    // label was found.
    EXPECT_EQ(ThemeCatalog::MapKeyToText("SPARKS"), "SPARKS");  // exact comparison
    EXPECT_EQ(ThemeCatalog::MapKeyToText("anything"), "anything");

    EXPECT_EQ(ThemeCatalog::GetLabelByKind(1), texts::kKindLabels[0]);
    // Kinds count from 1 and the label tables from 0, so kind 7 reads the last element, 6. Kinds 0
    // and 8 lie just outside and share one default text in both tables.
    EXPECT_EQ(ThemeCatalog::GetLabelByKind(7), texts::kKindLabels[6]);
    EXPECT_EQ(ThemeCatalog::GetAltLabelByKind(7), texts::kKindAltLabels[6]);
    for (int kind : {0, 8, -1, INT_MAX}) {
        EXPECT_EQ(ThemeCatalog::GetLabelByKind(kind), texts::kKindLabelDefault);
        EXPECT_EQ(ThemeCatalog::GetAltLabelByKind(kind), texts::kKindLabelDefault);
    }
}

TEST_F(ThemeCatalogTables, CounterSlotsFollowTheClaimOrder) {
    const std::string_view keys[7] = {texts::kCounterKey1, texts::kCounterKey2, texts::kCounterKey3,
                                      texts::kCounterKey4, texts::kCounterKey5, texts::kCounterKey6,
                                      texts::kCounterKey7};
    // Entry i is the slot of counter key i + 1. The slots use 0 to 6 once each, but not in key
    // order: the sixth key has slot 0 and the first has slot 1.
    const int slots[7] = {1, 3, 2, 5, 4, 0, 6};
    // With seven entries in the map and the seven keys looked up below, there is no room for an
    // additional key.
    ASSERT_EQ(ThemeCatalog::CounterSlotIndex.size(), 7u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(ThemeCatalog::CounterSlotIndex.find(keys[i])->second, slots[i]);
}

TEST_F(ThemeCatalogTables, ChoiceTokensAreReplacedEverywhereWithExactCase) {
    std::string oak(texts::kChoiceTokens[0].key), elm(texts::kChoiceTokens[2].key);
    // The last two tokens touch, which shows that a token needs no space or word boundary around
    // it, and the first token occurs twice to show that replacing goes on past the first hit.
    EXPECT_EQ(ThemeCatalog::ReplaceFixedTokens(oak + " and " + elm + oak),
              std::string(texts::kChoiceTokens[0].display) + " and " +
                  std::string(texts::kChoiceTokens[2].display) +
                  std::string(texts::kChoiceTokens[0].display));
    EXPECT_EQ(ThemeCatalog::ReplaceFixedTokens("CHOICE-OAK"), "CHOICE-OAK");
    EXPECT_EQ(ThemeCatalog::ReplaceFixedTokens(""), "");
}

TEST_F(ThemeCatalogTables, PlayerNameFillsEveryPlaceholder) {
    PlayerStore::playerName = "Rowan";
    EXPECT_EQ(ThemeCatalog::FillPlayerName("Hi {player}, well played {player}!"),
              "Hi Rowan, well played Rowan!");
    EXPECT_EQ(ThemeCatalog::FillPlayerName("no placeholder"), "no placeholder");
    // An empty name is replaced by the default name, so the placeholder never turns into nothing.
    PlayerStore::playerName.clear();
    EXPECT_EQ(ThemeCatalog::FillPlayerName("{player}"), texts::kPlayerNameDefault);
    // A name that itself holds the placeholder is put in once, not expanded again.
    PlayerStore::playerName = "{player}";
    EXPECT_EQ(ThemeCatalog::FillPlayerName("{player}!"), "{player}!");
}

TEST_F(ThemeCatalogTables, ThePatternTestOnPeerText) {
    struct Case {
        std::string text;
        bool matches;
    };
    // Even a hundred spaces on either side are allowed around a word. The text must hold exactly
    // one of the words in any case, so "oaky" and "oak ash" both fail.
    std::string spaced(100, ' ');
    for (const Case& c : {Case{"oak", true}, Case{" OAK\n", true}, Case{"Elm", true}, Case{"oak!", false},
                          Case{"oaky", false}, Case{"oak ash", false}, Case{"", false}, Case{"   ", false},
                          Case{spaced + "ash" + spaced, true}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ThemeCatalog::MatchesFixedPattern(c.text), c.matches);
    }
    // Long or crafted chat text never matches and takes linear time (a backtracking matcher would not).
    EXPECT_FALSE(ThemeCatalog::MatchesFixedPattern(std::string(4 << 20, 'o') + "x"));
    // This one begins like a match and fails only at its last character, after a long run of
    // spaces.
    EXPECT_FALSE(ThemeCatalog::MatchesFixedPattern("ash" + std::string(300, ' ') + "x"));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ThemeCatalogTables, FirstIdOfAJsonObject) {
    struct Case {
        std::string json;
        int id;
        bool warns;
    };
    // The first value is the result, and 3.0 counts as the integer 3. Empty text, an empty object
    // and the fixed no-id text give 0 silently. Other unusable input gives 0 with a warning: a
    // number in quotes, a value too large for int, or a later value that is not a number, even
    // though the first one was fine.
    for (const Case& c :
         {Case{R"({"progress": 7, "other": 2})", 7, false}, Case{"{}", 0, false}, Case{"", 0, false},
          Case{std::string(texts::kNoIdText), 0, false}, Case{R"({"a": 3.0})", 3, false},
          Case{R"({"a": -12})", -12, false}, Case{"null", 0, true}, Case{"{bad", 0, true},
          Case{R"({"a": "7"})", 0, true}, Case{R"({"a": 1, "b": "x"})", 0, true}, Case{"[1, 2]", 0, true},
          Case{R"({"a": 99999999999})", 0, true}, Case{"42", 0, true}}) {
        SCOPED_TRACE(c.json);
        // Warnings pile up over the cases, so the log is cleared to count just those of the
        // current one.
        log.Clear();
        EXPECT_EQ(ThemeCatalog::ParseFirstId(c.json), c.id);
        EXPECT_EQ(log.Entries(LogLevel::Warning).size(), c.warns ? 1u : 0u);
        EXPECT_TRUE(log.Errors().empty());
    }
}

TEST_F(ThemeCatalogTables, NumberFormatGroupsDigitsInThrees) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    // The sign is not counted as a digit, so -999 gets no separator and -1234 gets one. The
    // smallest 64-bit value has no positive counterpart in its type, so formatting must not depend
    // on negating it in that type.
    for (const Case& c :
         {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{1234567, "1,234,567"},
          Case{-1234, "-1,234"}, Case{-999, "-999"}, Case{INT64_MIN, "-9,223,372,036,854,775,808"}}) {
        EXPECT_EQ(ThemeCatalog::NumberFormat.Format(c.value), c.text);
    }
    EXPECT_FALSE(ThemeCatalog::NumberFormat.decimalSeparator.empty());
    // If both separators were the same, "1,234" could be read as a thousand or as a fraction.
    EXPECT_NE(ThemeCatalog::NumberFormat.decimalSeparator, ThemeCatalog::NumberFormat.groupSeparator);
}

TEST_F(ThemeCatalogTables, NeighbourTableIsSymmetric) {
    ASSERT_EQ(ThemeCatalog::NeighbourTable.size(), 15u);
    for (const auto& [cell, neighbours] : ThemeCatalog::NeighbourTable)
        for (int other : neighbours) {
            // Looking up with at() throws for a number that is not a key, so this also demands
            // that each neighbour is itself a cell of the table.
            const auto& back = ThemeCatalog::NeighbourTable.at(other);
            EXPECT_NE(std::find(back.begin(), back.end(), cell), back.end()) << cell << " - " << other;
        }
}

TEST_F(ThemeCatalogTables, GroupItemsByTheCellsTheyBorder) {
    using Groups = std::map<int, std::vector<int>>;
    // The second list names the groups and the first the items. Item 5 borders cells 1 and 8 and
    // is listed under both, item 9 only under 8. Cell 15 borders neither but keeps its empty list,
    // so callers find an entry for each cell they asked for.
    EXPECT_EQ(ThemeCatalog::GroupItemsByCategory({5, 9}, {1, 8, 15}),
              (Groups{{1, {5}}, {8, {5, 9}}, {15, {}}}));
    // Non-cells in the first list are skipped; a repeated number gets one fresh list.
    EXPECT_EQ(ThemeCatalog::GroupItemsByCategory({99, 12, 0, 14}, {13, 13}), (Groups{{13, {12, 14}}}));
    EXPECT_EQ(ThemeCatalog::GroupItemsByCategory({}, {}), Groups{});
}

TEST_F(ThemeCatalogTables, MarkerPositionsAndCellsOutsideTheTable) {
    EXPECT_EQ(ThemeCatalog::LookupNumberedValueA(2), Vector3(-602, 75.111f, 0));
    EXPECT_EQ(ThemeCatalog::LookupNumberedValueB(15), Vector3(212, -101, 0));
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    // Markers exist for cells 1 to 15. A number outside gives the zero vector, which looks like a
    // real position, so the warning is the only sign of the miss.
    EXPECT_EQ(ThemeCatalog::LookupNumberedValueA(16), Vector3::zero());
    EXPECT_EQ(ThemeCatalog::LookupNumberedValueB(0), Vector3::zero());
    auto warnings = log.Entries(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].text.find("16"), std::string::npos);
    // The two lookups word their warnings differently, or at least name the number, so the log
    // tells the calls apart.
    EXPECT_NE(warnings[0].text, warnings[1].text);
}

TEST_F(ThemeCatalogTables, RegistryFilesSpritesByNormalisedName) {
    Sprite* s = MakeSprite();
    Sprite* t = MakeSprite();
    Sprite* fallback = MakeSprite();
    ThemeCatalog::DefaultRegistrySprite = fallback;
    // Storing and looking up both trim the name and ignore its case, so either side may use any
    // spelling of it.
    ThemeCatalog::RegisterByNormalizedName("  Emblem-Gold \t", s);
    EXPECT_EQ(ThemeCatalog::GetByNormalizedName("EMBLEM-GOLD"), s);
    EXPECT_EQ(ThemeCatalog::GetByNormalizedName(" emblem-gold "), s);
    EXPECT_EQ(ThemeCatalog::GetByNormalizedName("emblem-silver"), fallback);
    EXPECT_EQ(ThemeCatalog::GetByNormalizedName(""), fallback);
    // Empty names and null sprites are ignored; a later sprite replaces an earlier one.
    ThemeCatalog::RegisterByNormalizedName("", t);
    ThemeCatalog::RegisterByNormalizedName("emblem-gold", nullptr);
    EXPECT_EQ(ThemeCatalog::GetByNormalizedName("emblem-gold"), s);
    ThemeCatalog::RegisterByNormalizedName("EMBLEM-gold", t);
    EXPECT_EQ(ThemeCatalog::GetByNormalizedName("emblem-gold"), t);
    EXPECT_EQ(ThemeCatalog::SpriteRegistry.size(), 1u);
    // A destroyed sprite reads as none rather than dangling.
    Object::DestroyImmediate(t);
    // The result is null and not the fallback, since the name is still filed. Callers must check
    // for null even when a default sprite is set.
    EXPECT_EQ(ThemeCatalog::GetByNormalizedName("emblem-gold"), nullptr);
}

TEST_F(ThemeCatalogTables, ReferenceRegistryFilesItsSpritesOnWake) {
    auto* host = GameObject::Create("registry");
    // The host is switched off before the component is added; on an active object the registry
    // would wake at once, with its lists still empty.
    host->SetActive(false);
    auto* registry = host->AddComponent<UiReferenceRegistry>();
    Sprite* first = MakeSprite();
    Sprite* tenth = MakeSprite();
    Sprite* fallback = MakeSprite();
    registry->registrySprites.assign(10, nullptr);
    registry->registrySprites[0] = first;
    registry->registrySprites[9] = tenth;
    registry->defaultSprite = fallback;
    // Waking files the sprite in slot i under the name at index i and hands over the default
    // sprite. The eight empty slots are passed over, so two names are filed out of ten.
    host->SetActive(true);
    EXPECT_EQ(ThemeCatalog::GetByNormalizedName(texts::kRegistryNames[0]), first);
    EXPECT_EQ(ThemeCatalog::GetByNormalizedName(texts::kRegistryNames[9]), tenth);
    EXPECT_EQ(ThemeCatalog::GetByNormalizedName(texts::kRegistryNames[4]), fallback);  // unset slot
    EXPECT_EQ(ThemeCatalog::SpriteRegistry.size(), 2u);
}

TEST_F(ThemeCatalogTables, SpriteLookupsWithoutACatalogGiveNoneAndAnError) {
    // This fixture creates no catalog, and the check makes sure that none is left from elsewhere.
    // Without an instance there is no default sprite to fall back on, hence null and one error per
    // call.
    ASSERT_EQ(ThemeCatalog::Instance(), nullptr);
    EXPECT_EQ(ThemeCatalog::GetObjectByKey("a"), nullptr);
    EXPECT_EQ(ThemeCatalog::GetAssetById(3), nullptr);
    auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].text, texts::kCatalogNoInstanceByKey);
    EXPECT_EQ(errors[1].text, texts::kCatalogNoInstanceById);
}

TEST_F(ThemeCatalogTables, TimedRoutineCallsBackOnceWithTheFixedText) {
    auto* host = GameObject::Create("host")->AddComponent<UiEffects>();
    std::vector<std::string> calls;
    host->StartCoroutine(
        ThemeCatalog::CreateTimedRoutine(0.5f, [&](std::string text) { calls.push_back(text); }));
    // The first run stops at 0.45 s, short of the 0.5 s delay, and the second reaches 0.65 s, past
    // it. The further second shows that the callback is not repeated.
    runtime->RunFor(0.45, 0.05);
    EXPECT_TRUE(calls.empty());
    runtime->RunFor(0.2, 0.05);
    EXPECT_EQ(calls, std::vector<std::string>{std::string(texts::kTimedRoutineDone)});
    runtime->RunFor(1, 0.05);
    EXPECT_EQ(calls.size(), 1u);
    // Without a callback it just ends.
    Coroutine quiet = host->StartCoroutine(ThemeCatalog::CreateTimedRoutine(0.1f, nullptr));
    runtime->RunFor(0.2, 0.05);
    EXPECT_TRUE(quiet.IsDone());
}

// Records every text the typewriter sets, frame by frame.
class Typewriter : public ThemeCatalogTables {
protected:
    Typewriter() {
        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
        label = GameObject::CreateUI("label")->AddComponent<TextMeshProUGUI>();
        // A known old text shows whether a routine has cleared the label or left it alone.
        label->SetText("old");
    }
    // Starts with the text already shown and adds an entry only when it differs from the last one,
    // so frames without a change leave no trace. It ends when the routine is done or the time is
    // up, so callers that care check IsDone themselves.
    std::vector<std::string> Run(Coroutine& routine, double seconds) {
        std::vector<std::string> seen{label->text()};
        runtime->RunUntil(
            [&] {
                if (label && label->text() != seen.back()) seen.push_back(label->text());
                return routine.IsDone();
            },
            seconds, 0.01);
        return seen;
    }
    UiEffects* effects = nullptr;
    TextMeshProUGUI* label = nullptr;
};

TEST_F(Typewriter, TypesOneCodePointPerIntervalAndEndsOneIntervalAfterTheWholeText) {
    PlayerStore::playerName = "Ró";
    // The name is filled in before typing starts, so the text typed is "Ró!", three code points in
    // four bytes. The first recorded text is empty and not "old", because starting the routine
    // already clears the label.
    Coroutine routine = effects->StartCoroutine(ThemeCatalog::TypeTextRoutine(label, "{player}!", 0.1f));
    double start = Time::timeAsDouble;
    auto seen = Run(routine, 2);
    // The "ó" is never cut in half.
    EXPECT_EQ(seen, (std::vector<std::string>{"", "R", "Ró", "Ró!"}));
    EXPECT_TRUE(routine.IsDone());
    // Four waits of 0.1 s, each resumed on the first 0.01 s frame past its end.
    EXPECT_GE(Time::timeAsDouble - start, 0.4 - 1e-6);
    // Four waits may each overrun by one frame of 0.01 s, which makes 0.44 s at most and leaves a
    // little slack.
    EXPECT_LE(Time::timeAsDouble - start, 0.45);
}

TEST_F(Typewriter, StartedOnTheEffectsServiceOnlyWhenEverythingIsThere) {
    // The effects service exists already, so the catalog is what is missing here. The call gives
    // an empty coroutine, logs the reason and does not touch the label.
    Coroutine none = ThemeCatalog::StartRoutineOnEffects(label, "abc", 0.1f);
    EXPECT_FALSE(none);
    EXPECT_TRUE(log.Contains(texts::kCatalogCannotType));
    EXPECT_EQ(label->text(), "old");

    GameObject::Create("catalog")->AddComponent<ThemeCatalog>();
    Coroutine routine = ThemeCatalog::StartRoutineOnEffects(label, "abc", 0.1f);
    ASSERT_TRUE(routine);
    EXPECT_EQ(Run(routine, 2), (std::vector<std::string>{"", "a", "ab", "abc"}));

    // The routine belongs to the service: deactivating it stops the typing.
    routine = ThemeCatalog::StartRoutineOnEffects(label, "xyz", 0.1f);
    // At 0.15 s the first letter is shown and the second is not yet due, so the service is
    // switched off in the middle of the text.
    runtime->RunFor(0.15, 0.01);
    effects->gameObject()->SetActive(false);
    std::string shown = label->text();
    runtime->RunFor(1, 0.05);
    EXPECT_EQ(label->text(), shown);
    // A stopped routine also counts as done, so IsDone does not prove that the whole text was
    // shown.
    EXPECT_TRUE(routine.IsDone());
}

TEST_F(Typewriter, EndsQuietlyWhenTheLabelIsDestroyed) {
    Coroutine routine = effects->StartCoroutine(ThemeCatalog::TypeTextRoutine(label, "abcdef", 0.1f));
    runtime->RunFor(0.15, 0.05);
    // The label goes while the routine is waiting, and the routine has to notice this when it
    // resumes. The pointer is cleared next so that the fixture keeps no address of a destroyed
    // object.
    Object::Destroy(label->gameObject());
    label = nullptr;
    runtime->RunFor(0.3, 0.05);
    // The full text would need seven waits, 0.7 s, but only 0.45 s have passed, so the routine
    // must have ended early.
    EXPECT_TRUE(routine.IsDone());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ThemeCatalogTables, DestroyChildrenAtTheEndOfTheFrame) {
    auto* parent = GameObject::Create("parent");
    GameObject::Create("a", parent->transform());
    GameObject::Create("b", parent->transform());
    ThemeCatalog::DestroyChildren(parent->transform());
    // The children are only marked for destruction and still count until the frame ends. Code that
    // refills the parent in the same frame sees old and new children together.
    EXPECT_EQ(parent->transform()->childCount(), 2);
    Step();
    EXPECT_EQ(parent->transform()->childCount(), 0);
    // A null parent is reported in the log and otherwise ignored.
    ThemeCatalog::DestroyChildren(nullptr);
    EXPECT_TRUE(log.Contains(texts::kCatalogNoParent));
}

// A catalog woken with scene references set as a scene file would set them.
class ThemeCatalogInstance : public ThemeCatalogTables {
protected:
    ThemeCatalogInstance() {
        host = GameObject::Create("catalog");
        // Kept inactive so that the references below, and those a test adds, are in place before
        // the catalog wakes and reads them.
        host->SetActive(false);
        catalog = host->AddComponent<ThemeCatalog>();
        // Cell 4 is left null on purpose, to cover a scene with a missing cell object.
        for (int n = 1; n <= 15; ++n)
            catalog->cellObjects.push_back(n == 4 ? nullptr
                                                  : GameObject::Create("cell " + std::to_string(n)));
        for (int tier = 1; tier <= 3; ++tier) {
            auto* rect = GameObject::CreateUI("tier " + std::to_string(tier))->rectTransform();
            // Each tier gets its own position, scale and angle, so a mix-up between tiers would
            // show: tier 2 sits at (200, -20) with scale 2, turned by 60 degrees.
            rect->SetAnchoredPosition({tier * 100.0f, -tier * 10.0f});
            rect->SetLocalScale({float(tier), float(tier), 1});
            rect->SetLocalEulerAngles({0, 0, tier * 30.0f});
            catalog->tierReferenceTransforms.push_back(rect);
            catalog->tierCards.push_back(GameObject::Create("card " + std::to_string(tier)));
        }
        // Three variants for each of three tiers, stored tier by tier, so the index is (tier - 1)
        // * 3 + kind - 1.
        for (int i = 0; i < 9; ++i)
            catalog->variantObjects.push_back(GameObject::Create("variant " + std::to_string(i)));
    }
    // Called by the test once its own fields are set; what waking copies into tables, such as the
    // sprite lists, has to be filled in before this.
    void Wake() { host->SetActive(true); }

    GameObject* host = nullptr;
    ThemeCatalog* catalog = nullptr;
};

TEST_F(ThemeCatalogInstance, WakeRegistersTheFifteenCells) {
    Wake();
    ASSERT_EQ(ThemeCatalog::Instance(), catalog);
    // The catalog moves itself to the scene that survives loading, so later scenes find the same
    // instance.
    EXPECT_EQ(catalog->gameObject()->scene()->name(), "DontDestroyOnLoad");
    ASSERT_EQ(catalog->entries.size(), 15u);
    const CatalogEntry* third = catalog->FindEntryByNumber(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->name, texts::kCellNames[2]);
    EXPECT_EQ(third->target.Get(), catalog->cellObjects[2].Get());
    // A missing cell object is registered all the same.
    ASSERT_NE(catalog->FindEntryByNumber(4), nullptr);
    // An entry can exist without an object, so callers must check the target as well as the entry.
    EXPECT_EQ(catalog->FindEntryByNumber(4)->target, nullptr);
    EXPECT_EQ(catalog->FindEntryByNumber(16), nullptr);
    EXPECT_EQ(catalog->FindEntryByName(texts::kCellNames[14])->number, 15);
    EXPECT_EQ(catalog->FindEntryByName("CELL-15"), nullptr);
}

TEST_F(ThemeCatalogInstance, TierObjectsByTier) {
    Wake();
    EXPECT_EQ(catalog->GetTierObjectA(2), catalog->tierCards[1].Get());
    EXPECT_EQ(catalog->GetTierObjectB(3), catalog->tierReferenceTransforms[2].Get());
    // Tiers count from 1 and the lists from 0, so tier 2 reads element 1. Other numbers give null
    // instead of reading outside the list.
    for (int tier : {0, 4, -1}) {
        EXPECT_EQ(catalog->GetTierObjectA(tier), nullptr);
        EXPECT_EQ(catalog->GetTierObjectB(tier), nullptr);
        EXPECT_EQ(catalog->TrackStartAnchor(tier), nullptr);
    }
    EXPECT_EQ(catalog->TrackStartAnchor(1), nullptr);  // not set in this scene
}

TEST_F(ThemeCatalogInstance, WakeKeepsEachTiersOwnPlacement) {
    Wake();
    for (int tier = 1; tier <= 3; ++tier) {
        SCOPED_TRACE(tier);
        // The snapshot was taken on waking and does not follow later moves, which is what allows
        // RestoreTier to undo them.
        const TransformSnapshot* snapshot = catalog->TierSnapshot(tier);
        ASSERT_NE(snapshot, nullptr);
        EXPECT_EQ(snapshot->anchoredPosition, Vector2(tier * 100.0f, -tier * 10.0f));
        EXPECT_EQ(snapshot->localScale, Vector3(float(tier), float(tier), 1));
        EXPECT_EQ(snapshot->localRotation, Quaternion::Euler(0, 0, tier * 30.0f));
    }
    EXPECT_EQ(catalog->TierSnapshot(0), nullptr);
    RectTransform* first = catalog->GetTierObjectB(1);
    first->SetAnchoredPosition({5, 5});
    // A scale of zero, as after a shrinking animation, is undone too, since the stored scale is
    // written back and not multiplied in.
    first->SetLocalScale(Vector3::zero());
    catalog->RestoreTier(1);
    EXPECT_EQ(first->anchoredPosition(), Vector2(100, -10));
    EXPECT_EQ(first->localScale(), Vector3(1, 1, 1));
}

TEST_F(ThemeCatalogInstance, VariantObjectByTheNumbersTierAndKind) {
    Wake();
    catalog->tierByNumber[42] = 3;
    catalog->tierByNumber[7] = 9;
    // Number 42 is in tier 3, so kind 2 is at (3 - 1) * 3 + 2 - 1 = 7. Number 1000 has no tier and
    // is treated as tier 1, where kind 3 is at index 2.
    EXPECT_EQ(catalog->GetObjectByVariantAndKind(42, 2), catalog->variantObjects[7].Get());
    EXPECT_EQ(catalog->GetObjectByVariantAndKind(1000, 3), catalog->variantObjects[2].Get());  // tier 1
    EXPECT_EQ(catalog->GetObjectByVariantAndKind(42, 4), nullptr);
    EXPECT_EQ(catalog->GetObjectByVariantAndKind(42, 0), nullptr);
    EXPECT_EQ(catalog->GetObjectByVariantAndKind(7, 1), nullptr);  // a tier outside 1-3
    // One info line per call, including the three calls that found nothing.
    EXPECT_EQ(log.Entries(LogLevel::Info).size(), 5u);
    EXPECT_TRUE(log.Contains("number 42, kind 2, tier 3"));
}

TEST_F(ThemeCatalogInstance, SpritesByNameAndId) {
    Sprite* a = MakeSprite();
    Sprite* b = MakeSprite();
    Sprite* zero = MakeSprite();
    Sprite* named = MakeSprite();
    Sprite* numbered = MakeSprite();
    // Elements with an empty name or a null sprite are left out of the table. "Crest" and "crest"
    // are the same key, so the four elements end up as one entry, holding the second sprite.
    catalog->namedSprites = {{"Crest", a}, {"", b}, {"none", nullptr}, {"crest", b}};
    catalog->numberedSprites = {{5, a}, {-1, b}, {0, zero}, {6, nullptr}};
    catalog->defaultNamedSprite = named;
    catalog->defaultNumberedSprite = numbered;
    Wake();
    // A later element replaces an earlier one with the same name in any case.
    EXPECT_EQ(ThemeCatalog::GetObjectByKey("CREST"), b);
    EXPECT_EQ(ThemeCatalog::GetObjectByKey(" crest"), named);  // spaces are not trimmed
    EXPECT_EQ(ThemeCatalog::GetObjectByKey(""), named);
    EXPECT_EQ(ThemeCatalog::GetObjectByKey("none"), named);
    EXPECT_EQ(catalog->spritesByName.size(), 1u);
    EXPECT_EQ(ThemeCatalog::GetAssetById(5), a);
    EXPECT_EQ(ThemeCatalog::GetAssetById(-1), numbered);
    EXPECT_EQ(ThemeCatalog::GetAssetById(0), numbered);  // id 0 is never looked up
    EXPECT_EQ(ThemeCatalog::GetAssetById(6), numbered);
    // With a catalog present, a failed lookup is an ordinary case answered by the default and is
    // not logged as an error.
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ThemeCatalogInstance, ALaterCatalogRemovesItselfAndLeavesTheFirstAlone) {
    catalog->namedSprites = {{"crest", MakeSprite()}};
    Wake();
    catalog->tierByNumber[3] = 2;
    auto* second = GameObject::Create("second catalog");
    second->SetActive(false);
    auto* other = second->AddComponent<ThemeCatalog>();
    other->namedSprites = {{"other", MakeSprite()}};
    second->SetActive(true);
    // The second catalog is gone only after the step. Its sprite "other" must not have reached the
    // first catalog, and the tier set above must still be there.
    Step();
    EXPECT_EQ(ThemeCatalog::Instance(), catalog);
    EXPECT_EQ(FindObjectsOfType<ThemeCatalog>().size(), 1u);
    EXPECT_EQ(catalog->entries.size(), 15u);
    EXPECT_EQ(catalog->spritesByName.size(), 1u);
    EXPECT_EQ(catalog->tierByNumber.at(3), 2);
}

}  // namespace
