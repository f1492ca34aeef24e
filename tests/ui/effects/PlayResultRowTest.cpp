// The result row of one play.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/TextFormat.h"
#include "engine/json/JsonRecord.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Image.h"
#include "online/OnlineTexts.h"
#include "online/PlayRecord.h"
#include "support/EngineTest.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// Reports a parse failure but still returns the record, since gtest's ASSERT macros cannot be used
// in a function that returns a value. Members left out of the text are no failure, as the plays
// read from "{}" show.
PlayRecord Play(const char* json) {
    PlayRecord play;
    EXPECT_TRUE(FromJsonText(json, play).ok()) << json;
    return play;
}

class PlayResultRow : public testing_support::EngineTest {
protected:
    // The container starts hidden, so a test can see that building a row also shows the container.
    PlayResultRow() {
        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
        GameObject* container = GameObject::CreateUI("rows");
        container->SetActive(false);
        effects->rowContainer = container;
        effects->rowPrefab = BuildPrefab(true);
        // Only these three paths are registered: the pictures of seats 1 and 2, and the detail
        // picture for value 7 with seat 2. A case that expects a sprite must lead to one of them.
        for (std::string path :
             {FormatText(texts::kSeatSpritePath, {"1"}), FormatText(texts::kSeatSpritePath, {"2"}),
              FormatText(texts::kDetailSpritePath, {"7", "2"})}) {
            auto sprite =
                Sprite::CreateOwned(Object::Create<Texture2D>(1, 1), Rect(0, 0, 1, 1), {0.5f, 0.5f});
            // The raw pointer has to be noted before the move, which leaves the local variable
            // empty.
            sprites[path] = sprite.get();
            Resources::Add(path, std::move(sprite));
        }
    }
    // Parts start inactive, so one found active later was switched on by the code under test.
    static GameObject* Hidden(std::string_view name, GameObject* parent, bool image = false) {
        GameObject* object = GameObject::CreateUI(std::string(name), parent ? parent->transform() : nullptr);
        if (image) object->AddComponent<Image>();
        object->SetActive(false);
        return object;
    }
    // The first part under the card holds the three level marks L0 to L2; the other three parts
    // are its siblings. Without the card, all of these are absent as well, which gives the tests a
    // row with a missing part.
    static GameObject* BuildPrefab(bool withCard) {
        GameObject* row = GameObject::CreateUI("Row");
        Hidden(online_texts::kPartsFlag1, row);
        Hidden(online_texts::kPartsFlag2, row);
        Hidden(texts::kRowDetailChild, row, true);
        if (withCard) {
            GameObject* card = Hidden(texts::kRowCardChild, row, true);
            GameObject* levels = Hidden(texts::kRowPartChildren[0], card);
            for (int i = 0; i < 3; ++i) Hidden("L" + std::to_string(i), levels);
            for (int i = 1; i < 4; ++i) Hidden(texts::kRowPartChildren[i], card);
        }
        // The prefab itself is inactive, so a row that shows must have been activated after it was
        // copied.
        row->SetActive(false);
        return row;
    }
    // Takes the last child because a replaced row is destroyed only when the frame ends: right
    // after a second build the old row can still come first. Returns null for an empty container.
    GameObject* Row() const {
        Transform* rows = effects->rowContainer->transform();
        return rows->childCount() ? rows->GetChild(rows->childCount() - 1)->gameObject() : nullptr;
    }
    // Needs an existing row and a path that is in it, as neither result is checked.
    GameObject* Part(std::string_view path) const { return Row()->transform()->FindPath(path)->gameObject(); }
    // Reads the part's own flag and not its parents', so a level mark can count as shown although
    // the card above it is hidden. The "other seat" case relies on this.
    bool Shown(std::string_view path) const { return Part(path)->activeSelf(); }
    Sprite* SpriteOf(std::string_view path) const { return Part(path)->GetComponent<Image>()->sprite(); }

    UiEffects* effects = nullptr;
    // Sprite path to registered sprite. The pointers do not own anything.
    std::map<std::string, Sprite*> sprites;
};

TEST_F(PlayResultRow, EachPlayKindDressesTheRowItNeeds) {
    const std::string card(texts::kRowCardChild);
    const std::string levels = card + "/" + std::string(texts::kRowPartChildren[0]) + "/L";
    auto part = [&card](int i) { return card + "/" + std::string(texts::kRowPartChildren[i]); };
    struct Case {
        const char* name;
        const char* first;
        const char* second;
        std::string_view kind;
        std::vector<std::string> shown;  // every other checked part stays hidden
        std::string sprite;              // the card's (or the detail's) sprite path; empty: none
    };
    // In the own plays the level counts downwards: level 2 shows 3 - 2 = 1 mark and part 1, level
    // 1 shows two marks and part 2, and level 3 shows the bare card. For the other seat, seats 1
    // and 3 are taken, so the picture is that of seat 2.
    const std::vector<Case> cases = {
        {"own, level 2",
         R"({"seat": 3})",
         R"({"seat": 1, "level": 2})",
         texts::kPlayKindOwn,
         {card, levels + "0", part(1)},
         FormatText(texts::kSeatSpritePath, {"1"})},
        {"own, level 1",
         R"({"seat": 3})",
         R"({"seat": 2, "level": 1})",
         texts::kPlayKindOwn,
         {card, levels + "0", levels + "1", part(2)},
         FormatText(texts::kSeatSpritePath, {"2"})},
        {"own, level 3",
         R"({"seat": 3})",
         R"({"seat": 1, "level": 3})",
         texts::kPlayKindOwn,
         {card},
         FormatText(texts::kSeatSpritePath, {"1"})},
        {"other seat",
         R"({"seat": 1})",
         R"({"seat": 3})",
         texts::kPlayKindOther,
         {levels + "0", levels + "1", levels + "2", part(2), part(3)},
         FormatText(texts::kSeatSpritePath, {"2"})},
        {"placed",
         R"({})",
         R"({"seat": 2, "detail": {"value": 7}})",
         texts::kPlayKindPlaced,
         {std::string(texts::kRowDetailChild)},
         FormatText(texts::kDetailSpritePath, {"7", "2"})},
        {"unknown kind", R"({})", R"({"seat": 1, "level": 1})", "<b>other</b>", {}, ""},
    };
    // Each case looks at all of these parts, so one that is switched on by mistake fails as surely
    // as one that stays off.
    const std::vector<std::string> checked = {
        card,    levels + "0", levels + "1", levels + "2",
        part(1), part(2),      part(3),      std::string(texts::kRowDetailChild)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        effects->BuildRowsFromJson(Play(c.first), Play(c.second), c.kind);
        ASSERT_TRUE(Row());
        EXPECT_TRUE(Row()->activeSelf());
        EXPECT_TRUE(effects->rowContainer->activeSelf());
        for (const std::string& path : checked) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), path) != c.shown.end();
            EXPECT_EQ(Shown(path), expected) << path;
        }
        // A placed play puts its picture on the detail child, the other kinds on the card. For the
        // unknown kind the card must have no sprite.
        const std::string pictured =
            c.kind == texts::kPlayKindPlaced ? std::string(texts::kRowDetailChild) : card;
        EXPECT_EQ(SpriteOf(pictured), c.sprite.empty() ? nullptr : sprites.at(c.sprite));
        EXPECT_FALSE(Shown(online_texts::kPartsFlag1));
        EXPECT_TRUE(log.Errors().empty());
        // Ends the frame, so that rows waiting to be destroyed are gone before the next case.
        Step();
    }
    // Works only while the unknown kind is the last case, because each case clears the log first.
    // The row was still added, and the kind is logged as written, tags included.
    EXPECT_TRUE(log.Contains(FormatText(texts::kRowsUnknownKind, {"<b>other</b>"})));
}

// Both marks appear when the second play's optionalSeat equals the first play's otherSeat: 2
// matches 2, while 3 or an absent seat does not. The kind "none" is not a known one, so it dresses
// nothing else.
TEST_F(PlayResultRow, TheMarksShowWhenThePlayNamesTheComparedSeat) {
    struct Case {
        const char* second;
        bool marked;
    };
    for (const Case& c : std::vector<Case>{{R"({"seat": 1, "optionalSeat": 2})", true},
                                           {R"({"seat": 1, "optionalSeat": 3})", false},
                                           {R"({"seat": 1})", false}}) {
        SCOPED_TRACE(c.second);
        effects->BuildRowsFromJson(Play(R"({"otherSeat": 2})"), Play(c.second), "none");
        EXPECT_EQ(Shown(online_texts::kPartsFlag1), c.marked);
        EXPECT_EQ(Shown(online_texts::kPartsFlag2), c.marked);
        Step();
    }
}

// The first play has seat 2; the second repeats it or has 4 or 0, so no remaining seat can be
// worked out. That is one error, raised after the marks are set but before the card gets a picture
// or its last part is shown.
TEST_F(PlayResultRow, SeatsThatLeaveNoThirdSeatStopAfterTheMarks) {
    for (const char* seats : {R"({"seat": 2})", R"({"seat": 4})", R"({"seat": 0})"}) {
        SCOPED_TRACE(seats);
        log.Clear();
        // Inserting at index 1 puts the member just after the opening brace: {"seat": 4} becomes
        // {"optionalSeat": 1, "seat": 4}. It matches otherSeat 1, so the marks must show. The
        // temporary string lives until the full call ends, so its text stays valid while it is
        // parsed.
        effects->BuildRowsFromJson(Play(R"({"seat": 2, "otherSeat": 1})"),
                                   Play(std::string(seats).insert(1, R"("optionalSeat": 1, )").c_str()),
                                   texts::kPlayKindOther);
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(Shown(online_texts::kPartsFlag1));
        EXPECT_EQ(SpriteOf(texts::kRowCardChild), nullptr);
        EXPECT_FALSE(
            Shown(std::string(texts::kRowCardChild) + "/" + std::string(texts::kRowPartChildren[3])));
        Step();
    }
}

// Two builds in one frame leave a single row once the frame has ended, so the caller need not step
// between plays.
TEST_F(PlayResultRow, ASecondPlayReplacesTheRowAndAMissingPartIsNeverUsed) {
    effects->BuildRowsFromJson(Play("{}"), Play(R"({"seat": 1, "level": 1})"), texts::kPlayKindOwn);
    effects->BuildRowsFromJson(Play("{}"), Play(R"({"seat": 1, "level": 2})"), texts::kPlayKindOwn);
    Step();
    EXPECT_EQ(effects->rowContainer->transform()->childCount(), 1);

    // With the card missing, both kinds log exactly one error that names it, and the undressed row
    // stays in the container.
    effects->rowPrefab = BuildPrefab(false);
    for (std::string_view kind : {texts::kPlayKindOwn, texts::kPlayKindOther}) {
        log.Clear();
        effects->BuildRowsFromJson(Play(R"({"seat": 1})"), Play(R"({"seat": 2, "level": 1})"), kind);
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(log.Contains(FormatText(texts::kRowsNoPart, {texts::kRowCardChild})));
    }
    Step();
    EXPECT_EQ(effects->rowContainer->transform()->childCount(), 1);

    log.Clear();
    // The old row is removed before the prefab is looked at, so a missing prefab ends with an
    // empty container and not with the previous play's row.
    effects->rowPrefab = nullptr;
    effects->BuildRowsFromJson(Play("{}"), Play("{}"), texts::kPlayKindOwn);
    EXPECT_TRUE(log.Contains(texts::kRowsNoPrefab));
    Step();
    EXPECT_EQ(effects->rowContainer->transform()->childCount(), 0);
}

}  // namespace
