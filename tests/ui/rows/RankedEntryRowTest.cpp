// The rows of the three ranked lists: texts, icon by key, trend, one click listener per reused row, and the
// latest picture from a real picture cache.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/ModeSwitchView.h"
#include "support/PictureCacheFixture.h"
#include "ui/rows/RankedEntryRow.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
using namespace std::chrono_literals;
namespace texts = mossgrove::ui_texts;

namespace {

// Each test gets a fresh fixture, so a row starts unfilled with hand-wired parts instead of a
// prefab. The picture cache is not made here; a test that expects pictures calls MakeCache first,
// and the log checked at the end of several tests comes from the base fixture.
class RankedEntryRowTest : public testing_support::PictureCacheFixture {
protected:
    RankedEntryRowTest() {
        GameObject* host = GameObject::Create("Catalog");
        // The catalog gets its sprites while its host is inactive, so nothing that runs on
        // activation can find them empty. Keep SetActive(true) after the assignments.
        host->SetActive(false);
        auto* catalog = host->AddComponent<ThemeCatalog>();
        crest = MakeSprite();
        fallback = MakeSprite();
        catalog->namedSprites = {{"crest", crest}};
        catalog->defaultNamedSprite = fallback;
        host->SetActive(true);
        popup = GameObject::CreateUI("Popup")->AddComponent<ModeSwitchView>();

        GameObject* root = GameObject::CreateUI("Row");
        row = root->AddComponent<RankedEntryRow>();
        row->positionText = Text(root, "Position");
        row->nameText = Text(root, "Name");
        row->countText = Text(root, "Count");
        row->iconImage = GameObject::CreateUI("Icon", root->transform())->AddComponent<Image>();
        row->pictureImage = GameObject::CreateUI("Picture", root->transform())->AddComponent<Image>();
        // The picture object starts hidden, so a test that later finds it active knows that the
        // row itself showed it.
        row->pictureImage->gameObject()->SetActive(false);
        row->trendImage = GameObject::CreateUI("Trend", root->transform())->AddComponent<Image>();
        // The tint and the arrow are separate parts: trendGraphic takes the colour and trendImage
        // takes the sprite, which lets the trend tests check them independently.
        row->trendGraphic = root->AddComponent<Image>();
        row->greaterColor = Color32(20, 200, 40, 255);
        row->smallerColor = Color32(220, 30, 10, 255);
        up = MakeSprite();
        down = MakeSprite();
        // The order matters: the first sprite stands for a later value that is greater, the second
        // for one that is smaller.
        row->trendSprites = {up, down};
        row->openButton = root->AddComponent<Button>();
    }

    // Each call makes a new sprite on its own texture, so the tests can tell sprites apart by
    // pointer although they all look the same.
    static Sprite* MakeSprite() {
        return Sprite::Create(Object::Create<Texture2D>(2, 2), Rect(0, 0, 2, 2), {0.5f, 0.5f});
    }
    static TextMeshProUGUI* Text(GameObject* root, const std::string& name) {
        return GameObject::CreateUI(name, root->transform())->AddComponent<TextMeshProUGUI>();
    }
    // Just the two compared values vary. The player id 5 and the picture name "ash" are fixed
    // because the reuse and picture tests check for them.
    static SecondListEntry Trend(int earlier, int later) {
        return {.playerId = 5,
                .count = 12000,
                .name = "Ash",
                .iconKey = "crest",
                .pictureName = "ash",
                .earlierValue = earlier,
                .laterValue = later};
    }

    Sprite* crest = nullptr;
    Sprite* fallback = nullptr;
    Sprite* up = nullptr;
    Sprite* down = nullptr;
    ModeSwitchView* popup = nullptr;
    RankedEntryRow* row = nullptr;
};

TEST_F(RankedEntryRowTest, APlayerEntryShowsItsTextsIconAndOpensItsPlayer) {
    MakeCache();
    // The icon key is upper case while the catalog registered "crest", so the icon check below
    // passes only if the lookup ignores case. The count 1234567 has seven digits and so needs two
    // separators.
    row->FillFirst({.playerId = 17,
                    .count = 1234567,
                    .name = "<b>Rowan</b>",
                    .iconKey = "CREST",
                    .pictureName = "rowan"},
                   3);
    EXPECT_EQ(row->nameText->text(), "<b>Rowan</b>");
    // With rich text off the label draws the tags of a player's name as plain characters; the text
    // check alone would not show that.
    EXPECT_FALSE(row->nameText->richText());
    EXPECT_EQ(row->countText->text(), "1,234,567");
    EXPECT_EQ(row->positionText->text(), FormatText(texts::kRankedPositionFormat, {"3"}));
    EXPECT_EQ(row->iconImage->sprite(), crest);  // keys in any case
    EXPECT_EQ(row->pictureRequest().requestedName(), "rowan");
    // Invoke stands in for a tap. The popup is not handed to the row, so the id 17 arriving there
    // also proves that the row finds it.
    row->openButton->onClick.Invoke();
    EXPECT_EQ(popup->userId(), 17);
}

TEST_F(RankedEntryRowTest, AReusedRowOpensOnlyItsNewPlayer) {
    MakeCache();
    int opened = 0;
    // This probe is added before any fill. If fills only added listeners, the count below would be
    // 4 (the probe and one for each of three fills) and not 1.
    row->openButton->onClick.AddListener([&] { ++opened; });  // a fill clears the button's code listeners
    row->FillFirst({.playerId = 1, .name = "A"}, 1);
    row->FillFirst({.playerId = 2, .name = "B"}, 2);
    // The last fill goes through the other method, so clearing has to work across both kinds of
    // entry, and the popup must get id 5 and not 1 or 2.
    row->FillSecond(Trend(1, 1), 3);
    row->openButton->onClick.Invoke();
    EXPECT_EQ(popup->userId(), 5);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(row->openButton->onClick.GetListenerCount(), 1);

    // A key row has no click of its own and asks for no picture.
    row->FillThird({.count = 4, .key = "ashvale"}, 4);
    EXPECT_EQ(row->openButton->onClick.GetListenerCount(), 0);
    // The fill before this one asked for "ash", so an empty name here means the key fill dropped
    // that request and did not just leave it standing.
    EXPECT_EQ(row->pictureRequest().requestedName(), "");
}

TEST_F(RankedEntryRowTest, TheTrendShowsTheDirectionOfTheLaterValue) {
    MakeCache();
    // One expected outcome for a pair of values; a null sprite means that the fill must not set
    // one.
    struct Case {
        int earlier, later;
        bool shown;
        Sprite* sprite;
        Color32 tint;
    };
    // From 3 to 5 the value grew, giving the first sprite and greaterColor; from 5 to 3 it gives
    // the second sprite and smallerColor; 4 to 4 hides the arrow and tints white.
    const Case cases[] = {
        {3, 5, true, up, {20, 200, 40, 255}},
        {5, 3, true, down, {220, 30, 10, 255}},
        {4, 4, false, nullptr, {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        // The row is reused across cases, so the sprite is cleared and the object set to the
        // opposite of what is expected. Without this the check could pass on what the last case
        // left behind.
        row->trendImage->SetSprite(nullptr);
        row->trendImage->gameObject()->SetActive(!c.shown);
        row->FillSecond(Trend(c.earlier, c.later), 1);
        SCOPED_TRACE(testing::Message() << c.earlier << " -> " << c.later);
        EXPECT_EQ(row->trendImage->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(row->trendImage->sprite(), c.sprite);
        // The equal case runs after the falling one, so white here shows that the old tint is
        // reset. Converting to Color32 compares whole bytes and avoids float rounding.
        EXPECT_EQ(Color32(row->trendGraphic->color()), c.tint);
    }
}

TEST_F(RankedEntryRowTest, TooFewTrendSpritesWarnAndStillTint) {
    MakeCache();
    // A fall from 9 to 2 needs the second sprite, which a list of one does not have. The row has
    // to check the size before it indexes, warn, and still show the arrow object and the colour.
    row->trendSprites = {up};
    row->FillSecond(Trend(9, 2), 1);
    EXPECT_TRUE(log.Contains(FormatText(texts::kRankedNoTrendSprite, {"1"})));
    EXPECT_TRUE(row->trendImage->gameObject()->activeSelf());
    EXPECT_EQ(Color32(row->trendGraphic->color()), Color32(220, 30, 10, 255));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RankedEntryRowTest, AKeyEntryShowsTheKeysDisplayTextOrTheDefaultName) {
    // No cache is made in this test, and the log must still hold no errors at the end, because a
    // key row has no picture to ask for.
    row->FillThird({.count = 2500, .key = "ashvale"}, 2);
    EXPECT_EQ(row->nameText->text(), ThemeCatalog::MapDisplayText("ashvale"));
    EXPECT_EQ(row->countText->text(), "2,500");
    EXPECT_EQ(row->positionText->text(), FormatText(texts::kRankedPositionFormat, {"2"}));
    // The catalog knows just "crest", so the key "ashvale" falls back to the default sprite.
    EXPECT_EQ(row->iconImage->sprite(), fallback);
    // An empty key is replaced by the default name, and a count of zero is written as "0" and not
    // left blank.
    row->FillThird({.count = 0, .key = ""}, 9);
    EXPECT_EQ(row->nameText->text(), texts::kRankedDefaultName);
    EXPECT_EQ(row->countText->text(), "0");
    // A key with markup comes through unchanged, so it needs rich text off just as a player name
    // does.
    row->FillThird({.count = 1, .key = "<i>New</i>"}, 1);
    EXPECT_EQ(row->nameText->text(), "<i>New</i>");
    EXPECT_FALSE(row->nameText->richText());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RankedEntryRowTest, ThePictureOfTheLatestFillIsShown) {
    RemoteImageCache* cache = MakeCache();
    // The number is the picture's width. Each picture in this test has its own width, so WidthOf
    // tells which one is shown.
    StoreOnDisk(*cache, "ash", 4);
    row->FillSecond(Trend(1, 2), 1);
    // There is no waiting between the fill and this check: a picture already on disk has to be in
    // place when FillSecond returns.
    EXPECT_EQ(WidthOf(row->pictureImage.Get()), 4);
    EXPECT_TRUE(row->pictureImage->gameObject()->activeSelf());
    EXPECT_EQ(row->pictureImage->color(), Color(1, 1, 1, 1));

    ServeSlowly("slow", 3, 150ms);
    StoreOnDisk(*cache, "fern", 6);
    // The slow picture, 3 wide, is still on its way when the second fill asks for "fern". After
    // Settle the width must be 6; a 3 would mean the late answer overwrote the newer one.
    row->FillFirst({.playerId = 1, .pictureName = "slow"}, 1);
    row->FillFirst({.playerId = 2, .pictureName = "fern"}, 2);
    ASSERT_TRUE(Settle(*cache));
    EXPECT_EQ(WidthOf(row->pictureImage.Get()), 6);
    // A superseded answer is dropped quietly: it must not be reported as a missing picture.
    for (const char* name : {"ash", "slow", "fern"})
        EXPECT_FALSE(log.Contains(FormatText(texts::kRankedNoPicture, {name}))) << name;
}

TEST_F(RankedEntryRowTest, ARowDestroyedBeforeItsPictureArrivesWarnsWithTheNameAndChangesNothing) {
    RemoteImageCache* cache = MakeCache();
    ServeSlowly("slow", 3, 100ms);
    // The image is fetched before the row is destroyed, because the row's fields must not be read
    // afterwards. It sits on a child object and outlives the component.
    Image* picture = row->pictureImage.Get();
    row->FillFirst({.playerId = 1, .pictureName = "slow"}, 1);
    // Just the component is destroyed, not its object. The step lets that take effect before the
    // answer arrives after 100 ms.
    Object::Destroy(row);
    Step();
    ASSERT_TRUE(Settle(*cache));
    EXPECT_EQ(picture->sprite(), nullptr);
    EXPECT_TRUE(log.Contains(FormatText(texts::kRankedNoPicture, {"slow"})));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RankedEntryRowTest, NoTextureOrNoImageWarnsWithTheName) {
    // The callbacks are called directly to reach two failures without a cache: first an image but
    // no texture, then a texture but no image. The different names let each warning be matched to
    // its call.
    row->OnFirstPictureLoaded("gone", nullptr);
    row->pictureImage = nullptr;
    row->OnSecondPictureLoaded("away", Object::Create<Texture2D>(2, 2));
    EXPECT_TRUE(log.Contains(FormatText(texts::kRankedNoPicture, {"gone"})));
    EXPECT_TRUE(log.Contains(FormatText(texts::kRankedNoPicture, {"away"})));
}

}  // namespace
