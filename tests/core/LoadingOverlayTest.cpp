/*
 * Checks the overlay that stays visible as long as some object still asks for it. Its primary and
 * secondary sides keep separate requesters, and each side's object is active while that side has
 * any. Requests end by hiding, by HideAll for the primary side, or when the requesting object is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LoadingOverlay.h"
#include "engine/object/GameObject.h"
#include "support/EngineTest.h"

using namespace engine;
using mossgrove::LoadingOverlay;

namespace {

class Overlay : public testing_support::EngineTest {
protected:
    // Both sides start inactive, so an active one later can only come from a request. The objects
    // a and b serve merely as requesters and have no part in the overlay's hierarchy.
    Overlay() {
        GameObject* host = GameObject::Create("overlay");
        primary = GameObject::Create("primary", host->transform());
        secondary = GameObject::Create("secondary", host->transform());
        primary->SetActive(false);
        secondary->SetActive(false);
        overlay = host->AddComponent<LoadingOverlay>();
        overlay->primaryOverlay = primary;
        overlay->secondaryOverlay = secondary;
        a = GameObject::Create("a");
        b = GameObject::Create("b");
    }
    LoadingOverlay* overlay;
    GameObject* primary;
    GameObject* secondary;
    GameObject* a;
    GameObject* b;
};

TEST_F(Overlay, StaysUpUntilEveryRequesterHid) {
    struct Case {
        const char* name;
        std::vector<std::string> calls;  // "+a" shows under a, "-a" hides it
        bool shown;
        std::size_t count;
    };
    // Requesters form a set and are not counted per call: after "+a", "+a", "-a" nobody is left
    // and the overlay goes down. Hiding without a show leaves the count at 0 and does not push it
    // below.
    const Case cases[] = {
        {"two keys, one hidden", {"+a", "+b", "-a"}, true, 1},
        {"two keys, both hidden", {"+a", "+b", "-a", "-b"}, false, 0},
        {"one key shown twice", {"+a", "+a", "-a"}, false, 0},
        {"hide without show", {"-a"}, false, 0},
    };
    for (const Case& c : cases) {
        // All cases share one overlay, so drop the requests left by the case before.
        overlay->HideAll();
        for (const std::string& call : c.calls) {
            GameObject* key = call[1] == 'a' ? a : b;
            if (call[0] == '+')
                overlay->Show(key);
            else
                overlay->Hide(key);
        }
        EXPECT_EQ(primary->activeSelf(), c.shown) << c.name;
        EXPECT_EQ(overlay->PrimaryCount(), c.count) << c.name;
    }
}

TEST_F(Overlay, TheTwoSidesAreIndependent) {
    overlay->ShowSecondary(a);
    EXPECT_TRUE(secondary->activeSelf());
    EXPECT_FALSE(primary->activeSelf());
    // The same object may hold both sides at once; withdrawing it from the secondary side must
    // leave its primary request standing.
    overlay->Show(a);
    overlay->HideSecondary(a);
    EXPECT_FALSE(secondary->activeSelf());
    EXPECT_TRUE(primary->activeSelf());
    overlay->ShowSecondary(b);
    // HideAll clears the primary side only, so the secondary request by b survives it.
    overlay->HideAll();
    EXPECT_FALSE(primary->activeSelf());
    EXPECT_TRUE(secondary->activeSelf());
}

TEST_F(Overlay, ADestroyedRequesterStopsHoldingIt) {
    overlay->Show(a);
    overlay->Show(b);
    // A destroyed object never calls Hide, so the overlay has to drop it by itself. Destruction is
    // deferred, hence the frames before the check; b then still holds the overlay up with a count
    // of 1.
    Object::Destroy(a);
    Step();
    Step();
    EXPECT_TRUE(primary->activeSelf());
    EXPECT_EQ(overlay->PrimaryCount(), 1u);
    Object::Destroy(b);
    Step();
    Step();
    EXPECT_FALSE(primary->activeSelf());
}

TEST_F(Overlay, TheFirstOfTheSceneIsTheInstance) {
    EXPECT_EQ(LoadingOverlay::Instance(), overlay);
    GameObject* second = GameObject::Create("second");
    // A second overlay gives way to the first: after a frame only one component is left, and
    // Instance still returns the original.
    second->AddComponent<LoadingOverlay>();
    Step();
    EXPECT_EQ(LoadingOverlay::Instance(), overlay);
    EXPECT_EQ(FindObjectsOfType<LoadingOverlay>().size(), 1u);
}

}  // namespace
