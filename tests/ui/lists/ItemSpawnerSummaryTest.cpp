// The sign-in summary fill of the ranking panel and the count record's second panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/json/Json.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/CodeEntryPanel.h"
#include "match/ModeSwitchView.h"
#include "support/EngineTest.h"
#include "support/PictureCacheFixture.h"
#include "ui/lists/ItemSpawner.h"
#include "ui/images/RemoteImageView.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// Each call makes a separate sprite, so comparing addresses tells the kind picture from the key
// picture.
Sprite* MakeSprite() {
    auto* texture = Object::Create<Texture2D>(4, 4);
    return Sprite::Create(texture, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f));
}

// The default text marks a label that no fill has touched; several tests check for it.
TextMeshProUGUI* Label(const std::string& name, const std::string& text = "scene default") {
    auto* label = GameObject::CreateUI(name)->AddComponent<TextMeshProUGUI>();
    label->SetText(text);
    return label;
}

SummaryRecord Summary(const std::string& json) {
    SummaryRecord summary;
    // A parse problem fails the test but still returns the record, so this suits only JSON that is
    // meant to be readable.
    EXPECT_TRUE(FromJson(Parse(json), summary).ok());
    return summary;
}

// Sets up a theme catalogue, a popup and a ranking panel with three picture slots, three matching
// buttons and two key slots. The panel is not given the popup; the click test shows that it
// reaches it anyway.
class Summary_ : public testing_support::EngineTest {
protected:
    Summary_() {
        // The store's values are static and outlive a test, so they are reset here and again in
        // the destructor. Otherwise the item of one test would appear in the next.
        PlayerStore::ResetMemory();
        GameObject* catalogHost = GameObject::Create("catalog");
        // Kept inactive until both sprite lists are filled, so the catalogue does not become
        // active while empty.
        catalogHost->SetActive(false);
        auto* catalog = catalogHost->AddComponent<ThemeCatalog>();
        kindSprite = MakeSprite();
        keySprite = MakeSprite();
        // Only kind 3 and the key ashvale have a picture, so tests that check a sprite use these.
        catalog->numberedSprites = {{3, kindSprite}};
        catalog->namedSprites = {{"ashvale", keySprite}};
        catalogHost->SetActive(true);

        GameObject* popupHost = GameObject::CreateUI("popup");
        popup = popupHost->AddComponent<ModeSwitchView>();

        GameObject* host = GameObject::CreateUI("ranking");
        host->SetActive(false);
        spawner = host->AddComponent<ItemSpawner>();
        spawner->itemKindLabel = Label("kind");
        spawner->itemStateLabel = Label("state");
        spawner->itemCountLabel = Label("count");
        spawner->itemIcon = GameObject::CreateUI("icon")->AddComponent<Image>();
        for (int i = 0; i < 3; ++i) {
            PictureSlotGroup slot;
            // The null second entry stands for an unassigned reference in the scene; a fill has to
            // step over it. The key slots have such gaps among their values and images.
            slot.nameTexts = {Label("name" + std::to_string(i)), nullptr};
            slot.valueTexts = {Label("value" + std::to_string(i))};
            spawner->pictureSlots.push_back(slot);
            // Buttons pair with picture slots by index, so button 0 belongs to the entry in slot
            // 0.
            spawner->entryButtons.emplace_back(
                GameObject::CreateUI("button" + std::to_string(i))->AddComponent<Button>());
        }
        for (int j = 0; j < 2; ++j) {
            KeySlotGroup slot;
            slot.displayTexts = {Label("display" + std::to_string(j))};
            slot.valueTexts = {Label("key value" + std::to_string(j)), nullptr};
            slot.images = {GameObject::CreateUI("key image" + std::to_string(j))->AddComponent<Image>(),
                           nullptr};
            spawner->keySlots.push_back(slot);
        }
        spawner->secondPanel = GameObject::CreateUI("second");
        // Starts closed, so the count record test can see it open.
        spawner->secondPanel->SetActive(false);
        host->SetActive(true);
        // One frame passes after activation, so each test begins with a panel that has already
        // started.
        Step();
    }
    ~Summary_() override { PlayerStore::ResetMemory(); }

    std::string PictureName(int slot) const {
        return spawner->pictureSlots[static_cast<std::size_t>(slot)].nameTexts[0]->text();
    }
    Button* EntryButton(int slot) const {
        return spawner->entryButtons[static_cast<std::size_t>(slot)].Get();
    }

    ItemSpawner* spawner = nullptr;
    ModeSwitchView* popup = nullptr;
    Sprite* kindSprite = nullptr;
    Sprite* keySprite = nullptr;
};

TEST_F(Summary_, APlayerWithoutACurrentItemShowsTheNoItemTextAndHidesTheIcon) {
    PlayerStore::currentItemKind = 0;
    spawner->FillItems({});
    EXPECT_EQ(spawner->itemKindLabel->text(), texts::kSummaryNoItem);
    EXPECT_EQ(spawner->itemCountLabel->text(), texts::kSummaryNoItem);
    // Without an item the state label is left alone, while the kind and count labels both take the
    // no-item text.
    EXPECT_EQ(spawner->itemStateLabel->text(), "scene default");
    EXPECT_FALSE(spawner->itemIcon->gameObject()->activeSelf());
}

TEST_F(Summary_, ACurrentItemShowsItsKindPictureAndCount) {
    struct Case {
        int count;
        std::string shown;
    };
    // Zero and a negative count share one text; from 1 upwards the plain number is shown, without
    // grouping even at 12345.
    for (const Case& c :
         {Case{0, std::string(texts::kSummaryBelowOne)}, Case{-2, std::string(texts::kSummaryBelowOne)},
          Case{1, "1"}, Case{12345, "12345"}}) {
        PlayerStore::currentItemKind = 3;
        PlayerStore::currentItemCount = c.count;
        // Hidden again for each case, so every pass has to turn the icon on itself.
        spawner->itemIcon->gameObject()->SetActive(false);
        spawner->FillItems({});
        EXPECT_EQ(spawner->itemCountLabel->text(), c.shown) << c.count;
        EXPECT_EQ(spawner->itemKindLabel->text(), ThemeCatalog::GetLabelByKind(3));
        EXPECT_EQ(spawner->itemStateLabel->text(), texts::kSummaryItemState);
        EXPECT_EQ(spawner->itemIcon->sprite(), kindSprite);
        EXPECT_TRUE(spawner->itemIcon->gameObject()->activeSelf());
    }
}

TEST_F(Summary_, SlotsBeyondTheEntriesKeepTheirContentsAndListeners) {
    int earlier = 0;
    // Button 2 has no entry in the fill below, so this listener must survive it.
    EntryButton(2)->onClick.AddListener([&] { ++earlier; });
    spawner->FillItems(Summary(R"({"pictureEntries": [{"id": 7, "value": 1234567, "name": "<b>Ann</b>"},
                                                      {"id": 8, "value": 5, "name": "Bo"}]})"));
    EXPECT_EQ(PictureName(0), "<b>Ann</b>");
    // The name contains markup, which must be shown as typed.
    EXPECT_FALSE(spawner->pictureSlots[0].nameTexts[0]->richText());
    // Compared with the shared number format and not a fixed string, so the test follows that
    // format if it changes.
    EXPECT_EQ(spawner->pictureSlots[0].valueTexts[0]->text(), ThemeCatalog::NumberFormat.Format(1234567));
    EXPECT_EQ(PictureName(1), "Bo");
    EXPECT_EQ(PictureName(2), "scene default");
    EntryButton(2)->onClick.Invoke();
    EXPECT_EQ(earlier, 1);
}

TEST_F(Summary_, ARefilledButtonOpensThePopupOncePerClickForItsNewEntry) {
    spawner->FillItems(Summary(R"({"pictureEntries": [{"id": 7, "name": "Ann"}]})"));
    spawner->FillItems(Summary(R"({"pictureEntries": [{"id": 9, "name": "Cy"}]})"));
    // The second fill replaces the listener of the first. If listeners piled up, one click would
    // also open the popup for entry 7.
    EXPECT_EQ(EntryButton(0)->onClick.GetListenerCount(), 1);
    EntryButton(0)->onClick.Invoke();
    EXPECT_EQ(popup->userId(), 9);
    // The fixture assigns no card root, so its visibility is checked only if the popup has one.
    EXPECT_TRUE(popup->cardRoot == nullptr || popup->cardRoot->activeSelf());
}

TEST_F(Summary_, KeySlotsShowTheDisplayTextValueAndPictureOfTheirKey) {
    // One entry for two slots: the first is filled, and the second must keep its scene text.
    spawner->FillItems(Summary(R"({"keyEntries": [{"key": "ashvale", "value": 4200}]})"));
    const KeySlotGroup& slot = spawner->keySlots[0];
    EXPECT_EQ(slot.displayTexts[0]->text(), ThemeCatalog::MapDisplayText("ashvale"));
    EXPECT_EQ(slot.valueTexts[0]->text(), ThemeCatalog::NumberFormat.Format(4200));
    EXPECT_EQ(slot.images[0]->sprite(), keySprite);
    EXPECT_EQ(spawner->keySlots[1].displayTexts[0]->text(), "scene default");
}

TEST_F(Summary_, MissingOrUnreadableListsCountAsEmpty) {
    SummaryRecord summary;
    // Read directly and not through Summary(), because the result is allowed to be a failure. One
    // list is a string, the other holds numbers where objects belong.
    FromJson(Parse(R"({"pictureEntries": "oops", "keyEntries": [1, 2]})"), summary);
    spawner->FillItems(summary);
    EXPECT_EQ(PictureName(0), "scene default");
    EXPECT_EQ(spawner->keySlots[0].displayTexts[0]->text(), "scene default");
}

// A count of 0 or less opens the panel and 1 closes it. The code entry panel gets no reference to
// the spawner, so it has to find it in the scene.
TEST_F(Summary_, TheCountRecordOpensOrClosesTheSecondPanelThroughTheCodeEntryPanel) {
    auto* codeEntry = GameObject::Create("code entry")->AddComponent<CodeEntryPanel>();
    codeEntry->ShowOrHideForRecord(SignInCountRecord{0});
    EXPECT_TRUE(spawner->secondPanel->activeSelf());
    // Half a second passes before the closing call, so opening and closing do not fall into the
    // same frame.
    runtime->RunFor(0.5, 1.0 / 60.0);
    codeEntry->ShowOrHideForRecord(SignInCountRecord{1});
    // Closing is checked only after 0.4 seconds, about 24 frames, whereas the two openings are
    // checked right after the call.
    runtime->RunFor(0.4, 1.0 / 60.0);
    EXPECT_FALSE(spawner->secondPanel->activeSelf());
    codeEntry->ShowOrHideForRecord(SignInCountRecord{-3});
    EXPECT_TRUE(spawner->secondPanel->activeSelf());
}

TEST_F(Summary_, WithoutARankingPanelTheCodeEntryPanelWarns) {
    // Removes the panel at once, so the lookup in the call below finds none.
    Object::DestroyImmediate(spawner->gameObject());
    auto* codeEntry = GameObject::Create("code entry")->AddComponent<CodeEntryPanel>();
    codeEntry->ShowOrHideForRecord(SignInCountRecord{0});
    EXPECT_TRUE(log.Contains("no ranking panel"));
}

// A picture slot's view loads the entry's picture through the cache instance, with the entry's option as
// the level and the summary's frame tier 7.
class SummaryPictures : public testing_support::PictureCacheFixture {
protected:
    static Sprite* AddSprite(std::string_view pattern, int n) {
        auto sprite = Sprite::CreateOwned(Object::Create<Texture2D>(2, 2), Rect(0, 0, 2, 2), Vector2(0.5f, 0.5f));
        // The address has to be read before the move empties the owner.
        Sprite* raw = sprite.get();
        Resources::Add(FormatText(pattern, {std::to_string(n)}), std::move(sprite));
        return raw;
    }
    static Image* AddImage(GameObject* parent, const std::string& name) {
        return GameObject::CreateUI(name, parent->transform())->AddComponent<Image>();
    }
};

TEST_F(SummaryPictures, EachSlotsViewShowsItsEntrysPictureLevelAndTheSummaryTier) {
    // The options below need just these ranks: 25 is one round of 20 and 5 more, so rank 2, and 3
    // is rank 1.
    for (int rank : {1, 2}) {
        AddSprite(texts::kPipSpritePattern, rank);
        AddSprite(texts::kBadgeSpritePattern, rank);
    }
    Sprite* tier7 = AddSprite(texts::kFrameSpritePattern, 7);
    RemoteImageCache* cache = MakeCache();
    // Widths 4 and 6 tell the two pictures apart, so swapped slots would fail the width checks.
    StoreOnDisk(*cache, "ash", 4);
    StoreOnDisk(*cache, "fern", 6);

    GameObject* host = GameObject::CreateUI("ranking");
    // The panel is activated only once its slots are complete.
    host->SetActive(false);
    auto* spawner = host->AddComponent<ItemSpawner>();
    std::vector<RemoteImageView*> views;
    std::vector<TextMeshProUGUI*> levels;
    for (int i = 0; i < 2; ++i) {
        GameObject* root = GameObject::CreateUI("view" + std::to_string(i));
        auto* view = root->AddComponent<RemoteImageView>();
        GameObject* badge = AddImage(root, "Badge")->gameObject();
        // The badge text is kept here for the checks, while the view finds it by the child's name.
        levels.push_back(GameObject::CreateUI(std::string(texts::kBadgeLevelChild), badge->transform())
                             ->AddComponent<TextMeshProUGUI>());
        view->badge = badge;
        view->frame = AddImage(root, "Frame")->gameObject();
        view->picture = AddImage(root, "Picture");
        views.push_back(view);
        PictureSlotGroup slot;
        // The null entry shows that a slot may have unassigned views beside a working one.
        slot.pictureViews = {view, nullptr};
        spawner->pictureSlots.push_back(slot);
    }
    host->SetActive(true);
    Step();

    SummaryRecord summary;
    ASSERT_TRUE(FromJson(Parse(R"({"pictureEntries": [
        {"id": 1, "pictureName": "ash", "pictureOption": 25},
        {"id": 2, "pictureName": "fern", "pictureOption": 3}]})"),
                         summary)
                    .ok());
    spawner->FillItems(summary);
    // Waits for the cache to finish before the pictures are measured.
    ASSERT_TRUE(Settle(*cache));
    EXPECT_EQ(WidthOf(views[0]->picture.Get()), 4);
    EXPECT_EQ(WidthOf(views[1]->picture.Get()), 6);
    EXPECT_EQ(levels[0]->text(), "25");
    EXPECT_EQ(levels[1]->text(), "3");
    for (RemoteImageView* view : views) {
        // No line above hands the cache to the spawner or the views, so this proves that the fill
        // passed it on.
        EXPECT_EQ(view->cache.Get(), cache);
        EXPECT_EQ(view->frame->GetComponent<Image>()->sprite(), tier7);
    }
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
