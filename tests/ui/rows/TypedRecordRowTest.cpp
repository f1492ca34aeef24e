// The statistics row with a type switch and an icon by number, the picture row and the profile list rows.
#include <gtest/gtest.h>

#include <string>

#include "api/ListRecords.h"
#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/profiles/ProfileListView.h"
#include "support/PictureCacheFixture.h"
#include "ui/rows/PictureRow.h"
#include "ui/rows/ProfileListRow.h"
#include "ui/rows/TypedRecordRow.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// Shares the builders for the small rows. It rests on the picture fixture because the picture row
// loads through the cache.
class SmallRowsTest : public testing_support::PictureCacheFixture {
protected:
    static TextMeshProUGUI* Text(GameObject* root, const char* name) {
        return GameObject::CreateUI(name, root->transform())->AddComponent<TextMeshProUGUI>();
    }
    static Sprite* MakeSprite() {
        return Sprite::Create(Object::Create<Texture2D>(2, 2), Rect(0, 0, 2, 2), {0.5f, 0.5f});
    }
    // Makes a typed row with every part assigned and seven separate sprites, one for each icon
    // number from 1 to 7. Tests take parts away again to see how the row copes.
    TypedRecordRow* MakeTypedRow() {
        GameObject* root = GameObject::CreateUI("TypedRow");
        auto* row = root->AddComponent<TypedRecordRow>();
        row->nameText = Text(root, "Name");
        row->pairText = Text(root, "Pair");
        row->countText = Text(root, "Count");
        row->typeObject1 = GameObject::CreateUI("Type1", root->transform());
        row->typeObject2 = GameObject::CreateUI("Type2", root->transform());
        row->iconObject = GameObject::CreateUI("Icon", root->transform());
        // The image sits on the icon object itself, so switching that object off hides the icon
        // without touching its sprite.
        row->iconImage = row->iconObject->AddComponent<Image>();
        row->noIconObject = GameObject::CreateUI("NoIcon", root->transform());
        for (int i = 0; i < 7; ++i) row->iconSprites.emplace_back(MakeSprite());
        return row;
    }
};

TEST_F(SmallRowsTest, TypedRowTextsAndTypeSwitch) {
    TypedRecordRow* row = MakeTypedRow();
    struct Case {
        int type;
        bool first, second;
    };
    // Type 5 leaves both as the type before it left them.
    const Case cases[] = {{0, false, false}, {1, true, false},  {5, true, false},
                          {2, false, true},  {-3, false, true}, {0, false, false}};
    // The cases share one row and their order matters. Type 5 comes after 1 and keeps the first
    // object on, -3 comes after 2 and keeps the second on, and 0 switches both off.
    for (const Case& c : cases) {
        row->SetData({.name = "<b>Fern</b>",
                      .secondCount = 4,
                      .firstCount = 12,
                      .thirdCount = 1234567,
                      .iconNumber = 1},
                     c.type);
        EXPECT_EQ(row->typeObject1->activeSelf(), c.first) << c.type;
        EXPECT_EQ(row->typeObject2->activeSelf(), c.second) << c.type;
    }
    EXPECT_EQ(row->nameText->text(), "<b>Fern</b>");
    EXPECT_FALSE(row->nameText->richText());
    // firstCount comes before secondCount in the pair, so 12 and 4 appear in that order.
    EXPECT_EQ(row->pairText->text(), FormatText(texts::kPairFormat, {"12", "4"}));
    // This count has no thousands separators, unlike the value in the picture row.
    EXPECT_EQ(row->countText->text(), "1234567");
}

TEST_F(SmallRowsTest, OnlyIconNumbersOneToSevenShowAnIcon) {
    TypedRecordRow* row = MakeTypedRow();
    for (int number : {1, 4, 7}) {
        row->SetData({.iconNumber = number}, 0);
        // Icon numbers start at 1 and the sprite list at 0, so number 7 uses index 6.
        EXPECT_EQ(row->iconImage->sprite(), row->iconSprites[std::size_t(number - 1)].Get());
        EXPECT_TRUE(row->iconObject->activeSelf());
        EXPECT_FALSE(row->noIconObject->activeSelf());
    }
    // After the loop this is the sprite of number 7; the refused numbers below must leave it in
    // place.
    Sprite* last = row->iconImage->sprite();
    // Covers both neighbours of the range and far values on each side. Subtracting 1 from
    // INT32_MIN would overflow, so the range has to be checked before the number is turned into an
    // index.
    for (int number : {0, 8, -1, 1 << 30, INT32_MIN}) {
        row->SetData({.iconNumber = number}, 0);
        EXPECT_TRUE(row->noIconObject->activeSelf()) << number;
        EXPECT_FALSE(row->iconObject->activeSelf()) << number;
        EXPECT_EQ(row->iconImage->sprite(), last) << number;  // the icon keeps its sprite
    }
    // A row set up with fewer sprites treats the missing ones as no icon.
    row->iconSprites.resize(3);
    // Number 5 is within 1 to 7 but needs index 4, and only indices 0 to 2 are left, so the length
    // of the list counts as well as the range.
    row->SetData({.iconNumber = 5}, 0);
    EXPECT_TRUE(row->noIconObject->activeSelf());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SmallRowsTest, WithoutItsTextsATypedRowWarns) {
    TypedRecordRow* row = MakeTypedRow();
    // One missing text stops the fill before anything is written. Icon number 2 would have hidden
    // the no-icon object, but it is still active as created, and the name is still empty.
    row->pairText = nullptr;
    row->SetData({.name = "x", .iconNumber = 2}, 1);
    EXPECT_EQ(row->nameText->text(), "");
    EXPECT_TRUE(row->noIconObject->activeSelf());
    EXPECT_TRUE(log.Contains(texts::kTypedRowNoTexts));
}

TEST_F(SmallRowsTest, PictureRowShowsNameValueAndItsLatestPicture) {
    RemoteImageCache* cache = MakeCache();
    // A picture on disk is answered within the request, so its width can be checked right after
    // SetData without settling the cache.
    StoreOnDisk(*cache, "moss", 4);
    GameObject* root = GameObject::CreateUI("PictureRow");
    auto* row = root->AddComponent<PictureRow>();
    row->nameText = Text(root, "Name");
    row->valueText = Text(root, "Value");
    row->pictureImage = GameObject::CreateUI("Picture", root->transform())->AddComponent<Image>();
    // Hidden at first, so the active check below proves that the arriving picture switched it on.
    row->pictureImage->gameObject()->SetActive(false);
    row->SetData({.name = "<i>Moss</i>", .value = 25000, .pictureName = "moss"});
    EXPECT_EQ(row->nameText->text(), "<i>Moss</i>");
    EXPECT_FALSE(row->nameText->richText());
    EXPECT_EQ(row->valueText->text(), "25,000");
    EXPECT_EQ(WidthOf(row->pictureImage.Get()), 4);
    EXPECT_TRUE(row->pictureImage->gameObject()->activeSelf());

    // The delay keeps this picture loading while the row is filled once more.
    ServeSlowly("slow", 3, std::chrono::milliseconds(100));
    row->SetData({.name = "Slow", .value = -5, .pictureName = "slow"});
    // An empty picture name still makes the earlier request stale. The slow picture, made with
    // size 3, must not appear, and the row keeps the one of width 4 it already had.
    row->SetData({.name = "None", .value = 0, .pictureName = ""});
    ASSERT_TRUE(Settle(*cache));
    EXPECT_EQ(WidthOf(row->pictureImage.Get()), 4);
    EXPECT_EQ(row->valueText->text(), "0");
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SmallRowsTest, ProfileRowsOpenTheirRecordOnceAfterARebind) {
    // The rows are never given this view; they have to find it when they need it.
    auto* view = GameObject::Create("ProfileList")->AddComponent<ProfileListView>();
    view->summaryPanel = GameObject::Create("Summary");
    view->summaryPanel->SetActive(false);
    view->detailsPanel = GameObject::Create("Details");
    // With both panels hidden at the start, the active flags show which of them a click opened.
    view->detailsPanel->SetActive(false);
    view->summaryTitle = Text(view->gameObject(), "SummaryTitle");
    view->detailsTitle = Text(view->gameObject(), "DetailsTitle");

    GameObject* root = GameObject::CreateUI("ProfileRow");
    auto* row = root->AddComponent<ProfileListRow>();
    row->label = Text(root, "Label");
    row->openButton = root->AddComponent<Button>();
    int stale = 0;
    row->openButton->onClick.AddListener([&] { ++stale; });  // binding clears the button's code listeners
    row->BindClick({.firstText = "Old", .secondText = "x"});
    // Binding the same row twice is what happens when a list reuses it; the click must then open
    // "Ash" and not "Old".
    row->BindClick({.firstText = "<b>Ash</b>", .secondText = "Moor"});
    EXPECT_EQ(row->label->text(), "<b>Ash</b>");
    EXPECT_FALSE(row->label->richText());
    // Three listeners have been put on this button by now, and only the latest is left.
    EXPECT_EQ(row->openButton->onClick.GetListenerCount(), 1);
    row->openButton->onClick.Invoke();
    EXPECT_EQ(stale, 0);
    // The plain row sends the first text to the summary title and leaves the details panel closed.
    EXPECT_EQ(view->summaryTitle->text(), "<b>Ash</b>");
    EXPECT_TRUE(view->summaryPanel->activeSelf());
    EXPECT_FALSE(view->detailsPanel->activeSelf());

    GameObject* altRoot = GameObject::CreateUI("ProfileRowAlt");
    auto* alt = altRoot->AddComponent<ProfileListRowAlt>();
    alt->label = Text(altRoot, "Label");
    alt->openButton = altRoot->AddComponent<Button>();
    // The same rebind for the other row type, with different texts each time so that a leftover
    // listener or label would be noticed.
    alt->BindClick({.firstText = "Fern", .secondText = "Elm"});
    alt->BindClick({.firstText = "Ash", .secondText = "Moor"});
    // This label takes the second text before the first, so "Moor" leads.
    EXPECT_EQ(alt->label->text(), FormatText(texts::kProfileRowAltFormat, {"Moor", "Ash"}));
    alt->openButton->onClick.Invoke();
    // Here the details panel opens, titled with the second text, where the plain row used the
    // first for the summary.
    EXPECT_EQ(view->detailsTitle->text(), "Moor");
    EXPECT_TRUE(view->detailsPanel->activeSelf());
    EXPECT_EQ(alt->openButton->onClick.GetListenerCount(), 1);
}

TEST_F(SmallRowsTest, AProfileRowWithoutTheViewWarns) {
    GameObject* root = GameObject::CreateUI("ProfileRow");
    auto* row = root->AddComponent<ProfileListRow>();
    row->openButton = root->AddComponent<Button>();
    // No ProfileListView is created in this test and the row has no label either. Binding still
    // works, and the click, having nothing to open, ends in a warning and not in an error.
    row->BindClick({.firstText = "Ash"});
    row->openButton->onClick.Invoke();
    EXPECT_TRUE(log.Contains(texts::kProfileRowNoView));
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
