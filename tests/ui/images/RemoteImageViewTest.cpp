// The picture view's level display (pips, badge, frames) from sprites in the catalogue, and its pictures
// from a real picture cache: disk hits answer at once, downloads come from the in-process loopback server.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/TextFormat.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"
#include "support/TempFolder.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/images/RemoteImageView.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
using namespace std::chrono_literals;
using testing_support::HttpTestServer;
namespace texts = mossgrove::ui_texts;

namespace {

// A picture whose width tells pictures apart.
std::string Png(int width) {
    Texture2D texture(width, 2);
    // No test reads the pixels back. The red value x * 40 fits a byte up to x = 6, and the widest
    // picture used here is 6, so it peaks at 5 * 40 = 200.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < width; ++x) texture.SetPixel32(x, y, Color32(std::uint8_t(x * 40), 90, 200, 255));
    std::vector<std::uint8_t> bytes = texture.EncodeToPNG();
    // Built from an iterator range, so zero bytes inside the PNG do not cut the string short.
    return std::string(bytes.begin(), bytes.end());
}

// Builds a complete view by hand: every part is a child of one root, and the tests drop parts or
// call the view directly. The cache is made per test through MakeCache, since the level tests need
// none.
class RemoteImageViewTest : public testing_support::EngineTest {
protected:
    RemoteImageViewTest() {
        Application::SetPersistentDataPath(data.path().string());
        // Pip, badge and second-frame sprites exist for 1 to 5, frame sprites for 1 to 7. Frame 9
        // is therefore a miss that the level table relies on.
        for (int n = 1; n <= 7; ++n) {
            if (n <= 5) {
                pips[n] = AddSprite(texts::kPipSpritePattern, n);
                badges[n] = AddSprite(texts::kBadgeSpritePattern, n);
                extras[n] = AddSprite(texts::kSecondFrameSpritePattern, n);
            }
            frames[n] = AddSprite(texts::kFrameSpritePattern, n);
        }
        GameObject* root = GameObject::CreateUI("View");
        view = root->AddComponent<RemoteImageView>();
        // Two lists of ten make the twenty pips; Pips() reads them interleaved.
        for (int i = 0; i < 10; ++i) {
            view->pipsA.emplace_back(AddImage(root, "A" + std::to_string(i)));
            view->pipsB.emplace_back(AddImage(root, "B" + std::to_string(i)));
        }
        GameObject* badge = AddImage(root, "Badge")->gameObject();
        // The view is handed only the badge. It has to find this text by the child's name, so the
        // name must come from the same constant.
        levelText = GameObject::CreateUI(std::string(texts::kBadgeLevelChild), badge->transform())
                        ->AddComponent<TextMeshProUGUI>();
        view->badge = badge;
        view->frame = AddImage(root, "Frame")->gameObject();
        view->secondFrame = AddImage(root, "SecondFrame")->gameObject();
        view->picture = AddImage(root, "Picture");
        // Hidden and dark at the start, so a test can tell that showing a picture both activates
        // the image and turns it white.
        view->picture->gameObject()->SetActive(false);
        view->picture->SetColor(Color(0.2f, 0.2f, 0.2f, 1));
    }
    ~RemoteImageViewTest() override {
        // The runtime belongs to the base class and would otherwise outlive this class's members.
        // Dropping it here ends the scene while the temp folder and the server still exist.
        runtime.reset();
        Application::SetPersistentDataPath("");
    }

    static Sprite* AddSprite(std::string_view pattern, int n) {
        auto* texture = Object::Create<Texture2D>(2, 2);
        auto sprite = Sprite::CreateOwned(texture, Rect(0, 0, 2, 2), Vector2(0.5f, 0.5f));
        // Taken before the owner is moved into the catalogue. The tests compare sprites by this
        // address.
        Sprite* raw = sprite.get();
        Resources::Add(FormatText(pattern, {std::to_string(n)}), std::move(sprite));
        return raw;
    }
    static Image* AddImage(GameObject* parent, const std::string& name) {
        return GameObject::CreateUI(name, parent->transform())->AddComponent<Image>();
    }

    // The rank of the pip sprite shown for each i (A[9], B[9], A[8], ... B[0]); 0 for a hidden pip.
    std::vector<int> Pips() const {
        std::vector<int> out;
        for (int i = 0; i < 20; ++i) {
            const auto& list = i % 2 == 0 ? view->pipsA : view->pipsB;
            const std::size_t index = std::size_t(9 - i / 2);
            // A slot beyond a shortened list is left out and not counted as hidden, so the result
            // then has fewer than 20 numbers.
            if (index >= list.size()) continue;
            Image* pip = list[index].Get();
            out.push_back(pip->gameObject()->activeSelf() ? RankOf(pip->sprite()) : 0);
        }
        return out;
    }
    int RankOf(const Sprite* sprite) const {
        for (const auto& [rank, pip] : pips)
            if (pip == sprite) return rank;
        // An active pip with no sprite or a foreign one gives -1, which keeps it apart from the 0
        // of a hidden pip.
        return -1;
    }
    // Expands pairs of count and rank in order: {{5, 3}, {15, 2}} becomes five 3s followed by
    // fifteen 2s.
    static std::vector<int> Run(std::initializer_list<std::pair<int, int>> runs) {
        std::vector<int> out;
        for (auto [count, rank] : runs) out.insert(out.end(), std::size_t(count), rank);
        return out;
    }
    Sprite* SpriteOf(const Ref<GameObject>& object) const { return object->GetComponent<Image>()->sprite(); }

    // A cache whose picture host is the loopback server.
    RemoteImageCache* MakeCache() {
        GameObject* object = GameObject::Create("PictureCache");
        // The object stays inactive while its fields are set, so the cache first becomes active
        // with the loopback host and the plain http scheme in place.
        object->SetActive(false);
        auto* cache = object->AddComponent<RemoteImageCache>();
        cache->defaultPictureHost = server.Url("");
        cache->secondPictureHost = server.Url("");
        cache->picturePath = "pictures";
        cache->headerScheme = "http";
        object->SetActive(true);
        return cache;
    }
    // Puts the picture in the cache folder, so a load of it is answered at once.
    static void StoreOnDisk(RemoteImageCache& cache, std::string_view name, int width) {
        // The cache itself turns the name into an address and the address into a file, so the
        // picture lies where a load of that name looks. Binary mode keeps the PNG bytes unchanged
        // on every platform.
        std::ofstream out(cache.CacheFileFor(cache.PictureAddress(name)), std::ios::binary);
        out << Png(width);
    }
    int PictureWidth() const {
        // Gives 0 until a sprite with a texture is set, which lets PumpUntil poll it while a
        // download is still running.
        Sprite* sprite = view->picture->sprite();
        return sprite && sprite->texture() ? sprite->texture()->width() : 0;
    }

    testing_support::TempFolder data;
    HttpTestServer server;
    // Keyed by the number in the sprite's name. Reading an absent number with [] yields null, so
    // an expectation must use a number the constructor has added.
    std::map<int, Sprite*> pips, badges, frames, extras;
    RemoteImageView* view = nullptr;
    TextMeshProUGUI* levelText = nullptr;
};

// ---- Level display ----

TEST_F(RemoteImageViewTest, LevelsLightPipsFromTheEndInTheirRanksColours) {
    struct Case {
        int level;
        int tier;
        std::vector<int> pips;
        int badge;
        // A value of -1 stands for a tier without a sprite: the loop then expects the frame's
        // sprite to be left alone.
        int frame;  // 0: hidden
        int extra;
    };
    // The expected rank is the level divided by 20, rounded up and held between 1 and 5. Level 45
    // gives rank 3: two full rounds of 20 leave 5, so five pips have rank 3 and the other fifteen
    // rank 2. Level 40 is exactly two rounds, so all twenty have rank 2. At level 0 and below the
    // pips are hidden but the badge stays at rank 1.
    const Case cases[] = {
        {7, 3, Run({{7, 1}, {13, 0}}), 1, 3, 1},
        {45, 4, Run({{5, 3}, {15, 2}}), 3, 4, 2},
        {21, 5, Run({{1, 2}, {19, 1}}), 2, 5, 3},
        {40, 6, Run({{20, 2}}), 2, 6, 4},
        {100, 7, Run({{20, 5}}), 5, 7, 5},
        {250, 8, Run({{20, 5}}), 5, 7, 5},  // tier 8 is drawn as 7
        {0, 0, Run({{20, 0}}), 1, 0, 1},
        {-5, 2, Run({{20, 0}}), 1, 2, 1},
        {INT_MIN, 1, Run({{20, 0}}), 1, 1, 1},
        {INT_MAX, 9, Run({{20, 5}}), 5, -1, 1},  // no frame sprite 9: the frame keeps its sprite
    };
    for (const Case& c : cases) {
        // One view serves all cases, so the frame is reset before each. Otherwise a sprite or a
        // hidden state left by the previous case could satisfy the checks.
        view->frame->GetComponent<Image>()->SetSprite(nullptr);
        view->frame->SetActive(true);
        view->ShowLevel(c.level, c.tier);
        SCOPED_TRACE(testing::Message() << "level " << c.level << " tier " << c.tier);
        EXPECT_EQ(Pips(), c.pips);
        EXPECT_EQ(view->badge->GetComponent<Image>()->sprite(), badges[c.badge]);
        // The text shows the level as given, even where the rank is capped: 250 and -5 appear
        // unchanged.
        EXPECT_EQ(levelText->text(), std::to_string(c.level));
        if (c.frame == 0) {
            EXPECT_FALSE(view->frame->activeSelf());
        } else if (c.frame > 0) {
            EXPECT_TRUE(view->frame->activeSelf());
            EXPECT_EQ(SpriteOf(view->frame), frames[c.frame]);
        } else {
            EXPECT_EQ(SpriteOf(view->frame), nullptr);
        }
        // In the table the second frame is the tier minus 2 for tiers 3 to 7, 5 for tier 8, and 1
        // for tiers 0, 1, 2 and 9. It stays visible even at tier 0, where the first frame is
        // hidden.
        EXPECT_EQ(SpriteOf(view->secondFrame), extras[c.extra]);
        EXPECT_TRUE(view->secondFrame->activeSelf());
    }
    EXPECT_TRUE(log.Contains(FormatText(texts::kViewNoFrameSprite, {"9"})));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RemoteImageViewTest, AShortListShowsOnlyThePipsItHas) {
    view->pipsA.resize(5);
    // Level 20 shows all twenty pips, so a hidden one could only come from wrong indexing into the
    // short list.
    view->ShowLevel(20, 1);
    int shownInA = 0;
    for (const auto& pip : view->pipsA) shownInA += pip->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shownInA, 5);  // i = 10, 12, ... 18 reach A[4] .. A[0]
    for (const auto& pip : view->pipsB) EXPECT_TRUE(pip->gameObject()->activeSelf());
}

TEST_F(RemoteImageViewTest, AMissingPipSpriteLeavesTheWholeLevelDisplayAsItWas) {
    // A fresh runtime has an empty catalogue: no level sprites at all.
    runtime.reset();
    // The fixture's view, texts and sprites went with the old runtime, so from here on the test
    // uses only objects it makes itself.
    runtime = std::make_unique<Runtime>(std::make_unique<ManualClock>());
    GameObject* root = GameObject::CreateUI("Bare");
    auto* bare = root->AddComponent<RemoteImageView>();
    Image* pip = AddImage(root, "A9");
    bare->pipsA.emplace_back(pip);
    GameObject* badge = AddImage(root, "Badge")->gameObject();
    auto* text = GameObject::CreateUI(std::string(texts::kBadgeLevelChild), badge->transform())
                     ->AddComponent<TextMeshProUGUI>();
    text->SetText("3");
    bare->badge = badge;
    bare->frame = AddImage(root, "Frame")->gameObject();

    // A fill that went ahead would change all three parts: the only pip is A[0], reached at i = 18
    // and dark at level 12, the text would read 12, and tier 0 would hide the frame.
    bare->ShowLevel(12, 0);
    EXPECT_TRUE(pip->gameObject()->activeSelf());
    EXPECT_EQ(text->text(), "3");
    EXPECT_TRUE(bare->frame->activeSelf());
    // A single warning shows that the fill stops at the first sprite it cannot find.
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains(FormatText(texts::kViewNoPipSprite, {"1", "1"})));
}

TEST_F(RemoteImageViewTest, APictureOnlyViewShowsItsPictureWithoutAWordAboutTheLevel) {
    GameObject* root = GameObject::CreateUI("PictureOnly");
    auto* bare = root->AddComponent<RemoteImageView>();
    bare->picture = AddImage(root, "Picture");
    // With no pips, badge or frames set, the view counts as picture-only and stays silent.
    bare->ShowLevel(12, 3);
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    // One level part is enough for the display to be filled, and its missing parts reported.
    bare->frame = AddImage(root, "Frame")->gameObject();
    bare->ShowLevel(12, 3);
    EXPECT_EQ(SpriteOf(bare->frame), frames[3]);
    EXPECT_TRUE(log.Contains(texts::kViewNoBadge));
}

TEST_F(RemoteImageViewTest, MissingBadgeOrFrameSpritesSkipOnlyTheirPart) {
    // Fills the display once with other values, so the checks after the second call cannot pass on
    // untouched sprites.
    view->ShowLevel(50, 3);  // rank 3
    // Without a badge text child and a second frame: the rest still shows.
    Object::DestroyImmediate(levelText->gameObject());
    view->secondFrame = nullptr;
    // 65 is three rounds of 20 and 5 more: five pips of rank 4, fifteen of rank 3, and badge 4.
    view->ShowLevel(65, 4);
    EXPECT_EQ(Pips(), Run({{5, 4}, {15, 3}}));
    EXPECT_EQ(view->badge->GetComponent<Image>()->sprite(), badges[4]);
    EXPECT_EQ(SpriteOf(view->frame), frames[4]);
    EXPECT_TRUE(log.Contains(texts::kViewNoBadgeLevel));
    EXPECT_TRUE(log.Errors().empty());
}

// ---- Pictures ----

TEST_F(RemoteImageViewTest, APictureFromTheCacheIsShownWhiteOverTheWholeTexture) {
    RemoteImageCache* cache = MakeCache();
    StoreOnDisk(*cache, "face", 4);
    view->LoadWithOptions("face", 12, cache, 2);
    // Checked without stepping a frame, because a disk hit is answered inside the load call. It is
    // an ASSERT since the lines below dereference the sprite.
    ASSERT_EQ(PictureWidth(), 4);
    Sprite* sprite = view->picture->sprite();
    EXPECT_EQ(sprite->rect().width, 4);
    EXPECT_EQ(sprite->rect().height, 2);
    EXPECT_TRUE(view->picture->gameObject()->activeSelf());
    EXPECT_EQ(view->picture->color(), Color(1, 1, 1, 1));
    EXPECT_EQ(view->cache.Get(), cache);
    EXPECT_EQ(Pips(), Run({{12, 1}, {8, 0}}));

    // The same picture again shows the same sprite: nothing new is made per load.
    view->Load("face", cache);
    EXPECT_EQ(view->picture->sprite(), sprite);
}

TEST_F(RemoteImageViewTest, WithoutACacheTheLevelStillShowsAndNoPictureIsAsked) {
    view->LoadWithOptions("face", 30, nullptr, 0);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Contains(FormatText(texts::kViewNoCache, {"face"})));
    EXPECT_EQ(Pips(), Run({{10, 2}, {10, 1}}));
    EXPECT_FALSE(view->picture->gameObject()->activeSelf());
    // The name is recorded even though no cache can be asked for it.
    EXPECT_EQ(view->requestedName(), "face");
}

TEST_F(RemoteImageViewTest, NoTextureOrNoImageLeavesThePictureAndWarns) {
    // Called directly, with no load before it. The two calls cover the two causes, a null texture
    // and then a view without an image, and each adds one warning.
    view->OnPictureLoaded("gone", nullptr);
    EXPECT_FALSE(view->picture->gameObject()->activeSelf());
    view->picture = nullptr;
    view->OnPictureLoaded("gone", Object::Create<Texture2D>(2, 2));
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 2u);
    EXPECT_TRUE(log.Contains(FormatText(texts::kViewNoPicture, {"gone"})));
}

TEST_F(RemoteImageViewTest, AnOlderSlowerAnswerNeverReplacesTheLatestPicture) {
    RemoteImageCache* cache = MakeCache();
    HttpTestServer::Reply slow = HttpTestServer::Text(Png(3));
    // The delay makes the first request finish last, which is the order under test. Width 3 marks
    // its picture and width 5 the one that must stay.
    slow.delay = 300ms;
    server.Script("/pictures/slow", slow);
    server.Script("/pictures/fast", HttpTestServer::Text(Png(5)));

    view->Load("slow", cache);
    view->Load("fast", cache);
    ASSERT_TRUE(PumpUntil([&] { return PictureWidth() == 5; }));
    // Waits until the slow download has ended too. Without this the last check could pass simply
    // because the stale answer had not arrived yet.
    ASSERT_TRUE(PumpUntil([&] { return cache->ActiveCount() == 0 && cache->PendingCount() == 0; }));
    Steps(3);
    EXPECT_EQ(PictureWidth(), 5);
    EXPECT_EQ(view->requestedName(), "fast");

    // A disk hit after a download started: the download's answer is stale too.
    server.Script("/pictures/late", slow);
    StoreOnDisk(*cache, "near", 6);
    view->Load("late", cache);
    view->Load("near", cache);
    // The disk hit shows at once, while the download for the earlier name is still delayed.
    EXPECT_EQ(PictureWidth(), 6);
    ASSERT_TRUE(PumpUntil([&] { return cache->ActiveCount() == 0 && cache->PendingCount() == 0; }));
    Steps(3);
    EXPECT_EQ(PictureWidth(), 6);
}

TEST_F(RemoteImageViewTest, AnAnswerAfterTheViewIsDestroyedDoesNothing) {
    RemoteImageCache* cache = MakeCache();
    HttpTestServer::Reply slow = HttpTestServer::Text(Png(3));
    slow.delay = 100ms;
    server.Script("/pictures/slow", slow);
    // Fetched before the view is destroyed, as the view's own reference cannot be used afterwards.
    // The image sits on a child object and outlives the component.
    Image* picture = view->picture.Get();
    view->Load("slow", cache);
    Object::Destroy(view);
    // Lets a frame pass after the destroy, while the delayed answer is still on its way.
    Step();
    ASSERT_TRUE(PumpUntil([&] { return cache->ActiveCount() == 0 && cache->PendingCount() == 0; }));
    Steps(3);
    // Both checks match the state set by the fixture, so the late answer has changed nothing.
    EXPECT_EQ(picture->sprite(), nullptr);
    EXPECT_FALSE(picture->gameObject()->activeSelf());
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
