/*
 * Checks what becomes of a single-instance service when another copy of it wakes, under each of
 * three claim rules. The scene builder puts one copy per rule into each scene it builds, so
 * loading the second scene brings a rival for whichever service is still alive. The tests then
 * compare the registered instance, its started flag and the number of copies left.
 */
#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace mossgrove;

namespace {

// The rule is part of the type, so the three aliases are unrelated types with their own Singleton
// instance and their own FindObjectsOfType count.
template <WakeRule Rule>
struct Service : MonoBehaviour {
    bool started = false;
    void Awake() override {
        if (!Singleton<Service>::Claim(this, Rule)) return;
        started = true;
    }
};
using Persistent = Service<WakeRule::PersistentKeepFirst>;
using PerScene = Service<WakeRule::SceneKeepFirst>;
using LastWins = Service<WakeRule::Overwrite>;

class Singletons : public testing_support::EngineTest {
protected:
    Singletons() {
        SceneManager::SetBuildList({"one", "two"});
        SceneManager::SetSceneBuilder([](const std::string&, Scene&) {
            GameObject::Create("persistent")->AddComponent<Persistent>();
            GameObject::Create("per scene")->AddComponent<PerScene>();
            GameObject::Create("last wins")->AddComponent<LastWins>();
            return true;
        });
        SceneManager::LoadScene("one");
        // The step lets the requested load finish, so a test body starts with the services of
        // scene "one" awake.
        Step();
    }
};

TEST_F(Singletons, PersistentKeepFirstSurvivesAndDestroysLaterCopies) {
    Persistent* first = Singleton<Persistent>::Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->started);
    SceneManager::LoadScene("two");
    Step();
    EXPECT_EQ(Singleton<Persistent>::Get(), first);
    EXPECT_EQ(FindObjectsOfType<Persistent>().size(), 1u);
}

TEST_F(Singletons, SceneKeepFirstHandsOverToTheNextScenesCopy) {
    PerScene* first = Singleton<PerScene>::Get();
    GameObject* second = GameObject::Create("second copy");
    second->AddComponent<PerScene>();
    Step();
    EXPECT_EQ(Singleton<PerScene>::Get(), first);
    EXPECT_EQ(FindObjectsOfType<PerScene>().size(), 1u);

    SceneManager::LoadScene("two");
    Step();
    PerScene* next = Singleton<PerScene>::Get();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, first);
    EXPECT_TRUE(next->started);
}

TEST_F(Singletons, OverwriteKeepsTheLastToWake) {
    // No step follows: the new copy claims while it is being added, and the older one is not
    // destroyed, hence the count of two.
    GameObject::Create("again")->AddComponent<LastWins>();
    LastWins* latest = FindObjectsOfType<LastWins>().back();
    EXPECT_EQ(Singleton<LastWins>::Get(), latest);
    EXPECT_EQ(FindObjectsOfType<LastWins>().size(), 2u);
}

}  // namespace
