/*
 * Checks when objects and components receive their lifecycle messages and when destroyed ones
 * disappear. Recorder components append each message to a shared journal, and the tests compare it
 * with the exact expected sequence, often clearing it between phases. Step advances the engine by
 * a frame, which triggers Start and the updates and completes deferred destruction. Ref handles
 * show whether an object still exists without touching a pointer that may be stale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Shared by all recorders, so the order of entries across different objects can be compared.
std::vector<std::string> journal;

class Recorder : public MonoBehaviour {
public:
    // The placeholder shows up in entries written before a tag was assigned, which one test below
    // relies on.
    std::string tag = "?";
    void Note(const char* message) { journal.push_back(tag + "." + message); }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

Recorder* AddRecorder(GameObject* object, std::string tag) {
    // Tagging happens after Awake/OnEnable ran, so objects start inactive where the tag matters.
    auto* recorder = object->AddComponent<Recorder>();
    recorder->tag = std::move(tag);
    return recorder;
}

class Lifecycle : public testing_support::EngineTest {
protected:
    // The test framework constructs a new fixture for each test, so no entries leak from one test
    // into the next.
    Lifecycle() { journal.clear(); }
};

TEST_F(Lifecycle, MessagesRunInTheEngineOrderAcrossObjects) {
    GameObject* a = GameObject::Create("a");
    a->SetActive(false);
    GameObject* b = GameObject::Create("b");
    b->SetActive(false);
    AddRecorder(a, "a");
    AddRecorder(b, "b");
    // Activation is handled per object: a gets both Awake and OnEnable before b gets anything.
    a->SetActive(true);
    b->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    journal.clear();

    // Within a frame the phases run across objects: each Start, then each Update, then each
    // LateUpdate. The second Step shows that Start is not repeated.
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                                 "b.LateUpdate"}));
    journal.clear();

    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

// The child's own flag stays true while an inactive parent holds back its messages. Awake comes
// once, so switching the parent off and on again yields only OnDisable and OnEnable. No Start
// appears because no frame is run.
TEST_F(Lifecycle, AwakeWaitsForTheObjectToBeActiveInTheHierarchy) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent->transform());
    AddRecorder(child, "child");
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    journal.clear();

    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable", "child.OnEnable"}));
}

// Awake depends on the object being active, while OnEnable, Start and the updates also need the
// behaviour to be enabled.
TEST_F(Lifecycle, DisabledBehaviourAwakesButStartsOnlyWhenEnabled) {
    GameObject* object = GameObject::Create("o");
    object->SetActive(false);
    Recorder* recorder = AddRecorder(object, "r");
    recorder->SetEnabled(false);
    object->SetActive(true);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake"}));
    journal.clear();

    recorder->SetEnabled(true);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    AddRecorder(child, "child");
    Ref<GameObject> childRef(child);
    // This frame uses up Start and the first updates, so that after the clear only the teardown
    // messages can appear.
    Step();
    journal.clear();

    // The object is marked at once but stays in the tree, so code running later in the same frame
    // can still reach it.
    Object::Destroy(child);
    EXPECT_TRUE(childRef);  // still there until the frame ends
    EXPECT_EQ(parent->transform()->childCount(), 1);
    EXPECT_TRUE(child->IsDestroying());
    Step();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(parent->transform()->childCount(), 0);
    // Marked objects get no further Update; their teardown messages come at the end of the frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable", "child.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyingAParentDestroysItsSubtreeAndRefsReadNull) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    GameObject* grandchild = GameObject::Create("grandchild", child->transform());
    Ref<GameObject> refs[] = {root, child, grandchild};
    Ref<Transform> transform(grandchild->transform());
    // The immediate variant needs no Step: the handles to all three levels, and to a component on
    // the deepest one, read null right after the call. The raw pointers must not be used from here
    // on.
    Object::DestroyImmediate(root);
    for (auto& ref : refs) EXPECT_FALSE(ref);
    EXPECT_FALSE(transform);
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesTheObject) {
    GameObject* object = GameObject::Create("o");
    Recorder* recorder = AddRecorder(object, "r");
    Ref<Recorder> ref(recorder);
    Object::Destroy(recorder);
    // Until the frame ends the component can still be looked up, just like an object marked for
    // destruction.
    EXPECT_EQ(object->GetComponent<Recorder>(), recorder);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(object->components().size(), 1u);  // the transform stays
    // An object cannot lose its transform, so this request is refused with an error.
    Object::Destroy(object->transform());
    EXPECT_FALSE(log.Errors().empty());
}

// The checks fall at 0.45 and 0.55 seconds, on either side of the 0.5 second delay, which leaves
// room for the length of a frame.
TEST_F(Lifecycle, DelayedDestroyUsesScaledTime) {
    GameObject* object = GameObject::Create("o");
    Ref<GameObject> ref(object);
    Object::Destroy(object, 0.5f);
    runtime->RunFor(0.45);
    EXPECT_TRUE(ref);
    runtime->RunFor(0.1);
    EXPECT_FALSE(ref);
}

// A handle has to identify the object and not merely its storage slot; otherwise the old one would
// come alive again and point at the second object.
TEST_F(Lifecycle, RefsToRecycledSlotsStayNull) {
    GameObject* first = GameObject::Create("first");
    Ref<GameObject> old(first);
    Object::DestroyImmediate(first);
    GameObject* second = GameObject::Create("second");  // likely reuses the slot
    EXPECT_FALSE(old);
    EXPECT_NE(old, Ref<GameObject>(second));
    EXPECT_EQ(old, nullptr);
}

TEST_F(Lifecycle, AddComponentDuringUpdateStartsOnTheNextFrame) {
    // The flag limits this to one recorder; without it each Update would add another.
    struct Spawner : MonoBehaviour {
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            AddRecorder(gameObject(), "late");
        }
    };
    GameObject* object = GameObject::Create("o");
    object->AddComponent<Spawner>();
    Step();
    // Awake and OnEnable run inside AddComponent, before the tag is set, hence the question marks.
    // Start and the updates wait for the next frame, where the tag is known. The journal is not
    // cleared in between, so the second list repeats these two entries.
    EXPECT_EQ(journal, (std::vector<std::string>{"?.Awake", "?.OnEnable"}));
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"?.Awake", "?.OnEnable", "late.Start", "late.Update",
                                                 "late.LateUpdate"}));
}

}  // namespace

#include "engine/media/Sprite.h"

namespace {

TEST_F(Lifecycle, ObjectsMadeAtRunTimeAreOwnedUntilDestroyed) {
    auto* texture = Object::Create<Texture2D>(4, 2);
    Sprite* sprite = Sprite::Create(texture, Rect(0, 0, 4, 2), {0.5f, 0.5f});
    ASSERT_NE(sprite, nullptr);
    // The pivot is passed as a fraction of the rectangle and read back in pixels: 0.5 * 4 = 2 and
    // 0.5 * 2 = 1.
    EXPECT_EQ(sprite->pivot(), Vector2(2, 1));
    Ref<Texture2D> textureRef(texture);
    Ref<Sprite> spriteRef(sprite);
    // The sprite does not keep its texture alive: the texture goes at the end of the frame and the
    // sprite remains.
    Object::Destroy(texture);
    EXPECT_TRUE(textureRef);
    Step();
    EXPECT_FALSE(textureRef);
    EXPECT_TRUE(spriteRef);
    EXPECT_EQ(spriteRef->texture(), nullptr);  // what it showed is gone, the sprite reads it as none
    // Without a texture no sprite is created and the result is null.
    EXPECT_EQ(Sprite::Create(nullptr, Rect(0, 0, 1, 1), {}), nullptr);
}

}  // namespace
