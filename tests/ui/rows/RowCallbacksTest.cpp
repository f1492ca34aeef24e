// The pieces every list row shares: one click listener per row button, the latest-only picture request,
// the badge choice, and the fixed-culture number and date texts.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "match/ModeSwitchView.h"
#include "support/PictureCacheFixture.h"
#include "ui/rows/RowCallbacks.h"
#include "ui/rows/RowFormat.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
using namespace std::chrono_literals;
namespace texts = mossgrove::ui_texts;

namespace {

// Adds nothing of its own; it gives these tests a suite name of their own while the cache, the log
// and the stepping helpers come from the picture fixture.
class RowCallbacksTest : public testing_support::PictureCacheFixture {};

// Unix seconds of a UTC date and time.
std::int64_t Utc(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0) {
    using namespace std::chrono;
    // sys_days counts whole days from 1970-01-01, so that date gives 0. Utc(2026, 1, 2, 12, 30) is
    // that day's count times 86400 plus 12 * 3600 + 30 * 60 = 45000 seconds. Nothing here checks
    // the date, so pass real calendar dates.
    return sys_days(year_month_day{year{y}, month{m}, day{d}}).time_since_epoch().count() * 86400 + h * 3600 +
           min * 60 + s;
}

// ---- Click listener ----

TEST_F(RowCallbacksTest, ARefilledRowClicksOnceAndKeepsOtherListeners) {
    auto* button = GameObject::CreateUI("Open")->AddComponent<Button>();
    int others = 0;
    // Stands for a listener that some other code put on the same button; Bind has to leave it
    // alone.
    button->onClick.AddListener([&] { ++others; });
    RowClickListener click;
    int first = 0, second = 0;
    click.Bind(button, [&] { ++first; });
    click.Bind(button, [&] { ++second; });  // the refill
    button->onClick.Invoke();
    // The refill replaced the first callback instead of joining it.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(others, 1);
    // One is the foreign listener and one the current row callback. A count of 3 would mean that
    // refills pile up.
    EXPECT_EQ(button->onClick.GetListenerCount(), 2);

    // Moving to another button, or unbinding, leaves nothing behind on the first.
    auto* other = GameObject::CreateUI("Other")->AddComponent<Button>();
    // This callback counts in `first`, which is still 0. After both buttons are clicked, `first`
    // at 1 shows that the new button is bound, and `second` staying at 1 shows that the old one
    // was released.
    click.Bind(other, [&] { ++first; });
    button->onClick.Invoke();
    other->onClick.Invoke();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(others, 2);
    EXPECT_EQ(first, 1);
    click.Unbind();
    other->onClick.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(click.bound());

    // A destroyed button or none: nothing to remove, no crash.
    click.Bind(other, [] {});
    // The click listener is still bound to this button when it goes, so the next Bind meets a
    // button from which nothing can be removed.
    Object::DestroyImmediate(other->gameObject());
    // A null button leaves the listener unbound even though a callback is given.
    click.Bind(nullptr, [] {});
    EXPECT_FALSE(click.bound());
}

TEST_F(RowCallbacksTest, ARowThatOwnsItsButtonClearsItsCodeListenersButNotItsSceneListeners) {
    auto* button = GameObject::CreateUI("Open")->AddComponent<Button>();
    // Scene-wired calls sit in a list apart from the ones made with AddListener, which is why the
    // two counts below are checked separately.
    button->onClick.persistentCalls().push_back({button, "Tap"});  // wired in the scene file
    int others = 0;
    button->onClick.AddListener([&] { ++others; });
    RowClickListener click;
    int first = 0, second = 0;
    // Unlike Bind, BindOnly also removes listeners it did not add: the one counting `others` goes
    // here, and the first callback goes with the next call.
    click.BindOnly(button, [&] { ++first; });
    click.BindOnly(button, [&] { ++second; });
    EXPECT_EQ(button->onClick.GetListenerCount(), 1);
    EXPECT_EQ(button->onClick.GetPersistentEventCount(), 1);
    // Emptied before the click so that Invoke reaches the code listeners only.
    button->onClick.persistentCalls().clear();
    button->onClick.Invoke();
    EXPECT_EQ(others, 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Binding to no button still releases the previous one, so its count drops from 1 to 0.
    click.BindOnly(nullptr, [] {});
    EXPECT_EQ(button->onClick.GetListenerCount(), 0);
    EXPECT_FALSE(click.bound());
}

TEST_F(RowCallbacksTest, ThePlayerPopupOpensForTheUserOrWarnsWithoutIt) {
    // No ModeSwitchView has been created yet in this test, so the call can only log a warning that
    // carries the user number.
    OpenPlayerPopup(7);
    EXPECT_TRUE(log.Contains(FormatText(texts::kRowNoPlayerPopup, {"7"})));
    auto* popup = GameObject::CreateUI("Popup")->AddComponent<ModeSwitchView>();
    // The popup isn't handed over; OpenPlayerPopup has to find the component itself and give it
    // the number.
    OpenPlayerPopup(42);
    EXPECT_EQ(popup->userId(), 42);
}

// ---- Picture request ----

TEST_F(RowCallbacksTest, OnlyTheLatestPictureRequestIsAnswered) {
    RemoteImageCache* cache = MakeCache();
    // The delay keeps this answer on its way while "near" is requested. The differing sizes, 3 and
    // 6, let WidthOf tell which picture ended up on the image.
    ServeSlowly("slow", 3, 200ms);
    StoreOnDisk(*cache, "near", 6);
    auto* image = GameObject::CreateUI("Picture")->AddComponent<Image>();
    // Starting hidden and grey makes it visible in the checks that showing a picture both
    // activates the object and resets the tint to white.
    image->gameObject()->SetActive(false);
    image->SetColor(Color(0.3f, 0.3f, 0.3f, 1));

    RowPictureRequest request;
    int answers = 0;
    // Counts the answers as well as showing them, so a stale answer is noticed even if it left the
    // image unchanged.
    auto show = [&](Texture2D* texture) {
        ++answers;
        ShowRowPicture(image, texture);
    };
    request.Request("slow", show);
    request.Request("near", show);  // a disk hit: answered at once
    EXPECT_EQ(WidthOf(image), 6);
    EXPECT_TRUE(image->gameObject()->activeSelf());
    EXPECT_EQ(image->color(), Color(1, 1, 1, 1));
    // Gives the slow answer time to arrive. The width and the count must be the same after it as
    // before.
    ASSERT_TRUE(Settle(*cache));
    EXPECT_EQ(WidthOf(image), 6);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(request.requestedName(), "near");

    // Dropped: the answer on its way is stale too.
    ServeSlowly("later", 4, 50ms);
    request.Request("later", show);
    // Dropping also forgets the name, so requestedName is empty afterwards and the count stays at
    // 1 once the cache has settled.
    request.Drop();
    ASSERT_TRUE(Settle(*cache));
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(request.requestedName(), "");
}

TEST_F(RowCallbacksTest, WithoutACacheARequestWarnsAndNeverAnswers) {
    RowPictureRequest request;
    bool answered = false;
    request.Request("face", [&](Texture2D*) { answered = true; });
    // The request is made with no cache created in this test; two steps give a delayed answer the
    // chance to show up before the flag is read.
    Steps(2);
    EXPECT_FALSE(answered);
    EXPECT_TRUE(log.Contains(FormatText(texts::kRowNoPictureCache, {"face"})));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RowCallbacksTest, APictureNeedsBothAnImageAndATexture) {
    auto* image = GameObject::CreateUI("Picture")->AddComponent<Image>();
    image->gameObject()->SetActive(false);
    EXPECT_FALSE(ShowRowPicture(image, nullptr));
    // The reverse case: there is a texture but no image to put it on. Both calls return false, and
    // the image from the first stays hidden and without a sprite.
    EXPECT_FALSE(ShowRowPicture(nullptr, Object::Create<Texture2D>(2, 2)));
    EXPECT_FALSE(image->gameObject()->activeSelf());
    EXPECT_EQ(image->sprite(), nullptr);
}

TEST_F(RowCallbacksTest, BadgeKindsPickTheirSpriteAndAnythingElseTheThird) {
    auto* image = GameObject::CreateUI("Badge")->AddComponent<Image>();
    auto* texture = Object::Create<Texture2D>(2, 2);
    // The checks compare pointers, so it matters only that these are three separate objects.
    Sprite* sprites[3] = {Sprite::Create(texture, Rect(0, 0, 2, 2), {0.5f, 0.5f}),
                          Sprite::Create(texture, Rect(0, 0, 1, 1), {0.5f, 0.5f}),
                          Sprite::Create(texture, Rect(0, 0, 2, 1), {0.5f, 0.5f})};
    // The number is an index into `sprites`. The last case adds a space to a valid kind and gets
    // the third sprite, so the text isn't trimmed before it is compared.
    const std::pair<std::string, int> cases[] = {{std::string(texts::kBadgeKind1), 0},
                                                 {std::string(texts::kBadgeKind2), 1},
                                                 {"", 2},
                                                 {"GOLD", 2},  // exact comparison
                                                 {std::string(texts::kBadgeKind1) + " ", 2}};
    for (const auto& [kind, expected] : cases) {
        ShowBadge(image, kind, sprites[0], sprites[1], sprites[2]);
        EXPECT_EQ(image->sprite(), sprites[expected]) << kind;
    }
    ShowBadge(nullptr, "", sprites[0], sprites[1], sprites[2]);
}

TEST_F(RowCallbacksTest, PeerTextIsShownAsWritten) {
    auto* label = GameObject::CreateUI("Name")->AddComponent<TextMeshProUGUI>();
    // Rich text is switched off rather than the tags removed, so a name written by another player
    // can't style the label and still reads exactly as typed.
    SetPeerText(label, "<color=red>Rowan</color>");
    EXPECT_FALSE(label->richText());
    EXPECT_EQ(label->text(), "<color=red>Rowan</color>");
    SetPeerText(nullptr, "x");
}

// ---- Numbers, dates, JSON numbers ----

TEST(RowFormat, NumbersUseTheThemeFormatWithPlainDigits) {
    EXPECT_EQ(RowNumberText(0), "0");
    EXPECT_EQ(RowNumberText(999), "999");
    EXPECT_EQ(RowNumberText(1234567), "1,234,567");
    EXPECT_EQ(RowNumberText(-4500), "-4,500");
    // The lowest value has no positive counterpart in 64 bits, since the highest ends in 807, so
    // the digits can't be made by simply negating the number first.
    EXPECT_EQ(RowNumberText(INT64_MIN), "-9,223,372,036,854,775,808");
}

TEST(RowFormat, ServerDatesAreReadInTheFixedFormsAsUtc) {
    // An empty `unix` means that the text must be refused.
    struct Case {
        const char* text;
        std::optional<std::int64_t> unix;
    };
    // Fractions of a second are dropped (09.1234567 gives 09) and spaces around the text are
    // ignored. Slash dates put the month first and need AM or PM, where 12 AM is hour 0 and 12 PM
    // stays 12. The calendar is checked too: February 29 passes in 2024 but not in 2026.
    const Case cases[] = {
        {"2026-12-30 18:05:09", Utc(2026, 12, 30, 18, 5, 9)},
        {"2026-12-30T18:05:09", Utc(2026, 12, 30, 18, 5, 9)},
        {"2026-12-30T18:05:09Z", Utc(2026, 12, 30, 18, 5, 9)},
        {"2026-12-30T18:05:09.1234567Z", Utc(2026, 12, 30, 18, 5, 9)},
        {" 2026-01-02 00:00:00 ", Utc(2026, 1, 2)},
        {"12/30/2026 6:05:09 PM", Utc(2026, 12, 30, 18, 5, 9)},
        {"1/2/2026 12:00:00 AM", Utc(2026, 1, 2, 0)},
        {"1/2/2026 12:30:00 PM", Utc(2026, 1, 2, 12, 30)},
        {"2/29/2024 11:59:59 PM", Utc(2024, 2, 29, 23, 59, 59)},
        {"1970-01-01 00:00:00", 0},
        // Not dates, or forms of other cultures.
        {"", std::nullopt},
        {"yesterday", std::nullopt},
        {"30.12.2026 18:05:09", std::nullopt},
        {"30/12/2026 18:05:09", std::nullopt},
        {"2026-13-01 00:00:00", std::nullopt},
        {"2026-04-31 00:00:00", std::nullopt},
        {"2/29/2026 1:00:00 AM", std::nullopt},
        {"2026-12-30 24:00:00", std::nullopt},
        {"2026-12-30T18:05", std::nullopt},
        {"2026-12-30T18:05:09+02:00", std::nullopt},
        {"1/2/2026 13:00:00 PM", std::nullopt},
        {"1/2/2026 0:00:00 AM", std::nullopt},
        {"1/2/2026 1:00:00", std::nullopt},
        {"2026-12-30 18:05:09Zjunk", std::nullopt},
        {"20261-12-30 18:05:09", std::nullopt},
    };
    // The quotes in the failure message make the empty and the space-padded texts recognisable.
    for (const Case& c : cases) EXPECT_EQ(ParseServerDate(c.text), c.unix) << '"' << c.text << '"';
}

TEST(RowFormat, DaysAreWholeUtcDaysAndNeverOffByTheTimeZone) {
    const std::int64_t now = Utc(2026, 12, 31, 0, 30);  // just after midnight UTC
    // Only 31 minutes have passed. The calendar date changed in between, but full spans of 24
    // hours are counted, so the result is 0.
    EXPECT_EQ(WholeDaysSince("2026-12-30 23:59:00", now), 0);
    EXPECT_EQ(WholeDaysSince("2026-12-30 00:30:00", now), 1);
    // One second short of a day: 86399 seconds divided by 86400 gives 0, while the line above has
    // exactly 86400.
    EXPECT_EQ(WholeDaysSince("2026-12-30 00:30:01", now), 0);
    EXPECT_EQ(WholeDaysSince("12/1/2026 12:30:00 AM", now), 30);
    EXPECT_EQ(WholeDaysSince("2025-12-31T00:30:00Z", now), 365);
    // The difference is negative here and is held at 0 instead of giving a negative day count.
    EXPECT_EQ(WholeDaysSince("2027-01-05 00:00:00", now), 0);  // a server clock ahead of ours
    // An unreadable date gives no value rather than 0, so a caller can tell it from a date of
    // today.
    EXPECT_EQ(WholeDaysSince("nonsense", now), std::nullopt);
}

TEST_F(RowCallbacksTest, AnUnknownDateShowsZeroDaysWithOneWarning) {
    const std::int64_t now = Utc(2026, 12, 31, 12);
    EXPECT_EQ(DaysText("2026-12-28 12:00:00", now), FormatText(texts::kRowDaysFormat, {"3"}));
    // A readable date logs nothing, so the single warning counted below belongs to the bad date.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(DaysText("31.12.2026", now), FormatText(texts::kRowDaysFormat, {"0"}));
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
    // The text "31.12.2026" has 10 characters.
    EXPECT_TRUE(log.Contains(FormatText(texts::kRowBadDate, {"10"})));
}

}  // namespace
