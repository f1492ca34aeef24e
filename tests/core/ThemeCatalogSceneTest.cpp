/*
 * Runs the theme catalog as the project's own entry scene sets it up, instead of one assembled by
 * hand. The fixture opens the asset project, loads scene 0 and steps a few frames, after which the
 * catalog instance is looked up once and shared by the tests. They check its wiring to board
 * cells, tiers and variants, the default sprites, typing through the scene's effects service, and
 * the reading of sprite lists from a scene file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CoreTexts.h"
#include "core/ThemeCatalog.h"
#include "core/UiReferenceRegistry.h"
#include "engine/json/Json.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/serial/AssetProject.h"
#include "engine/serial/ObjectFile.h"
#include "engine/serial/Resources.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::core_texts;

namespace {

class CatalogInEntryScene : public testing_support::EngineTest {
protected:
    CatalogInEntryScene() {
        EXPECT_TRUE(AssetProject::Open(TERNWICK_ASSETS_DIR));
        // The load is flushed before stepping so that the scene exists when the frames run;
        // looking up the instance any earlier could find no catalog.
        SceneManager::LoadScene(0);
        SceneManager::FlushPendingLoad();
        Steps(3);
        catalog = ThemeCatalog::Instance();
    }
    // The sprite registry is static and outlives the scene, so it is emptied here to keep its
    // sprites out of the next test.
    ~CatalogInEntryScene() override { ThemeCatalog::ClearSpriteRegistry(); }
    ThemeCatalog* catalog = nullptr;
};

TEST_F(CatalogInEntryScene, TheCatalogIsWiredToTheBoardAndTheTiers) {
    // A scene file with a bad element still loads and only leaves a warning, so an empty warning
    // list is what shows that the whole scene was read.
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    ASSERT_NE(catalog, nullptr);
    EXPECT_EQ(catalog->gameObject()->scene()->name(), "DontDestroyOnLoad");
    ASSERT_EQ(catalog->entries.size(), 15u);
    for (const auto& entry : catalog->entries) {
        ASSERT_TRUE(entry.target) << entry.name;
        // Each cell object sits at its marker A position.
        EXPECT_EQ(Vector3(entry.target->rectTransform()->anchoredPosition()),
                  ThemeCatalog::LookupNumberedValueA(entry.number));
    }
    for (int tier = 1; tier <= 3; ++tier) {
        SCOPED_TRACE(tier);
        ASSERT_NE(catalog->GetTierObjectB(tier), nullptr);
        // The tier's card and its variants are children of the tier's rect, so they follow when
        // that rect is moved or scaled.
        EXPECT_EQ(catalog->GetTierObjectA(tier)->transform()->parent(), catalog->GetTierObjectB(tier));
        EXPECT_NE(catalog->TrackStartAnchor(tier), nullptr);
        EXPECT_NE(catalog->TrackEndAnchor(tier), nullptr);
        EXPECT_NE(catalog->TrackFinalAnchor(tier), nullptr);
        // Nothing has moved the tiers since the catalog woke, so the stored placement still equals
        // the current one.
        EXPECT_EQ(catalog->TierSnapshot(tier)->anchoredPosition,
                  catalog->GetTierObjectB(tier)->anchoredPosition());
        // Gives a made-up number a tier, so that 101 finds the variants of tier 1, 102 those of
        // tier 2 and 103 those of tier 3.
        catalog->tierByNumber[100 + tier] = tier;
        for (int kind = 1; kind <= 3; ++kind) {
            GameObject* variant = catalog->GetObjectByVariantAndKind(100 + tier, kind);
            ASSERT_NE(variant, nullptr);
            EXPECT_EQ(variant->transform()->parent(), catalog->GetTierObjectB(tier));
            EXPECT_EQ(variant->GetName(), "Variant" + std::to_string(kind));
        }
    }
}

TEST_F(CatalogInEntryScene, DefaultSpritesComeFromTheAssets) {
    auto* placeholder = Resources::Load<Sprite>("sprites/placeholder");
    ASSERT_NE(placeholder, nullptr);
    // Three separate lookups, by key, by id and by normalised name, each end at the same
    // placeholder when nothing is found.
    EXPECT_EQ(ThemeCatalog::GetObjectByKey("no such key"), placeholder);
    EXPECT_EQ(ThemeCatalog::GetAssetById(4), placeholder);
    EXPECT_EQ(ThemeCatalog::GetByNormalizedName("no such emblem"), placeholder);
    EXPECT_EQ(FindObjectsOfType<UiReferenceRegistry>().size(), 1u);
}

TEST_F(CatalogInEntryScene, TypingRunsOnTheScenesEffectsService) {
    auto* label = GameObject::CreateUI("label")->AddComponent<TextMeshProUGUI>();
    Coroutine typing = ThemeCatalog::StartRoutineOnEffects(label, "ok", 0.05f);
    ASSERT_TRUE(typing);
    // Two characters need three waits of 0.05 s, about 0.15 s in all, so the limit of one second
    // leaves ample room.
    runtime->RunUntil([&] { return typing.IsDone(); }, 1, 0.01);
    EXPECT_EQ(label->text(), "ok");
}

TEST_F(CatalogInEntryScene, SpriteListsLoadFromAFileAndSurviveACopy) {
    Resources::Add("sprites/crest", Sprite::CreateOwned(Object::Create<Texture2D>(2, 2), Rect(0, 0, 2, 2),
                                                        Vector2(0.5f, 0.5f)));
    auto* crest = Resources::Load<Sprite>("sprites/crest");
    // The object is inactive so that this catalog does not wake: a second catalog that wakes
    // removes itself while the entry scene's one is registered.
    auto file = Parse(R"({"objects": [{"name": "Second catalog", "active": false, "components": [
        {"type": "ThemeCatalog",
         "namedSprites": [{"name": "Crest", "sprite": {"asset": "sprites/crest"}}, {"name": "bare"}],
         "numberedSprites": [{"id": 3, "sprite": {"asset": "sprites/crest"}}, {"id": -1}]}]}]})");
    Scene* scene = SceneManager::CreateScene("catalog file");
    ASSERT_TRUE(ObjectFile::BuildScene(file, "catalog file", *scene));
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    auto* loaded = scene->GetRootGameObjects()[0]->GetComponent<ThemeCatalog>();
    ASSERT_EQ(loaded->namedSprites.size(), 2u);
    EXPECT_EQ(loaded->namedSprites[0].name, "Crest");
    EXPECT_EQ(loaded->namedSprites[0].sprite.Get(), crest);
    // An element without a sprite keeps its place in the list with a null reference.
    EXPECT_EQ(loaded->namedSprites[1].sprite.Get(), nullptr);
    ASSERT_EQ(loaded->numberedSprites.size(), 2u);
    EXPECT_EQ(loaded->numberedSprites[0].id, 3);
    EXPECT_EQ(loaded->numberedSprites[0].sprite.Get(), crest);

    // The copy has its own lists, but their elements refer to the same sprite object and not to a
    // duplicate of it.
    auto* copy = Instantiate(loaded)->GetComponent<ThemeCatalog>();
    ASSERT_EQ(copy->namedSprites.size(), 2u);
    EXPECT_EQ(copy->namedSprites[0].sprite.Get(), crest);
    EXPECT_EQ(copy->numberedSprites[0].id, 3);

    // A bad element is reported and the rest still loads.
    auto bad = Parse(R"({"objects": [{"name": "Bad", "active": false, "components": [
        {"type": "ThemeCatalog", "namedSprites": [7, {"name": "ok", "sprite": {"asset": "sprites/crest"}}]}]}]})");
    ASSERT_TRUE(ObjectFile::BuildScene(bad, "bad", *scene));
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
    // The second file was built into the same scene, so its object is root number 1. The bad
    // element 7 still takes up slot 0, which is why the good one is found at index 1.
    auto* badCatalog = scene->GetRootGameObjects()[1]->GetComponent<ThemeCatalog>();
    EXPECT_EQ(badCatalog->namedSprites[1].sprite.Get(), crest);
}

}  // namespace
