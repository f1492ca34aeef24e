// An ended session as the player sees it: a request answered 401 whose refresh is refused, in the shipped
// entry scene, against the HTTP test peer.
#include <gtest/gtest.h>

#include <string>

#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "core/PlayerStore.h"
#include "engine/json/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/ApiPeerTest.h"
#include "support/EntrySceneFixture.h"
#include "ui/effects/UiEffects.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::api_texts;

namespace {

class ExpiredSessionInTheEntryScene : public testing_support::ApiPeerTest {
protected:
    ExpiredSessionInTheEntryScene() {
        testing_support::LoadEntryScene();
        Steps(3);
        PlayerStore::WriteStoredToken(PlayerStore::Token::Access, "access-token-A1");
        PlayerStore::WriteStoredToken(PlayerStore::Token::Refresh, "refresh-token-R1");
        PlayerPrefs::Save();
    }
};

TEST_F(ExpiredSessionInTheEntryScene, ARefusedRefreshShowsTheErrorToastForFiveSeconds) {
    // The client of the test is the live one: the scene's copy gave way to it.
    ASSERT_EQ(ApiService::Instance(), api);
    UiEffects* effects = UiEffects::Instance();
    ASSERT_NE(effects, nullptr);
    ASSERT_TRUE(effects->errorPanel && effects->errorText && effects->infoPanel);

    for (int status : {401, 403}) {
        SCOPED_TRACE(status);
        Script("thing", 401, "{}");
        Script(std::string(texts::kRefreshPath), status, R"({"error":"revoked"})");
        std::string error;
        api->StartCoroutine(api->SendGet<Json>("thing", {}, [&](const std::string& text) { error = text; }));
        ASSERT_TRUE(PumpUntil([&] { return !error.empty(); }));
        EXPECT_EQ(error, texts::kSessionRefreshFailed);

        ASSERT_TRUE(runtime->RunUntil([&] { return effects->errorPanel->activeSelf(); }, 0.5, 0.1));
        EXPECT_EQ(effects->errorText->text(), texts::kSessionExpiredToast);
        EXPECT_FALSE(effects->infoPanel->activeSelf());
        runtime->RunFor(UiEffects::kToastSeconds - 0.2, 0.1);
        EXPECT_TRUE(effects->errorPanel->activeSelf());
        runtime->RunFor(0.4, 0.1);
        EXPECT_FALSE(effects->errorPanel->activeSelf());

        // The next round signs in again.
        PlayerStore::WriteStoredToken(PlayerStore::Token::Access, "access-token-A2");
        PlayerStore::WriteStoredToken(PlayerStore::Token::Refresh, "refresh-token-R2");
        PlayerPrefs::Save();
        peer->Post("/http/reset");
    }
    EXPECT_FALSE(log.Contains(texts::kNoToastService));
}

}  // namespace
