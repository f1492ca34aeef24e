// The players-list rows: values by mode, the days text in UTC, the not-listed colour, one click per refilled
// row and the latest picture.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "api/ListRecords.h"
#include "engine/runtime/WallClock.h"
#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/ModeSwitchView.h"
#include "screens/group/RecordListScreen.h"
#include "support/PictureCacheFixture.h"
#include "ui/rows/PictureButtonRow.h"
#include "ui/rows/RowFormat.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
using namespace std::chrono_literals;
namespace texts = mossgrove::ui_texts;

namespace {

// Fills two kinds of player row from the same record and compares what they display.
// PictureButtonRow can be clicked to open the popup, PlainPictureRow cannot, and they choose their
// value by mode differently. The fixture pins the clock to ten minutes past midnight UTC so that
// day counts are fixed, and gives each row recognisable starting text and colour. Rows are
// refilled again and again, as in a recycled list, so many checks ask whether something from the
// previous player is left over.
const Color kPrefabDays(0.3f, 0.3f, 0.3f, 1);

// Returns seconds since 1970: whole days times 86400, plus the hours. 2026-12-31 is day 20818,
// which gives 1798675200.
std::int64_t Utc(int y, unsigned m, unsigned d, int h = 0) {
    using namespace std::chrono;
    return sys_days(year_month_day{year{y}, month{m}, day{d}}).time_since_epoch().count() * 86400 + h * 3600;
}

class PictureButtonRowTest : public testing_support::PictureCacheFixture {
protected:
    PictureButtonRowTest() {
        // The 600 s are added before the step to microseconds, which is the unit PinUtc takes.
        engine::WallClock::PinUtc((Utc(2026, 12, 31, 0) + 600) * 1'000'000);  // 00:10 UTC
        button = Fill(GameObject::CreateUI("ButtonRow")->AddComponent<PictureButtonRow>());
        button->openButton = button->gameObject()->AddComponent<Button>();
        plain = Fill(GameObject::CreateUI("PlainRow")->AddComponent<PlainPictureRow>());
        popup = GameObject::CreateUI("Popup")->AddComponent<ModeSwitchView>();
    }
    ~PictureButtonRowTest() override { engine::WallClock::Unpin(); }

    template <typename Row>
    static Row* Fill(Row* row) {
        GameObject* root = row->gameObject();
        auto text = [root](const char* name) {
            return GameObject::CreateUI(name, root->transform())->AddComponent<TextMeshProUGUI>();
        };
        row->nameText = text("Name");
        row->daysText = text("Days");
        // A grey that is neither the not-listed red nor white, so a test can tell when the row has
        // put the original colour back.
        row->daysText->SetColor(kPrefabDays);
        row->valueText = text("Value");
        // This text stays visible if SetData writes no value, which the mode test relies on.
        row->valueText->SetText("prefab");
        row->pictureImage = GameObject::CreateUI("Picture", root->transform())->AddComponent<Image>();
        row->badgeImage = GameObject::CreateUI("Badge", root->transform())->AddComponent<Image>();
        auto* texture = Object::Create<Texture2D>(2, 2);
        // Each badge field gets a sprite object of its own, so comparing pointers shows which
        // field was used.
        for (Ref<Sprite>* slot : {&row->badgeSprite1, &row->badgeSprite2, &row->badgeSprite3})
            *slot = Sprite::Create(texture, Rect(0, 0, 2, 2), {0.5f, 0.5f});
        return row;
    }
    // The five values all differ, so the text shown tells which field it came from. value4 is
    // above the signed 32-bit limit of 2,147,483,647 and would come out wrong if it were narrowed
    // to an int. The initialisers follow the record's declaration order, as C++ requires, which is
    // why the numbers are not in sequence.
    static PlayerRowRecord Record(int playerId = 7, std::string dateText = "2026-12-28 12:00:00") {
        return {.playerId = playerId,
                .badgeKind = std::string(texts::kBadgeKind1),
                .dateText = std::move(dateText),
                .name = "<b>Rowan</b>",
                .pictureName = "",
                .value4 = 4000000000,
                .value1 = 1000,
                .value2 = 2,
                .value5 = 5555,
                .value3 = 33};
    }

    PictureButtonRow* button = nullptr;
    PlainPictureRow* plain = nullptr;
    ModeSwitchView* popup = nullptr;
};

TEST_F(PictureButtonRowTest, TheModeChoosesTheValueShown) {
    struct Case {
        int mode;
        const char* buttonValue;
        const char* plainValue;
    };
    // The order of the cases matters. The button row falls back to value4 for any mode other than
    // 0, 1 and 2, but the plain row keeps what it showed before, so its "33" in the last three
    // cases is left from mode 2.
    const Case cases[] = {
        {0, "1,000", "4,000,000,000"}, {1, "2", "5,555"},          {2, "33", "33"},
        {3, "4,000,000,000", "33"},    {7, "4,000,000,000", "33"}, {-1, "4,000,000,000", "33"},
    };
    for (const Case& c : cases) {
        button->SetData(Record(), c.mode);
        plain->SetData(Record(), c.mode);
        EXPECT_EQ(button->valueText->text(), c.buttonValue) << c.mode;
        EXPECT_EQ(plain->valueText->text(), c.plainValue) << c.mode;  // other modes leave the last value
    }
    EXPECT_EQ(button->nameText->text(), "<b>Rowan</b>");
    EXPECT_FALSE(button->nameText->richText());
    EXPECT_EQ(button->badgeImage->sprite(), button->badgeSprite1.Get());

    // A row never filled before shows the same rule without a leftover value: mode 9 leaves the
    // prefab's text.
    PlainPictureRow* fresh = Fill(GameObject::CreateUI("Fresh")->AddComponent<PlainPictureRow>());
    fresh->SetData(Record(), 9);
    EXPECT_EQ(fresh->valueText->text(), "prefab");
}

TEST_F(PictureButtonRowTest, DaysAreWholeUtcDaysAndAnUnknownDateShowsZero) {
    // From noon on the 28th to 00:10 on the 31st is 2 days, 12 hours and 10 minutes, which is cut
    // to 2.
    button->SetData(Record(7, "2026-12-28 12:00:00"), 0);
    EXPECT_EQ(button->daysText->text(), FormatText(texts::kRowDaysFormat, {"2"}));
    // Ten minutes after midnight UTC: yesterday evening is 0 days, not 1 as a local clock east of UTC says.
    button->SetData(Record(7, "12/30/2026 11:00:00 PM"), 0);
    EXPECT_EQ(button->daysText->text(), FormatText(texts::kRowDaysFormat, {"0"}));
    // Exactly 24 hours before the pinned time, so a full day counts as 1 from its first moment.
    button->SetData(Record(7, "2026-12-30T00:10:00Z"), 0);
    EXPECT_EQ(button->daysText->text(), FormatText(texts::kRowDaysFormat, {"1"}));

    button->SetData(Record(7, "30.12.2026"), 0);
    EXPECT_EQ(button->daysText->text(), FormatText(texts::kRowDaysFormat, {"0"}));
    // The single warning belongs to the unreadable date, so the three formats above were parsed
    // without one.
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PictureButtonRowTest, APlayerMissingFromTheScreensIdListIsDrawnRed) {
    button->SetData(Record(7), 0);  // no list screen: no id list
    EXPECT_EQ(button->daysText->color(), kPrefabDays);

    auto* screen = GameObject::Create("Screen")->AddComponent<RecordListScreen>();
    button->SetData(Record(7), 0);  // a screen that holds no record
    EXPECT_EQ(button->daysText->color(), kPrefabDays);
    // Until now the screen had no list at all, which is not the same as a list without the player.
    // From here on, 7 is missing from it and 4 is present.
    screen->heldIds = std::vector<int>{3, 4};
    button->SetData(Record(7), 0);
    EXPECT_EQ(Color32(button->daysText->color()), Color32(181, 19, 0, 255));
    button->SetData(Record(4), 0);  // refilled with a listed player
    // A refill has to restore the prefab colour, or a reused row would stay red for a listed
    // player.
    EXPECT_EQ(button->daysText->color(), kPrefabDays);
    plain->SetData(Record(9), 0);
    EXPECT_EQ(plain->daysText->color(), PlayerRowBase::kNotListedColor);
}

TEST_F(PictureButtonRowTest, ARefilledRowOpensOnlyItsLatestPlayerOnce) {
    int opened = 0;
    button->openButton->onClick.AddListener([&] { ++opened; });
    button->SetData(Record(1), 0);
    button->SetData(Record(2), 0);
    button->SetData(Record(3), 0);
    // One listener is the test's own and one is the row's. Each refill replaces the row's earlier
    // listener and leaves those added by others in place.
    EXPECT_EQ(button->openButton->onClick.GetListenerCount(), 2);
    button->openButton->onClick.Invoke();
    EXPECT_EQ(popup->userId(), 3);
    EXPECT_EQ(opened, 1);
    // This popup has no card to show, yet the player's id is still handed over to it.
    EXPECT_EQ(popup->cardRoot.Get(), nullptr);
}

TEST_F(PictureButtonRowTest, BothRowsShowTheirLatestPicture) {
    RemoteImageCache* cache = MakeCache();
    // The slow picture is 3 pixels wide and arrives after the 5 pixel one from disk, so the width
    // tells which of them the row ended up with.
    ServeSlowly("slow", 3, 150ms);
    StoreOnDisk(*cache, "fern", 5);
    PlayerRowRecord slow = Record();
    slow.pictureName = "slow";
    PlayerRowRecord fern = Record();
    fern.pictureName = "fern";
    button->SetData(slow, 0);
    plain->SetData(slow, 0);
    button->SetData(fern, 0);
    plain->SetData(fern, 0);
    // Waits until the slow download has finished too; checking earlier would pass before the late
    // picture had a chance to overwrite the newer one.
    ASSERT_TRUE(Settle(*cache));
    EXPECT_EQ(WidthOf(button->pictureImage.Get()), 5);
    EXPECT_EQ(WidthOf(plain->pictureImage.Get()), 5);
    EXPECT_EQ(plain->pictureImage->color(), Color(1, 1, 1, 1));
}

TEST_F(PictureButtonRowTest, WithoutItsTextsTheRowWarnsAndBindsNothing) {
    button->daysText = nullptr;
    button->SetData(Record(1), 0);
    EXPECT_EQ(button->openButton->onClick.GetListenerCount(), 0);
    // The missing text is noticed before anything is written, so the row is not left half filled
    // and gets no click listener.
    EXPECT_EQ(button->nameText->text(), "");
    EXPECT_TRUE(log.Contains(texts::kPlayerRowNoTexts));
}

}  // namespace
