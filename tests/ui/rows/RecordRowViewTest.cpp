// The activity row: member and status entries, the compact form, the signed-in player's own colours and the
// picture of a reused row, from a real picture cache.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "api/ListRecords.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/PictureCacheFixture.h"
#include "ui/rows/RecordRowView.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
using namespace std::chrono_literals;
namespace texts = mossgrove::ui_texts;

namespace {

// The three prefab colours differ from each other and from the colours of an own entry, so a label
// that was recoloured or restored from the wrong source is noticed.
const Color kPrefabBackground(0.5f, 0.5f, 0.5f, 1);
const Color kPrefabName(0.1f, 0.1f, 0.1f, 1);
const Color kPrefabStatus(0.2f, 0.2f, 0.2f, 1);

// The row is built with known texts and colours in place of a prefab's. The tests rely on these
// starting values to prove what a fill left untouched.
class RecordRowViewTest : public testing_support::PictureCacheFixture {
protected:
    RecordRowViewTest() {
        // The signed-in player is static state. The tests treat 42 as the own id, and the
        // destructor sets it back to 0 so that no later test inherits it.
        PlayerStore::playerId = 42;
        root = GameObject::CreateUI("Row");
        row = root->AddComponent<RecordRowView>();
        row->backgroundGraphic = root->AddComponent<Image>();
        // The colours are set before the first fill, because a row that drew the own entry must
        // later return to exactly these values.
        row->backgroundGraphic->SetColor(kPrefabBackground);
        row->nameText = Text("Name", "name");
        row->nameText->SetColor(kPrefabName);
        row->statusText = Text("Status", "status");
        row->statusText->SetColor(kPrefabStatus);
        row->noteText = Text("Note", "note");
        row->pictureImage = GameObject::CreateUI("Picture", root->transform())->AddComponent<Image>();
        row->pictureImage->gameObject()->SetActive(false);
        row->badgeImage = GameObject::CreateUI("Badge", root->transform())->AddComponent<Image>();
        // The three sprites share one texture but are separate objects, so comparing pointers
        // still tells which badge was chosen.
        auto* texture = Object::Create<Texture2D>(2, 2);
        for (Ref<Sprite>* slot : {&row->badgeSprite1, &row->badgeSprite2, &row->badgeSprite3})
            *slot = Sprite::Create(texture, Rect(0, 0, 2, 2), {0.5f, 0.5f});
    }
    ~RecordRowViewTest() override { PlayerStore::playerId = 0; }

    TextMeshProUGUI* Text(const std::string& name, const std::string& initial) {
        auto* label = GameObject::CreateUI(name, root->transform())->AddComponent<TextMeshProUGUI>();
        label->SetText(initial);
        return label;
    }
    // A member entry with a note, a badge and markup in its status text. The id decides whether it
    // counts as the own entry, and the default picture name asks for no picture.
    static ActivityRecord Member(int playerId, std::string pictureName = "") {
        return {.playerId = playerId,
                .statusText = "<b>online</b>",
                .note = "likes moss",
                .name = "Rowan",
                .pictureName = std::move(pictureName),
                .entryKind = std::string(texts::kEntryKindMember),
                .badgeKind = std::string(texts::kBadgeKind2)};
    }
    // Every text and colour of the row, to compare a row with its earlier self.
    std::string Snapshot() const {
        // Covers the three labels, the background and whether a badge is set. The picture and the
        // identity of the badge are not part of it, so tests that care about those check them
        // directly.
        std::string out;
        for (TextMeshProUGUI* label : {row->nameText.Get(), row->statusText.Get(), row->noteText.Get()}) {
            Color c = label->color();
            out += label->text() + "|" + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                   std::to_string(c.b) + ";";
        }
        Color b = row->backgroundGraphic->color();
        out += std::to_string(b.r) + "," + std::to_string(b.g) + "," + std::to_string(b.b);
        out += row->badgeImage->sprite() ? "+badge" : "-badge";
        return out;
    }

    GameObject* root = nullptr;
    RecordRowView* row = nullptr;
};

TEST_F(RecordRowViewTest, AMemberEntryShowsItsTextsAsWrittenAndItsBadge) {
    row->SetData(Member(7));
    EXPECT_EQ(row->nameText->text(), "Rowan");
    EXPECT_EQ(row->statusText->text(), "<b>online</b>");
    EXPECT_FALSE(row->statusText->richText());
    EXPECT_FALSE(row->nameText->richText());
    EXPECT_EQ(row->noteText->text(), "likes moss");
    EXPECT_EQ(row->badgeImage->sprite(), row->badgeSprite2.Get());
    // The log line carries both ids that were compared: the entry's 7 first, then the signed-in
    // 42.
    EXPECT_TRUE(log.Contains(FormatText(texts::kRecordRowOwnCheck, {"7", "42"})));
    // Another player's entry keeps the prefab's colours.
    EXPECT_EQ(row->backgroundGraphic->color(), kPrefabBackground);
    EXPECT_EQ(row->nameText->color(), kPrefabName);

    // A note that the reply sent as null reads as empty.
    ActivityRecord record;
    // The record comes from JSON because a null can reach it only that way; a record built in code
    // would already hold an empty string.
    ASSERT_TRUE(
        FromJsonText(R"({"playerId": 8, "note": null, "name": "Ash", "entryKind": "member"})", record).ok());
    row->SetData(record);
    EXPECT_EQ(row->noteText->text(), "");
    // The reply names no badge kind, and the row then shows the third sprite. It also replaces the
    // second one left by the earlier fill.
    EXPECT_EQ(row->badgeImage->sprite(), row->badgeSprite3.Get());
}

TEST_F(RecordRowViewTest, TheOwnEntryIsLightBlueWithADarkCyanNameInBothForms) {
    row->SetData(Member(42));
    EXPECT_EQ(row->backgroundGraphic->color(), RecordRowView::kOwnBackground);
    EXPECT_EQ(row->nameText->color(), RecordRowView::kOwnName);
    // The checks above compare with the row's own constants and would follow any change to them.
    // These two fix the actual bytes.
    EXPECT_EQ(Color32(row->backgroundGraphic->color()), Color32(204, 236, 255, 255));
    EXPECT_EQ(Color32(row->nameText->color()), Color32(0, 97, 115, 255));

    // The same row refilled with someone else's entry is drawn as the prefab drew it.
    row->SetData(Member(9));
    EXPECT_EQ(row->backgroundGraphic->color(), kPrefabBackground);
    EXPECT_EQ(row->nameText->color(), kPrefabName);

    // The compact form reuses the same labels: the title goes to the name label and the subtitle
    // to the note label. The own colours must apply here too.
    row->SetDataCompact(
        {.playerId = 42, .subtitle = "since spring", .title = "Fern club", .pictureName = ""});
    EXPECT_EQ(row->nameText->text(), "Fern club");
    EXPECT_EQ(row->noteText->text(), "since spring");
    EXPECT_EQ(row->backgroundGraphic->color(), RecordRowView::kOwnBackground);
    EXPECT_EQ(row->nameText->color(), RecordRowView::kOwnName);
    // The restoring of the prefab colours is checked again because this form is a separate method.
    row->SetDataCompact({.playerId = 5, .subtitle = "", .title = "Other", .pictureName = ""});
    EXPECT_EQ(row->backgroundGraphic->color(), kPrefabBackground);
}

TEST_F(RecordRowViewTest, NobodySignedInMakesNoEntryTheOwnOne) {
    // The entry id and the signed-in id are both 0 and therefore equal. The row has to treat 0 as
    // nobody, otherwise entries without an id would be drawn as the player's own.
    PlayerStore::playerId = 0;
    row->SetData(Member(0));
    EXPECT_EQ(row->backgroundGraphic->color(), kPrefabBackground);
}

TEST_F(RecordRowViewTest, StatusEntriesWriteTheirLineInTheirColour) {
    // The colours stand in the same order as texts::kStatusTexts and texts::kStatusLines, so one
    // index selects the status, its line and its colour.
    const Color32 colours[3] = {{46, 113, 5, 255}, {113, 70, 0, 255}, {142, 14, 5, 255}};
    for (int i = 0; i < 3; ++i) {
        ActivityRecord record{.playerId = 3,
                              .statusText = std::string(texts::kStatusTexts[i]),
                              .name = "<i>Ash</i>",
                              .entryKind = std::string(texts::kEntryKindStatus)};
        row->SetData(record);
        // The name goes into the status line with its markup intact, which is why rich text must
        // be off for this label as well.
        EXPECT_EQ(row->statusText->text(), FormatText(texts::kStatusLines[i], {"<i>Ash</i>"}));
        EXPECT_FALSE(row->statusText->richText());
        EXPECT_EQ(Color32(row->statusText->color()), colours[i]);
        // The rest of the row is not touched in this branch.
        EXPECT_EQ(row->nameText->text(), "name");
        EXPECT_EQ(row->noteText->text(), "note");
    }
}

TEST_F(RecordRowViewTest, UnknownStatusesAndKindsLeaveTheRowAsInstantiated) {
    const std::string before = Snapshot();
    // Four ways to miss: an unknown status, a status in upper case, a valid status under an
    // unknown kind, and an empty kind. The last two carry the own id 42, so the own colours must
    // not slip in before the kind is checked.
    const ActivityRecord cases[] = {
        {.statusText = "asleep", .name = "Ash", .entryKind = std::string(texts::kEntryKindStatus)},
        {.statusText = "JOINED", .name = "Ash", .entryKind = std::string(texts::kEntryKindStatus)},
        {.playerId = 42,
         .statusText = std::string(texts::kStatusTexts[0]),
         .name = "Ash",
         .entryKind = "other"},
        {.playerId = 42, .name = "Ash", .entryKind = ""},
    };
    for (const ActivityRecord& record : cases) {
        row->SetData(record);
        // The same row goes through all cases and is compared with its state before the first, so
        // a change made by one case is not hidden by the next.
        EXPECT_EQ(Snapshot(), before) << record.entryKind << " " << record.statusText;
    }
    // No entries of any level: for these records the row does not even write the own-id line that
    // a member entry logs.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(RecordRowViewTest, WithoutItsTextsTheRowWarnsAndChangesNothing) {
    // One missing label stops the whole fill: the name label is still there but keeps its starting
    // text.
    row->statusText = nullptr;
    row->SetData(Member(42));
    EXPECT_EQ(row->nameText->text(), "name");
    row->nameText = nullptr;
    // Both labels are gone by now. The id is the own one, so a row that carried on would show it
    // in the background colour. Each of the two calls must leave one warning.
    row->SetDataCompact({.playerId = 42, .title = "x"});
    EXPECT_EQ(row->backgroundGraphic->color(), kPrefabBackground);
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 2u);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RecordRowViewTest, TheRowShowsItsLatestPictureOnly) {
    RemoteImageCache* cache = MakeCache();
    StoreOnDisk(*cache, "face", 4);
    row->SetData(Member(7, "face"));
    // Read directly after the fill, without letting the cache settle, so a picture on disk has to
    // appear at once.
    EXPECT_EQ(WidthOf(row->pictureImage.Get()), 4);
    EXPECT_TRUE(row->pictureImage->gameObject()->activeSelf());
    EXPECT_EQ(row->pictureImage->color(), Color(1, 1, 1, 1));

    // Refilled while a slow picture is on its way: the slow answer is dropped.
    ServeSlowly("slow", 3, 150ms);
    StoreOnDisk(*cache, "club", 5);
    // The slow picture is 3 wide and the club picture 5. The width is read before and after
    // settling: the first check shows that the new picture is up, the second that the late answer
    // did not replace it.
    row->SetData(Member(7, "slow"));
    row->SetDataCompact({.playerId = 7, .title = "Club", .pictureName = "club"});
    EXPECT_EQ(WidthOf(row->pictureImage.Get()), 5);
    ASSERT_TRUE(Settle(*cache));
    EXPECT_EQ(WidthOf(row->pictureImage.Get()), 5);

    // An empty picture name asks for nothing and keeps what is shown; an answer still on its way is dropped.
    ServeSlowly("late", 2, 100ms);
    // The late picture is 2 wide. The second fill asks for nothing, but it still has to cancel the
    // interest in "late", so the width stays 5 from the club picture.
    row->SetData(Member(7, "late"));
    row->SetData(Member(7, ""));
    ASSERT_TRUE(Settle(*cache));
    EXPECT_EQ(WidthOf(row->pictureImage.Get()), 5);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RecordRowViewTest, ARowDestroyedBeforeItsPictureArrivesIsLeftAlone) {
    RemoteImageCache* cache = MakeCache();
    ServeSlowly("slow", 3, 100ms);
    // The pointer is taken while the row still exists. The image belongs to a child object, so it
    // can be inspected after the row is gone.
    Image* picture = row->pictureImage.Get();
    row->SetData(Member(7, "slow"));
    // The component is destroyed while the answer is 100 ms away, and the step lets this take
    // effect before the cache settles. The callback must then do nothing, so the image keeps no
    // sprite and its object stays hidden.
    Object::Destroy(row);
    Step();
    ASSERT_TRUE(Settle(*cache));
    EXPECT_EQ(picture->sprite(), nullptr);
    EXPECT_FALSE(picture->gameObject()->activeSelf());
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
