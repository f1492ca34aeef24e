// Round payloads that choose board children: the listed entries of the second list with one kind's
// variant, and random pairs drawn from the held numbers and shown as pair pieces. A pair whose piece is not
// in the scene writes one error line per show, which counts the shows.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "core/CoreTexts.h"
#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Random.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "ui/board/PairPieceBoard.h"
#include "ui/board/PathMover.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// The second list holds four entries, each with three hidden variants, and the first list holds
// three visible children. Nothing creates pair pieces here, so showing a pair ends in a logged
// error unless a test adds the piece itself.
class ChosenChildrenTest : public testing_support::EngineTest {
protected:
    ChosenChildrenTest() {
        effects = GameObject::CreateUI("Effects")->AddComponent<UiEffects>();
        GameObject* listB = GameObject::CreateUI("ListB");
        for (int i = 1; i <= 4; ++i) {
            GameObject* entry = GameObject::CreateUI("entry " + std::to_string(i), listB->transform());
            // The order of the names fixes the variant index: kind 1 is child 0, kind 2 is child 1
            // and kind 3 is child 2.
            for (auto name : {core_texts::kKindName1, core_texts::kKindName2, core_texts::kKindName3})
                GameObject::CreateUI(std::string(name), entry->transform())->SetActive(false);
        }
        // The second kind's variant of entry 2 is named in capitals.
        listB->transform()->GetChild(1)->GetChild(1)->gameObject()->SetName(Upper(core_texts::kKindName2));
        effects->listContainerB = listB->transform();
        GameObject* listA = GameObject::CreateUI("ListA");
        // These start active, so a test that finds none of them shown knows that the call cleared
        // the list.
        for (int i = 0; i < 3; ++i) GameObject::CreateUI("a", listA->transform());
        effects->listContainerA = listA->transform();
    }

    static std::string Upper(std::string_view text) {
        std::string out(text);
        // toupper is defined for unsigned char values and EOF, hence the cast before the call; a
        // plain char may be negative.
        for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
        return out;
    }
    GameObject* EntryB(int position) const {
        return effects->listContainerB->GetChild(position - 1)->gameObject();
    }
    // Which variant of the entry is shown: its index, -1 for none, -2 for several.
    int ShownVariant(int position) const {
        // With variants 0 and 2 active, shown goes from -1 to 0 and then to -2. Once it is -2 it
        // stays there, since just the value -1 lets an index be stored.
        int shown = -1;
        GameObject* entry = EntryB(position);
        for (int i = 0; i < 3; ++i)
            if (entry->transform()->GetChild(i)->gameObject()->activeSelf()) shown = shown == -1 ? i : -2;
        return shown;
    }
    // Builds the exact error line for the missing piece and counts the equal ones. The count runs
    // over the whole log, so it adds up across calls within a test.
    std::size_t Shows(int low, int high) const {
        const std::string line = FormatText(texts::kPieceMissing, {PairPieceBoard::PieceName(low, high)});
        std::size_t count = 0;
        for (const LogEntry& entry : log.Errors()) count += entry.text == line ? 1 : 0;
        return count;
    }
    // Looks at the children's own active flags, so the state of the list object itself plays no
    // part.
    bool AnyShownInA() const {
        for (Transform* child : effects->listContainerA->children())
            if (child->gameObject()->activeSelf()) return true;
        return false;
    }

    UiEffects* effects = nullptr;
};

TEST_F(ChosenChildrenTest, ListedEntriesShowTheVariantOfTheKind) {
    struct Case {
        const char* payload;
        std::vector<int> variants;  // per entry 1..4: shown variant, or -1 when the entry is hidden
    };
    // The cases run one after another on the same objects without a reset, so each payload also
    // has to undo what the one before it showed.
    const Case cases[] = {
        {R"({"options": {"kind": 2}, "positions": [2, 4]})", {-1, 1, -1, 1}},  // "MOSS" matches
        {R"({"options": {"kind": 3}, "positions": [1]})", {2, -1, -1, -1}},
        {R"({"options": {"kind": 7}, "positions": [3]})", {-1, -1, 0, -1}},  // any other kind is kind 1
        {R"({"positions": [1, 99, "2", 2.5, null]})", {0, -1, -1, -1}},      // non-numbers are skipped
        {R"({"options": "x", "positions": {"a": 1}})", {-1, -1, -1, -1}},    // wrong kinds read as absent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        effects->ShowChildrenFromJson(Parse(c.payload));
        for (int position = 1; position <= 4; ++position) {
            // An expected value of -1 means that the entry object itself is hidden. Its variants
            // are not read in that case, because their flags may be left over from an earlier
            // case.
            EXPECT_EQ(EntryB(position)->activeSelf(), c.variants[position - 1] != -1) << position;
            if (c.variants[position - 1] != -1) {
                EXPECT_EQ(ShownVariant(position), c.variants[position - 1]) << position;
            }
        }
    }
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

TEST_F(ChosenChildrenTest, ADonePayloadOrANonObjectChangesNothing) {
    // Shows all four entries first. Both later checks look for this state, so a payload that
    // wrongly hid entries would be noticed.
    effects->ShowChildrenFromJson(Parse(R"({"options": {"kind": 1}, "positions": [1, 2, 3, 4]})"));
    // With "done" set, the empty position list must not be applied; taken as a normal payload it
    // would hide all four entries.
    effects->ShowChildrenFromJson(Parse(R"({"done": true, "positions": []})"));
    for (int position = 1; position <= 4; ++position) EXPECT_TRUE(EntryB(position)->activeSelf());
    effects->ShowChildrenFromJson(Parse("[1, 2]"));
    effects->ShowChildrenFromJson(Json());
    for (int position = 1; position <= 4; ++position) EXPECT_TRUE(EntryB(position)->activeSelf());
    // One warning for the array and one for the null value. The "done" payload is skipped without
    // a word.
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 2u);

    effects->listContainerB = nullptr;
    effects->ShowChildrenFromJson(Parse(R"({"positions": [1]})"));
    EXPECT_TRUE(log.Contains(texts::kBoardNoSecondList));
}

TEST_F(ChosenChildrenTest, ANotDonePayloadHidesTheSecondListAfterClearingTheFirst) {
    // 2 is held and 3 is named, so this payload would draw the pair 2_3 if it were done. Because
    // it is not, both lists end up hidden and no piece is asked for.
    effects->ShowRandomChildren(Parse(R"({"done": false, "held": [2], "positions": [3]})"), 0);
    EXPECT_FALSE(AnyShownInA());
    for (int position = 1; position <= 4; ++position) EXPECT_FALSE(EntryB(position)->activeSelf());
    EXPECT_EQ(Shows(2, 3), 0u);
}

TEST_F(ChosenChildrenTest, EachPairIsShownOncePerCallAcrossBothLists) {
    // 3 borders only 2 among the held numbers; 4 borders 3 and 6.
    effects->ShowRandomChildren(
        Parse(R"({"done": true, "held": [2, 15], "positions": [3, 3, 9], "secondPairs": [3, 14]})"), 0);
    EXPECT_FALSE(AnyShownInA());
    // Position 3 comes twice in the first list and once more in the second, and its one held
    // neighbour is 2, so three draws lead to the same pair, which is shown a single time.
    EXPECT_EQ(Shows(2, 3), 1u);
    EXPECT_EQ(Shows(14, 15), 1u);
    // Just the pairs 2_3 and 14_15 are reported. Position 9 borders neither 2 nor 15 and adds
    // nothing, not even a message.
    EXPECT_EQ(log.Errors().size(), 2u);

    // A new call starts with nothing drawn.
    effects->ShowRandomChildren(Parse(R"({"done": true, "held": [2], "positions": [3]})"), 0);
    // The count was 1 from the first call, so 2 means that the pair was shown again: the record of
    // drawn pairs lasts for one call.
    EXPECT_EQ(Shows(2, 3), 2u);
}

// Held 1 with position 11 leads to the special pair. It is named once in each list and shown both
// times, unlike an ordinary pair, which is shown once per call.
TEST_F(ChosenChildrenTest, TheSpecialPairIsShownByEachDraw) {
    effects->ShowRandomChildren(
        Parse(R"({"done": true, "held": [1], "positions": [11], "secondPairs": [11]})"), 0);
    std::size_t missingA = 0;
    for (const LogEntry& entry : log.Errors())
        missingA += entry.text == FormatText(texts::kPieceMissing, {texts::kSpecialPieceA}) ? 1 : 0;
    EXPECT_EQ(missingA, 2u);
}

TEST_F(ChosenChildrenTest, EmptyHeldNumbersShowNothingButStillClearTheFirstList) {
    // There is no "held" member at all, which reads as an empty list: no position can find a
    // partner and nothing is reported.
    effects->ShowRandomChildren(Parse(R"({"done": true, "positions": [3, 5], "secondPairs": [9]})"), 0);
    EXPECT_FALSE(AnyShownInA());
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());

    effects->listContainerA = nullptr;
    // Two problems in one call, a missing first list and a payload that is not an object. Both are
    // logged, and just one of them as an error.
    effects->ShowRandomChildren(Parse("null"), 0);
    EXPECT_EQ(log.Errors().size(), 1u);  // no first list
    EXPECT_TRUE(log.Contains(FormatText(texts::kChosenNotObject, {texts::kOpRandomPairs})));
}

// Builds a real piece for the pair 2_3, so that the chosen face sprite and highlight child can be
// inspected instead of a missing-piece error.
TEST_F(ChosenChildrenTest, TheColourKeyPicksTheHighlightInAnyCaseAndDefaultsToTheFirst) {
    // Piece 2_3 in the scene: shown with the drawn member first (2 < 3: the path runs forward).
    std::vector<Ref<Transform>> waypoints;
    GameObject* holder = GameObject::Create("waypoints");
    for (int i = 0; i < 8; ++i) {
        GameObject* point = GameObject::Create("p", holder->transform());
        point->transform()->SetPosition({float(100 * i), 0, 0});
        waypoints.emplace_back(point->transform());
    }
    GameObject* piece = GameObject::CreateUI(PairPieceBoard::PieceName(2, 3));
    piece->AddComponent<Image>();
    // The highlight children are created in the order of their name table, so the child index
    // equals the index of the colour key. The cases rely on this when they use lit for both the
    // face and the child.
    for (std::string_view name : texts::kHighlightChildren)
        GameObject::CreateUI(std::string(name), piece->transform())->AddComponent<PathMover>()->waypoints =
            waypoints;
    auto* texture = Object::Create<Texture2D>(2, 2);
    std::vector<Sprite*> faces;
    for (std::string_view key : texts::kHighlightKeys) {
        auto face = Sprite::CreateOwned(texture, Rect(0, 0, 2, 2), Vector2(0.5f, 0.5f));
        // The raw pointer is noted before the sprite is moved into Resources, because the owning
        // pointer is empty afterwards.
        faces.push_back(face.get());
        Resources::Add(std::string(texts::kPieceFaceFolder) + std::string(key) +
                           std::string(texts::kPieceFaceJoiner) + "2_3",
                       std::move(face));
    }

    struct Case {
        const char* name;
        Json options;  // null: the payload has no options
        std::size_t lit;
    };
    const Case cases[] = {
        {"key in capitals", Json{{std::string(texts::kChosenColourKey), Upper(texts::kHighlightKeys[1])}}, 1},
        {"options without a colour key", Json{{std::string(texts::kChosenKindKey), 2}}, 0},
        {"no options", Json(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The piece and its highlights are switched off before each case, so what is visible
        // afterwards comes from that case's call.
        piece->SetActive(false);
        for (Transform* child : piece->transform()->children()) child->gameObject()->SetActive(false);
        Json payload{{std::string(texts::kChosenDoneKey), true},
                     {std::string(texts::kChosenHeldKey), Json::array({2})},
                     {std::string(texts::kChosenPositionsKey), Json::array({3})}};
        // The options member is left out altogether for a null value, so that the last case tests
        // an absent key and not a key holding null.
        if (!c.options.is_null()) payload[std::string(texts::kChosenOptionsKey)] = c.options;
        effects->ShowRandomChildren(payload, 0);
        EXPECT_TRUE(piece->activeSelf());
        // The face and the lit child are checked against the same index, so the two cannot
        // disagree about the colour.
        EXPECT_EQ(piece->GetComponent<Image>()->sprite(), faces[c.lit]);
        for (std::size_t i = 0; i < faces.size(); ++i)
            EXPECT_EQ(piece->transform()->GetChild(int(i))->gameObject()->activeSelf(), i == c.lit) << i;
        EXPECT_FALSE(
            piece->transform()->GetChild(int(c.lit))->gameObject()->GetComponent<PathMover>()->reverse);
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ChosenChildrenTest, EveryHeldNeighbourCanBeDrawn) {
    // A fixed seed makes the draws the same on each run, so this test cannot pass or fail by
    // chance.
    Random::InitState(11);
    // 8 borders 5, 6, 9 and 10: over many calls each pair is drawn.
    for (int i = 0; i < 80; ++i)
        effects->ShowRandomChildren(Parse(R"({"done": true, "held": [5, 6, 9, 10], "positions": [8]})"), 0);
    // For 9 and 10 the larger number is passed first, so this depends on PieceName giving one name
    // for both orders.
    for (int member : {5, 6, 9, 10}) EXPECT_GT(Shows(member, 8), 0u) << member;
    // Each call has one position and draws one pair, so 80 calls make 80 shows; a smaller sum
    // would mean a draw outside these four pairs or none at all.
    EXPECT_EQ(Shows(5, 8) + Shows(6, 8) + Shows(8, 9) + Shows(8, 10), 80u);
}

}  // namespace
