// The shared callback bodies (id text predicate, int setter) and the picture cache's size loggers and
// fallback loader.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/media/Texture2D.h"
#include "engine/serial/Resources.h"
#include "support/EngineTest.h"
#include "ui/records/CallbackBodies.h"
#include "ui/images/RemoteImageCache.h"

using namespace engine;
using namespace mossgrove;

namespace {

// A minimal element for the predicate, which is handed the id member and should ignore the name.
struct Player {
    int id = 0;
    std::string name;
};

using CallbackBodies = testing_support::EngineTest;

TEST_F(CallbackBodies, TheIdPredicateComparesTheDecimalText) {
    struct Case {
        int id;
        const char* text;
        bool match;
    };
    // The id is turned into text and the whole text must match. Parsing the text instead would
    // accept "07" and " 7" for 7, and a lenient parser would read "" as 0. "1" is only the
    // beginning of "12".
    for (const Case& c : {Case{7, "7", true}, Case{7, "07", false}, Case{7, " 7", false},
                          Case{-7, "-7", true}, Case{0, "", false}, Case{12, "1", false}}) {
        EXPECT_EQ(IdStringEqualsLambda(&Player::id, c.text)(Player{c.id, ""}), c.match)
            << c.id << " " << c.text;
    }
}

TEST_F(CallbackBodies, TheIntSetterStoresIntoItsHolder) {
    auto holder = std::make_shared<int>(0);
    auto setter = IntPropertySetter(holder);
    setter(4);
    EXPECT_EQ(*holder, 4);
    // From here the setter's own share keeps the int alive, so the next call still has somewhere
    // to store 5.
    holder.reset();
    setter(5);  // the setter keeps the holder alive
    // A setter without a holder must do nothing; the test passes by getting through the call.
    IntPropertySetter(nullptr)(6);
}

TEST_F(CallbackBodies, TheSizeLoggersLogTheSizeOrAnErrorWithTheName) {
    Texture2D texture(3, 5);
    RemoteImageCache::SizeLogger()(&texture);
    EXPECT_TRUE(log.Contains("3 x 5"));
    // A null texture stands for a picture that did not load and gives exactly one error.
    RemoteImageCache::SizeLogger()(nullptr);
    ASSERT_EQ(log.Errors().size(), 1u);
    RemoteImageCache::NamedSizeLogger("https://pictures.test/a.png")(nullptr);
    ASSERT_EQ(log.Errors().size(), 2u);
    // Errors add up within the test, so the named logger's entry is the second, at index 1.
    EXPECT_NE(log.Errors()[1].text.find("https://pictures.test/a.png"), std::string::npos);
}

TEST_F(CallbackBodies, TheFallbackLoaderCallsItsCallbackOnceWithThePictureTheFallbackOrNone) {
    auto fallback = std::make_unique<Texture2D>(1, 1);
    // Taken before the move below, which hands ownership to Resources; the pointer stays usable
    // for comparison.
    Texture2D* fallbackTexture = fallback.get();
    Resources::Add("ui/fallback-test", std::move(fallback));
    Texture2D picture(4, 4);

    struct Case {
        Texture2D* given;
        const char* path;
        Texture2D* expected;
        std::size_t errors;
    };
    // A given picture wins even though the fallback exists. Without one the fallback is passed on
    // and no error is logged. With neither, the callback still runs, receives null, and one error
    // is logged.
    for (const Case& c :
         {Case{&picture, "ui/fallback-test", &picture, 0},
          Case{nullptr, "ui/fallback-test", fallbackTexture, 0}, Case{nullptr, "ui/none", nullptr, 1}}) {
        // Clearing per case keeps the error count from including earlier cases.
        log.Clear();
        std::vector<Texture2D*> calls;
        auto loader = RemoteImageCache::FallbackLoader(
            "pictures.test/a", c.path, [&calls](Texture2D* texture) { calls.push_back(texture); });
        loader(c.given);
        ASSERT_EQ(calls.size(), 1u) << c.path;
        EXPECT_EQ(calls[0], c.expected) << c.path;
        EXPECT_EQ(log.Errors().size(), c.errors) << c.path;
        // The name is logged whenever no picture was given, even when the fallback fills in
        // without an error.
        EXPECT_EQ(log.Contains("pictures.test/a"), c.given == nullptr);
    }
    RemoteImageCache::FallbackLoader("x", "ui/none", nullptr)(nullptr);  // no callback: nothing to call
}

}  // namespace
