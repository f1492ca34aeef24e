#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/json/JsonFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/serial/ObjectFile.h"
#include "engine/serial/Resources.h"
#include "engine/serial/TypeRegistry.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct Linker : MonoBehaviour {
    int label = 0;
    int awakeLabel = -1;
    Color tint = Color::white();
    std::vector<Vector2> path;
    Ref<Object> self;  // any object: a game object, a component or an asset
    Ref<GameObject> prefab;
    void Awake() override { awakeLabel = label; }
    static void Reflect(TypeBuilder& type) {
        MonoBehaviour::Reflect(type);
        type.Field("label", &Linker::label)
            .Field("tint", &Linker::tint)
            .Field("path", &Linker::path)
            .Field("self", &Linker::self)
            .Field("prefab", &Linker::prefab);
    }
};
TERNWICK_COMPONENT(Linker)

Json ReadFixture(const std::string& name) {
    std::ifstream in(std::string(TERNWICK_TEST_FIXTURES_DIR) + "/assets/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

class Serial : public testing_support::EngineTest {};

TEST_F(Serial, InstantiateRemapsInnerReferencesAndKeepsOuterOnes) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* original = GameObject::Create("original");
    GameObject* child = GameObject::Create("child", original->transform());
    auto* top = original->AddComponent<Linker>();
    auto* inner = child->AddComponent<Linker>();
    top->label = 5;
    top->self = inner;       // inside the tree
    top->prefab = outside;   // outside the tree
    inner->self = original;  // back to the root

    GameObject* clone = Instantiate(original);
    EXPECT_EQ(clone->GetName(), "original(Clone)");
    auto* cloneTop = clone->GetComponent<Linker>();
    auto* cloneInner = clone->transform()->Find("child")->GetComponent<Linker>();
    ASSERT_NE(cloneInner, nullptr);
    EXPECT_EQ(cloneTop->label, 5);
    EXPECT_EQ(cloneTop->awakeLabel, 5);  // fields are in place before Awake
    EXPECT_EQ(cloneTop->self.Get(), cloneInner);
    EXPECT_EQ(cloneTop->prefab.Get(), outside);
    EXPECT_EQ(cloneInner->self.Get(), clone);

    original->SetActive(false);
    GameObject* inactiveCopy = Instantiate(original, outside->transform());
    EXPECT_FALSE(inactiveCopy->activeSelf());
    EXPECT_EQ(inactiveCopy->transform()->parent(), outside->transform());
}

TEST_F(Serial, SceneFilesBuildWireAndReportWhatDoesNotFit) {
    Resources::Mount(std::string(TERNWICK_TEST_FIXTURES_DIR) + "/assets");
    SceneManager::SetBuildList({"Main"});
    SceneManager::SetSceneBuilder([](const std::string& name, Scene& scene) {
        return ObjectFile::BuildScene(ReadFixture("scenes/" + name + ".json"), name, scene);
    });
    SceneManager::LoadScene("Main");
    Step();

    GameObject* world = GameObject::Find("World");
    ASSERT_NE(world, nullptr);
    auto* linker = world->GetComponent<Linker>();
    EXPECT_EQ(linker->awakeLabel, 7);
    EXPECT_EQ(linker->tint, Color(1, 0, 0, 128 / 255.0f));
    ASSERT_EQ(linker->path.size(), 2u);
    EXPECT_EQ(linker->path[1], Vector2(3, 4));
    Transform* inner = world->transform()->Find("Inner");
    EXPECT_EQ(linker->self.Get(), inner->GetComponent<Linker>());
    EXPECT_FALSE(inner->gameObject()->activeSelf());
    EXPECT_EQ(inner->GetComponent<Linker>()->awakeLabel, -1);  // inactive: not awake
    auto* prefab = Resources::Load<GameObject>("prefabs/Row");
    EXPECT_EQ(linker->prefab.Get(), prefab);
    EXPECT_TRUE(prefab->isAsset());

    // The placed prefab copy: name and fields overridden, its inner reference remapped to the copy.
    Transform* placed = world->transform()->Find("Placed");
    ASSERT_NE(placed, nullptr);
    auto* rowLinker = placed->GetComponent<Linker>();
    EXPECT_EQ(rowLinker->label, 9);
    EXPECT_EQ(rowLinker->self.Get(), placed->Find("Label")->gameObject());
    EXPECT_EQ(placed->gameObject()->rectTransform()->sizeDelta(), Vector2(300, 40));

    // The broken object loads what it can and says what it could not.
    GameObject* broken = GameObject::Find("Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->GetComponent<Linker>()->label, 0);
    EXPECT_TRUE(log.Contains("NoSuchType"));
    EXPECT_TRUE(log.Contains("Linker.label"));
    EXPECT_TRUE(log.Contains("Linker.nope"));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Serial, WrittenTreesReadBackTheSame) {
    GameObject* root = GameObject::CreateUI("Root");
    GameObject* child = GameObject::CreateUI("Child", root->transform());
    child->rectTransform()->SetAnchoredPosition({12, -3});
    auto* linker = root->AddComponent<Linker>();
    linker->label = 42;
    linker->self = child->transform();
    child->SetActive(false);
    Json written = ObjectFile::Write({root});

    Scene* scene = SceneManager::CreateScene("copy");
    ASSERT_TRUE(ObjectFile::BuildScene(written, "written", *scene));
    ASSERT_EQ(scene->rootCount(), 1);
    GameObject* copy = scene->GetRootGameObjects()[0];
    auto* copyLinker = copy->GetComponent<Linker>();
    EXPECT_EQ(copyLinker->label, 42);
    Transform* copyChild = copy->transform()->Find("Child");
    EXPECT_EQ(copyLinker->self.Get(), copyChild);
    EXPECT_FALSE(copyChild->gameObject()->activeSelf());
    EXPECT_EQ(copyChild->gameObject()->rectTransform()->anchoredPosition(), Vector2(12, -3));
    EXPECT_EQ(ObjectFile::Write({copy}), written);

    Json dump = DumpHierarchy();
    EXPECT_EQ(dump["scenes"].size(), 3u);  // the first scene, the copy and the survivors
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Serial, ResourcesNeverReachOutsideTheCatalogue) {
    Resources::Mount(std::string(TERNWICK_TEST_FIXTURES_DIR) + "/assets");
    EXPECT_NE(Resources::Load<GameObject>("prefabs/Row"), nullptr);
    for (const char* name :
         {"prefabs/../scenes/Main", "../assets/prefabs/Row", "/etc/passwd", "prefabs/Missing", ""})
        EXPECT_EQ(Resources::Load<GameObject>(name), nullptr) << name;
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace

namespace {

TEST_F(Serial, MistypedStructureIsReportedNotThrown) {
    const char* files[] = {
        R"({"objects": [{"name": "a", "rect": "yes", "components": [{"type": 5}, {"type": ["Linker"]}]}]})",
        R"({"objects": [{"name": 7, "active": "no", "children": {"name": "x"}, "components": {"type": "Linker"}}]})",
        R"({"objects": [{"components": [{"type": "Linker", "self": {"ref": 3}, "prefab": {"asset": 1}}]}, 5]})",
        R"({"objects": {"name": "not an array"}})",
        R"([1, 2, 3])",
    };
    for (const char* text : files) {
        Scene* scene = SceneManager::CreateScene("mistyped");
        EXPECT_NO_THROW(ObjectFile::BuildScene(Json::parse(text), "mistyped", *scene)) << text;
    }
    EXPECT_FALSE(log.Entries().empty());
}

}  // namespace
