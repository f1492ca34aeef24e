/*
 * Exercises the object tree: lookup, sibling order, reparenting, rotation, rectangle layout,
 * component queries and scene loading. Each test builds a small tree with GameObject::Create or
 * CreateUI, changes it through the transforms and reads the result back at once. Only the scene
 * load needs a Step, because it is carried out in the next frame. Refused operations are detected
 * through the fixture's error log.
 */
#include <gtest/gtest.h>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Hierarchy = testing_support::EngineTest;

// An empty component that only the query test adds, so the expected counts are exact.
struct Marker : MonoBehaviour {};

// The tree holds both a nested Title and a direct child whose name contains a slash, so mixing up
// the lookups would return the wrong object instead of failing quietly. Find compares whole names
// of direct children, FindPath descends one level per slash, and FindDescendant searches deeper
// levels.
TEST_F(Hierarchy, FindByNameAndByPathAreSeparate) {
    GameObject* root = GameObject::Create("root");
    GameObject* panel = GameObject::Create("Panel", root->transform());
    GameObject* title = GameObject::Create("Title", panel->transform());
    GameObject* slashed = GameObject::Create("Panel/Title", root->transform());

    EXPECT_EQ(root->transform()->Find("Panel"), panel->transform());
    EXPECT_EQ(root->transform()->Find("Panel/Title"), slashed->transform());  // a name, never a path
    EXPECT_EQ(root->transform()->FindPath("Panel/Title"), title->transform());
    EXPECT_EQ(root->transform()->FindPath("Panel/Missing"), nullptr);
    EXPECT_EQ(root->transform()->Find("Title"), nullptr);  // not a direct child
    EXPECT_EQ(root->transform()->FindDescendant("Title"), title->transform());
}

// The order goes from a b c to c a b, then c b a, and ends as b c a. Moving one child shifts the
// others without changing their relative order.
TEST_F(Hierarchy, SiblingOrderCanBeChanged) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* b = GameObject::Create("b", root->transform());
    GameObject* c = GameObject::Create("c", root->transform());
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), c->transform());
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(root->transform()->GetChild(2), a->transform());
    b->transform()->SetSiblingIndex(0);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 1);
}

TEST_F(Hierarchy, SetParentKeepsWorldOrLocalValues) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("child");
    child->transform()->SetPosition({12, 0, 0});

    // With true the world position stays and the local one is recomputed: the parent sits at 10
    // with scale 2, so (12 - 10) / 2 = 1.
    child->transform()->SetParent(parent->transform(), true);
    EXPECT_EQ(child->transform()->position(), Vector3(12, 0, 0));
    EXPECT_EQ(child->transform()->localPosition(), Vector3(1, 0, 0));

    GameObject* other = GameObject::Create("other");
    other->transform()->SetLocalPosition({1, 0, 0});
    // With false the local position stays and the world one follows from it: 10 + 1 * 2 = 12.
    other->transform()->SetParent(parent->transform(), false);
    EXPECT_EQ(other->transform()->position(), Vector3(12, 0, 0));

    child->transform()->SetParent(nullptr);
    EXPECT_EQ(child->transform()->parent(), nullptr);
    EXPECT_EQ(child->transform()->position(), Vector3(12, 0, 0));
    // The roots are now parent and the detached child; other still hangs below parent.
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 2);

    // Accepting this would close a loop in the tree, so the call must leave the parent unchanged
    // and log an error.
    parent->transform()->SetParent(other->transform());  // its own descendant
    EXPECT_EQ(parent->transform()->parent(), nullptr);
    EXPECT_FALSE(log.Errors().empty());
}

// A quarter turn about z takes the right vector to (0, 1, 0), and a second one adds up to 180
// degrees. The comparisons allow a small tolerance because the angles pass through floating-point
// trigonometry.
TEST_F(Hierarchy, RotationsComposeInEngineOrder) {
    GameObject* object = GameObject::Create("o");
    object->transform()->SetEulerAngles({0, 0, 90});
    Vector3 right = object->transform()->TransformDirection(Vector3::right());
    EXPECT_NEAR(right.y, 1.0f, 1e-5f);
    object->transform()->Rotate({0, 0, 90});
    Vector3 euler = object->transform()->eulerAngles();
    EXPECT_NEAR(euler.z, 180.0f, 1e-3f);
    // Three different angles reveal a mismatch between the axis order used for setting and the one
    // used for reading back.
    object->transform()->SetLocalEulerAngles({30, 40, 50});
    Vector3 back = object->transform()->localEulerAngles();
    EXPECT_NEAR(back.x, 30, 1e-3);
    EXPECT_NEAR(back.y, 40, 1e-3);
    EXPECT_NEAR(back.z, 50, 1e-3);
}

TEST_F(Hierarchy, RectTransformPlacesItselfInItsParentRect) {
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->rectTransform()->SetSizeDelta({1920, 1080});
    GameObject* bar = GameObject::CreateUI("Bar", canvas->transform());
    RectTransform* rect = bar->rectTransform();
    // Stretched across the top: full width, 100 high.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 100});
    rect->SetAnchoredPosition({0, 0});
    // The anchors span the full width and no height, so the size is 1920 + 0 by 0 + 100. The
    // rectangle is measured from the pivot at top centre: x starts at -0.5 * 1920 = -960 and y at
    // -1 * 100 = -100.
    EXPECT_EQ(rect->rect(), Rect(-960, -100, 1920, 100));
    Rect world = rect->worldRect();
    EXPECT_FLOAT_EQ(world.yMax(), 540);
    EXPECT_FLOAT_EQ(world.yMin(), 440);
    EXPECT_FLOAT_EQ(world.width, 1920);

    // The anchor lies on the canvas's top edge at y 540, so placing the pivot at 500 gives an
    // anchored offset of 500 - 540 = -40.
    rect->SetPosition({0, 500, 0});
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, -40));
}

TEST_F(Hierarchy, ComponentQueriesHonourInactiveObjects) {
    GameObject* root = GameObject::Create("root");
    GameObject* on = GameObject::Create("on", root->transform());
    GameObject* off = GameObject::Create("off", root->transform());
    on->AddComponent<Marker>();
    off->AddComponent<Marker>();
    off->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    // The search starts at the object itself, yet the result is null although off carries a
    // Marker, because inactive objects are skipped.
    EXPECT_EQ(off->GetComponentInParent<Marker>(), nullptr);
    EXPECT_EQ(on->GetComponentInParent<Transform>(), on->transform());
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(FindObjectsOfTypeAll<Marker>().size(), 2u);
    EXPECT_EQ(GameObject::Find("off"), nullptr);
    EXPECT_EQ(GameObject::Find("on"), on);
}

TEST_F(Hierarchy, SingleSceneLoadKeepsOnlyTheSurvivors) {
    SceneManager::SetBuildList({"first", "second"});
    int built = 0;
    SceneManager::SetSceneBuilder([&](const std::string&, Scene&) {
        ++built;
        GameObject::Create("made by the scene");
        return true;
    });
    GameObject* survivor = GameObject::Create("survivor");
    Object::DontDestroyOnLoad(survivor);
    GameObject* local = GameObject::Create("local");
    // Refs are used because the raw pointer to local must not be touched once the load has
    // destroyed its object.
    Ref<GameObject> survivorRef(survivor), localRef(local);

    // Index 1 picks "second" from the build list.
    SceneManager::LoadScene(1);
    EXPECT_TRUE(localRef);  // the load happens at the start of the next frame
    Step();
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(survivorRef);
    EXPECT_FALSE(localRef);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "second");
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
    EXPECT_NE(GameObject::Find("made by the scene"), nullptr);
    // The survivor has moved to a scene of its own, which is why replacing the active scene leaves
    // it alone.
    EXPECT_EQ(survivor->scene()->name(), "DontDestroyOnLoad");

    // A name that is not in the build list is reported by the call itself, with no Step needed.
    SceneManager::LoadScene("missing");
    EXPECT_FALSE(log.Errors().empty());
}

}  // namespace
