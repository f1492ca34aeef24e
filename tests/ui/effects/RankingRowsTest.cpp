// The ranking list of one tier, built under the online controller's container from a row prefab; pictures
// come from a real picture cache (disk hits answer at once).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "api/RankingEntry.h"
#include "core/CoreTexts.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/json/JsonRecord.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Application.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/ModeSwitchView.h"
#include "online/controller/OnlineGameController.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// Mind the order of the numbers: previousTier comes before tier, and swapping them turns a rise
// into a fall.
RankingEntry Entry(int userId, int score, int previousTier, int tier, std::string name, int position = 0,
                   std::string picture = "") {
    RankingEntry entry;
    entry.userId = userId;
    entry.score = score;
    entry.previousTier = previousTier;
    entry.tier = tier;
    entry.name = std::move(name);
    entry.position = position;
    entry.pictureUrl = std::move(picture);
    return entry;
}

class RankingRowsTest : public testing_support::EngineTest {
protected:
    RankingRowsTest() {
        // Set before any component is created, so whatever reads the data path or the player id,
        // on creation or later, gets the test's values.
        Application::SetPersistentDataPath(data.path().string());
        // Makes user 7 the signed-in player; the tests use that id for the player's own entry.
        PlayerPrefs::SetInt(core_texts::kKeyPlayerId, 7);

        GameObject* controllerObject = GameObject::CreateUI("Online");
        controller = controllerObject->AddComponent<OnlineGameController>();
        container = GameObject::CreateUI("List", controllerObject->transform());
        // A leftover row, which the first build has to clear. If it stayed, the row counts below
        // would be one too high.
        GameObject* stale = GameObject::CreateUI("old row", container->transform());
        (void)stale;

        GameObject* prefab = GameObject::CreateUI("RowPrefab");
        prefab->AddComponent<Image>();
        // Disabled in the prefab, so an enabled button on a row shows that the builder has wired
        // it.
        prefab->AddComponent<Button>()->SetEnabled(false);
        for (auto name : {texts::kRankNameChild, texts::kRankPositionChild, texts::kRankScoreChild})
            GameObject::CreateUI(std::string(name), prefab->transform())->AddComponent<TextMeshProUGUI>();
        GameObject::CreateUI(std::string(texts::kRankPictureChild), prefab->transform())
            ->AddComponent<Image>();
        // Both marks start active, so a row without movement is right only if the builder switches
        // them off.
        GameObject::CreateUI(std::string(texts::kRankMarkAChild), prefab->transform());
        GameObject::CreateUI(std::string(texts::kRankMarkBChild), prefab->transform());

        GameObject* header = GameObject::CreateUI("Header");
        headerLabel = GameObject::CreateUI(std::string(texts::kRankHeaderLabelChild), header->transform())
                          ->AddComponent<TextMeshProUGUI>();
        headerIcon = GameObject::CreateUI(std::string(texts::kRankHeaderIconChild), header->transform())
                         ->AddComponent<Image>();
        controller->rankingListContainer = container->transform();
        controller->rankingRowPrefab = prefab;
        controller->rankingHeader = header;

        GameObject* popupObject = GameObject::CreateUI("PlayerPopup");
        popup = popupObject->AddComponent<ModeSwitchView>();
        popup->cardRoot = GameObject::CreateUI("Panel", popupObject->transform());
        // Hidden at first, so the click on a row can be seen to open it.
        popup->cardRoot->SetActive(false);

        GameObject* cacheObject = GameObject::Create("PictureCache");
        cache = cacheObject->AddComponent<RemoteImageCache>();
        cache->defaultPictureHost = "https://pictures.example";
        cache->picturePath = "pictures";

        effects = GameObject::CreateUI("Effects")->AddComponent<UiEffects>();
        effects->onlineController = controller;
        effects->imageCache = cache;

        // Gives the cache a picture to fall back on. One test later points placeholderPath at a
        // name that is not registered, to take this away.
        Resources::Add(std::string(texts::kPlaceholderPath), std::make_unique<Texture2D>(1, 1));
        for (int tier : {1, 2, 3}) {
            auto* texture = Object::Create<Texture2D>(2, 2);
            auto sprite = Sprite::CreateOwned(texture, Rect(0, 0, 2, 2), Vector2(0.5f, 0.5f));
            // Noted before the move empties the local variable. The icon of tier n ends up at
            // index n - 1.
            tierIcons.push_back(sprite.get());
            Resources::Add(FormatText(texts::kRankTierIconPattern, {std::to_string(tier)}),
                           std::move(sprite));
        }
    }
    // Members of this class are destroyed before the base class destructor runs, so leaving the
    // teardown to the base would remove the temp folder object first. Resetting the runtime here
    // ends the components while the folder and the data path are still in place; only then is the
    // path cleared.
    ~RankingRowsTest() override {
        PlayerPrefs::DeleteAll();
        runtime.reset();
        Application::SetPersistentDataPath("");
    }

    // Writes a PNG to the very file the cache would use for this picture, so a later request is a
    // disk hit and needs no download. The width serves as a tag by which a test recognises the
    // image. The stream closes on return, so the file is complete before a row asks for it.
    void StoreOnDisk(std::string_view name, int width) {
        Texture2D texture(width, 2);
        std::vector<std::uint8_t> bytes = texture.EncodeToPNG();
        // Binary mode keeps the PNG bytes as they are on platforms that translate line ends.
        std::ofstream out(cache->CacheFileFor(cache->PictureAddress(name)), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // The rows after the frame's deferred destroys, in sibling order.
    std::vector<GameObject*> Rows() {
        // This also runs one frame of everything else, so it counts towards the time a test lets
        // pass.
        Step();
        std::vector<GameObject*> rows;
        for (Transform* child : container->transform()->children()) rows.push_back(child->gameObject());
        return rows;
    }
    // The child must exist directly under the row and carry a text component; neither is checked.
    static std::string Text(GameObject* row, std::string_view child) {
        return row->transform()->Find(child)->gameObject()->GetComponent<TextMeshProUGUI>()->text();
    }
    // Reads the child's own flag, whatever the state of the row above it.
    static bool Active(GameObject* row, std::string_view child) {
        return row->transform()->Find(child)->gameObject()->activeSelf();
    }

    // Members are built before the constructor body, so the folder's path is ready when the body
    // uses it.
    testing_support::TempFolder data;
    OnlineGameController* controller = nullptr;
    GameObject* container = nullptr;
    TextMeshProUGUI* headerLabel = nullptr;
    Image* headerIcon = nullptr;
    ModeSwitchView* popup = nullptr;
    RemoteImageCache* cache = nullptr;
    UiEffects* effects = nullptr;
    // Indexed by tier - 1. The pointers do not own the sprites.
    std::vector<Sprite*> tierIcons;
};

// Listed rows are numbered by their place in the list, not by their position member: Ana has
// position 4 but shows "#1". The signed-in player is not in the list and is of tier 2, so that row
// is appended and shows its own position, "#40".
TEST_F(RankingRowsTest, RowsFollowListOrderWithMovementMarksAndOpenThePlayerPopup) {
    effects->BuildItemRows(
        {Entry(3, 900, 2, 2, "Ana", 4), Entry(4, 800, 3, 2, "<b>Bo</b>", 9), Entry(5, 700, 1, 2, "Cy", 1)}, 2,
        Entry(7, 10, 2, 2, "Me", 40));
    std::vector<GameObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);  // the old row is gone; the signed-in player is added last
    struct Expected {
        std::string name, position, score;
        bool markA, markB;
    };
    const Expected expected[] = {
        {"Ana", "#1", "900", false, false},
        {"<b>Bo</b>", "#2", "800", false, true},  // tier below previousTier
        {"Cy", "#3", "700", true, false},         // tier above previousTier
        {"Me", "#40", "10", false, false},        // the player's own position
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Text(rows[i], texts::kRankNameChild), expected[i].name);
        EXPECT_EQ(Text(rows[i], texts::kRankPositionChild), expected[i].position);
        EXPECT_EQ(Text(rows[i], texts::kRankScoreChild), expected[i].score);
        EXPECT_EQ(Active(rows[i], texts::kRankMarkAChild), expected[i].markA);
        EXPECT_EQ(Active(rows[i], texts::kRankMarkBChild), expected[i].markB);
    }
    // Peer names are shown as written, never as markup.
    EXPECT_FALSE(rows[1]
                     ->transform()
                     ->Find(texts::kRankNameChild)
                     ->gameObject()
                     ->GetComponent<TextMeshProUGUI>()
                     ->richText());

    // The second row must open the popup for user 4, its own entry, which shows that the click
    // handler belongs to the row and not to the last entry built.
    rows[1]->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(popup->userId(), 4);
    EXPECT_TRUE(popup->cardRoot->activeSelf());
    EXPECT_TRUE(rows[1]->GetComponent<Button>()->enabled());
    EXPECT_FALSE(rows[3]->GetComponent<Button>()->enabled());  // the extra row is not wired

    EXPECT_EQ(headerLabel->text(), ThemeCatalog::GetLabelByKind(2));
    // Tier 2 is at index 1.
    EXPECT_EQ(headerIcon->sprite(), tierIcons[1]);
    for (const LogEntry& e : log.Errors()) ADD_FAILURE() << e.text;
}

// The own row is added if the player is not listed and the own entry has the tier being shown. All
// four cases end with one row, but for different reasons: added, already listed, wrong tier, no
// own entry. They share one container, so a build that did not clear it would fail from the second
// case on.
TEST_F(RankingRowsTest, TheSignedInPlayersRowIsAddedOnlyWhenMissingAndInThisTier) {
    struct Case {
        const char* what;
        std::vector<RankingEntry> entries;
        std::optional<RankingEntry> own;
        std::size_t rows;
    };
    const Case cases[] = {
        {"empty list, own entry in tier", {}, Entry(7, 5, 1, 1, "Me", 12), 1},
        {"listed already", {Entry(7, 5, 1, 1, "Me")}, Entry(7, 5, 1, 1, "Me", 12), 1},
        {"own entry of another tier", {Entry(2, 5, 1, 1, "X")}, Entry(7, 5, 2, 2, "Me", 12), 1},
        {"no own entry", {Entry(2, 5, 1, 1, "X")}, std::nullopt, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The empty list must still fill the header, which is checked after each build.
        effects->BuildItemRows(c.entries, 1, c.own);
        std::vector<GameObject*> rows = Rows();
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(headerLabel->text(), ThemeCatalog::GetLabelByKind(1));
    }
}

// The stored file is 4 pixels wide, the placeholder 1 and the tier icons 2, so the width proves
// that the picture came from the disk.
TEST_F(RankingRowsTest, PicturesComeFromTheCacheAndAMissingOneKeepsTheImage) {
    StoreOnDisk("ana.png", 4);
    effects->BuildItemRows({Entry(3, 1, 1, 1, "Ana", 0, "ana.png")}, 1, std::nullopt);
    std::vector<GameObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    Image* picture =
        rows[0]->transform()->Find(texts::kRankPictureChild)->gameObject()->GetComponent<Image>();
    ASSERT_NE(picture->sprite(), nullptr);
    EXPECT_EQ(picture->sprite()->texture()->width(), 4);

    // A cache that answers nothing (disabled, without a placeholder): the row's Image stays, one warning
    // names the picture.
    cache->placeholderPath = "ui/no-such-placeholder";
    cache->gameObject()->SetActive(false);
    effects->BuildItemRows({Entry(3, 1, 1, 1, "Ana", 0, "gone.png")}, 1, std::nullopt);
    rows = Rows();
    // Two more frames give a late answer the chance to arrive, so an empty image here means there
    // was none.
    Steps(2);
    // The second build replaced the rows, so the earlier pointer belongs to a destroyed row and
    // the image must be looked up again.
    picture = rows[0]->transform()->Find(texts::kRankPictureChild)->gameObject()->GetComponent<Image>();
    EXPECT_EQ(picture->sprite(), nullptr);
    EXPECT_TRUE(log.Contains(FormatText(texts::kRankNoPicture, {"gone.png"})));
}

// The parts are removed one after another and not put back, which works because they are needed in
// the opposite order: the container first, then the prefab for each row, then the header. Each
// removal is therefore met before the ones made earlier. They are logged, but not as errors.
TEST_F(RankingRowsTest, AMissingPartStopsWhereItIsMet) {
    controller->rankingHeader = nullptr;
    // The header is filled after the rows, so the row is there although the header is missing.
    effects->BuildItemRows({Entry(3, 1, 1, 1, "Ana")}, 1, std::nullopt);
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_TRUE(log.Contains(texts::kRankNoHeader));

    controller->rankingRowPrefab = nullptr;
    effects->BuildItemRows({Entry(3, 1, 1, 1, "Ana")}, 1, std::nullopt);
    EXPECT_TRUE(Rows().empty());  // cleared, then stopped at the first row
    EXPECT_TRUE(log.Contains(texts::kRankNoPrefab));

    controller->rankingListContainer = nullptr;
    // Even an empty list needs the container, so the message comes without a row to build.
    effects->BuildItemRows({}, 1, std::nullopt);
    EXPECT_TRUE(log.Contains(texts::kRankNoContainer));
    EXPECT_TRUE(log.Errors().empty());
}

// A member of the wrong type makes the read report failure but does not end it: score keeps its
// default 0, while tier and name, which follow it in the text, are still filled in. A caller that
// ignores the result gets a partly filled entry.
TEST_F(RankingRowsTest, EntriesReadFromAReplyKeepDefaultsForBadMembers) {
    RankingEntry entry;
    auto read =
        FromJsonText(R"({"userId": 9, "score": "lots", "tier": 2, "name": "Zed", "extra": [1]})", entry);
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(entry.userId, 9);
    EXPECT_EQ(entry.score, 0);
    EXPECT_EQ(entry.tier, 2);
    EXPECT_EQ(entry.name, "Zed");
}

}  // namespace
