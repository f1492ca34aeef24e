// The shipped entry scene's browser sign-in: its button starts the sign-in of the scene's client, and the
// browser gets the shipped page.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "api/ApiTexts.h"
#include "api/session/SessionManager.h"
#include "api/signin/DesktopSignInClient.h"
#include "core/ServerAddress.h"
#include "engine/net/LoopbackListener.h"
#include "engine/net/WebRequest.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Button.h"
#include "support/EntrySceneFixture.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::signin_texts;

namespace {

// The base fixture brings up the shipped scene, so the client here has its shipped settings and
// not those of a test peer. The handler keeps the address and no browser is opened.
class DesktopSignInScene : public testing_support::EntrySceneFixture {
protected:
    DesktopSignInScene() {
        Application::SetUrlHandler([this](const std::string& url) { opened.push_back(url); });
    }
    // The handler holds `this` and must not outlive the fixture.
    ~DesktopSignInScene() override { Application::SetUrlHandler({}); }
    std::vector<std::string> opened;
};

TEST_F(DesktopSignInScene, TheSignInButtonOpensTheBrowserAndTheBrowserGetsTheShippedPage) {
    GameObject* holder = GameObject::Find("DesktopSignIn");
    ASSERT_NE(holder, nullptr);
    auto* client = holder->GetComponent<DesktopSignInClient>();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->sessionManager.Get(), SessionManager::Instance());
    EXPECT_FALSE(client->clientId.empty());
    // The shipped endpoints have to use HTTPS.
    EXPECT_TRUE(IsAllowedServerAddress(client->tokenEndpoint) && client->tokenEndpoint.starts_with("https://"));
    EXPECT_TRUE(client->authorizationEndpoint.starts_with("https://"));
    // Checked before the line below replaces the port, which in turn has to happen before the
    // button is clicked and the listener opens.
    EXPECT_EQ(client->redirectPort, texts::kRedirectPort);

    client->redirectPort = 0;  // the fixed port may be taken on a shared test machine
    Transform* button = GameObject::Find("Canvas")->transform()->FindPath("Entry/SignIn/BrowserSignIn");
    ASSERT_NE(button, nullptr);
    button->GetComponent<Button>()->onClick.Invoke();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].starts_with(client->authorizationEndpoint));
    const LoopbackListener* listener = DesktopSignInClient::activeListener();
    ASSERT_NE(listener, nullptr);

    // The player declines at the provider: the browser gets the shipped page, and nothing is sent.
    const std::string key = "&state=";
    // Cuts the state out up to the next '&', or to the end when it comes last. It is left escaped,
    // so it can go into the redirect below unchanged.
    std::string state = opened[0].substr(opened[0].find(key) + key.size());
    state = state.substr(0, state.find('&'));
    WebRequest browser = WebRequest::Get(listener->Prefix() + "?error=access_denied&state=" + state);
    auto done = browser.SendWebRequest();
    ASSERT_TRUE(PumpUntil([&] { return done.IsDone(); }));
    EXPECT_EQ(browser.ResponseCode(), 200);
    // The page is read straight from the assets folder, to compare it with what the browser
    // received.
    std::ifstream file(std::string(TERNWICK_ASSETS_DIR) + "/streaming/" + std::string(texts::kPageFile));
    std::stringstream page;
    page << file.rdbuf();
    // A file that could not be opened reads as empty, and would then equal an empty answer in the
    // next check.
    EXPECT_FALSE(page.str().empty());
    EXPECT_EQ(browser.Text(), page.str());
    // The browser has its page before the client has dealt with the missing code, so a step is run
    // before the status is read.
    Step();
    EXPECT_EQ(SessionManager::Instance()->statusText(), texts::kNoCode);
    EXPECT_EQ(DesktopSignInClient::activeListener(), nullptr);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
