/*
 * Checks how object trees are cloned, read from JSON, written back and limited when the files are
 * malformed or too large. Documents come from fixtures, from text written to a temporary folder,
 * or from Json made in code; they are built into a scene or prefab, and the tests then inspect the
 * tree, its references and the captured log. A scene load is a request first and takes effect in
 * Step or FlushPendingLoad, so one of these comes before a test looks at the new scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/json/JsonFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/serial/AssetProject.h"
#include "engine/serial/ObjectFile.h"
#include "engine/serial/Resources.h"
#include "engine/serial/TypeRegistry.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

struct Linker : MonoBehaviour {
    int label = 0;
    // Holds the label as it was when Awake ran, or -1 if Awake has not run. It is not registered
    // in Reflect, so a copy has to fill it through its own Awake.
    int awakeLabel = -1;
    Color tint = Color::white();
    std::vector<Vector2> path;
    Ref<Object> self;  // any object: a game object, a component or an asset
    Ref<GameObject> prefab;
    void Awake() override { awakeLabel = label; }
    static void Reflect(TypeBuilder& type) {
        MonoBehaviour::Reflect(type);
        // These names are the keys used in the JSON files, and they appear in log messages in the
        // form "Linker.label".
        type.Field("label", &Linker::label)
            .Field("tint", &Linker::tint)
            .Field("path", &Linker::path)
            .Field("self", &Linker::self)
            .Field("prefab", &Linker::prefab);
    }
};
// Makes the type known by name, so that a file's "type": "Linker" can create it.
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
    // The three references cover the cases that cloning must tell apart: down into the tree, out
    // of it, and back up to the root, which also forms a cycle.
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

    // A copy keeps the original's inactive state, and the second argument becomes its parent.
    original->SetActive(false);
    GameObject* inactiveCopy = Instantiate(original, outside->transform());
    EXPECT_FALSE(inactiveCopy->activeSelf());
    EXPECT_EQ(inactiveCopy->transform()->parent(), outside->transform());
}

TEST_F(Serial, SceneFilesBuildWireAndReportWhatDoesNotFit) {
    Resources::Mount(std::string(TERNWICK_TEST_FIXTURES_DIR) + "/assets");
    SceneManager::SetBuildList({"Main"});
    // SceneManager passes the scene's name, here "Main", and the builder turns it into a fixture
    // path. Its return value says whether the scene was built.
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
    // The field and Resources::Load must yield the same object, so a prefab is loaded once and
    // shared, not copied for each reference.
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
    // The label that does not fit is skipped and the field keeps its default of 0; the rest of the
    // object still loads.
    EXPECT_EQ(broken->GetComponent<Linker>()->label, 0);
    EXPECT_TRUE(log.Contains("NoSuchType"));
    EXPECT_TRUE(log.Contains("Linker.label"));
    EXPECT_TRUE(log.Contains("Linker.nope"));
    // The problems above are logged below error level.
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Serial, WrittenTreesReadBackTheSame) {
    GameObject* root = GameObject::CreateUI("Root");
    GameObject* child = GameObject::CreateUI("Child", root->transform());
    child->rectTransform()->SetAnchoredPosition({12, -3});
    auto* linker = root->AddComponent<Linker>();
    linker->label = 42;
    // Refers to a component on another object, so the written form must identify more than the
    // game object.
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
    // Writing the copy again and comparing whole documents also covers values that are not checked
    // one by one above.
    EXPECT_EQ(ObjectFile::Write({copy}), written);

    Json dump = DumpHierarchy();
    EXPECT_EQ(dump["scenes"].size(), 3u);  // the first scene, the copy and the survivors
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Serial, ResourcesNeverReachOutsideTheCatalogue) {
    Resources::Mount(std::string(TERNWICK_TEST_FIXTURES_DIR) + "/assets");
    EXPECT_NE(Resources::Load<GameObject>("prefabs/Row"), nullptr);
    // The first name would lead back to a place inside the mounted folder, and is still refused
    // because it goes through "..". The others leave the folder, are absolute, do not exist or are
    // empty.
    for (const char* name :
         {"prefabs/../scenes/Main", "../assets/prefabs/Row", "/etc/passwd", "prefabs/Missing", ""})
        EXPECT_EQ(Resources::Load<GameObject>(name), nullptr) << name;
    // A failed lookup here is answered with null alone, without a log entry.
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace

namespace {

TEST_F(Serial, MistypedStructureIsReportedNotThrown) {
    // Each text is valid JSON with the wrong kinds of values in it: strings for objects, objects
    // for arrays, numbers for names, or a top level that is an array.
    const char* files[] = {
        R"({"objects": [{"name": "a", "rect": "yes", "components": [{"type": 5}, {"type": ["Linker"]}]}]})",
        R"({"objects": [{"name": 7, "active": "no", "children": {"name": "x"}, "components": {"type": "Linker"}}]})",
        R"({"objects": [{"components": [{"type": "Linker", "self": {"ref": 3}, "prefab": {"asset": 1}}]}, 5]})",
        R"({"objects": {"name": "not an array"}})",
        R"([1, 2, 3])",
    };
    for (const char* text : files) {
        Scene* scene = SceneManager::CreateScene("mistyped");
        // The result is not checked, since a document may build in part or not at all; the rule is
        // that BuildScene does not throw.
        EXPECT_NO_THROW(ObjectFile::BuildScene(Json::parse(text), "mistyped", *scene)) << text;
    }
    EXPECT_FALSE(log.Entries().empty());
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// An assets folder written by the test: files by their path under the folder.
class HostileAssets : public testing_support::EngineTest {
protected:
    void Write(const std::string& name, const std::string& text) {
        fs::path file = folder_.path() / name;
        fs::create_directories(file.parent_path());
        // The stream is a temporary, destroyed at the end of the statement, so the file is flushed
        // and closed before anything reads it.
        std::ofstream(file, std::ios::binary) << text;
    }
    void Mount() { Resources::Mount(folder_.path()); }
    // Opens the folder with `scenes` as its scene list and loads the first; false when it was not built.
    bool OpenAndLoad(const Json& scenes) {
        // The list has to be on disk before Open reads it.
        Write("scenes/index.json", Json{{"scenes", scenes}}.dump());
        // Open also makes the folder available to Resources, which is why tests that come through
        // here load prefabs without calling Mount.
        if (!AssetProject::Open(folder_.path())) return false;
        SceneManager::LoadScene(0);
        // LoadScene makes the request; the flush carries it out and tells whether the scene was
        // built.
        return SceneManager::FlushPendingLoad();
    }
    int ErrorsMentioning(std::string_view text) const {
        int count = 0;
        // Adds 1 for an entry that contains the text, however often the text occurs in it.
        for (const auto& entry : log.Errors()) count += entry.text.find(text) != std::string::npos;
        return count;
    }

    testing_support::TempFolder folder_;
};

// `levels` objects each inside the one before, as text (building it as a Json would itself recurse).
std::string NestedObjects(int levels, const std::string& innermost = "") {
    // Two levels give {"objects": [{"name": "o", "children": [{"name": "o", "children": []}]}]}.
    // An innermost object goes into the last empty array and so adds a level of its own.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < levels; ++i) text += R"({"name": "o", "children": [)";
    text += innermost;
    for (int i = 0; i < levels; ++i) text += "]}";
    return text + "]}";
}

TEST_F(HostileAssets, APrefabThatPlacesItselfLeavesTheInnerCopyOutWithOneError) {
    Write("prefabs/Self.json",
          R"({"objects": [{"name": "Self", "children": [{"prefab": "prefabs/Self"}]}]})");
    Write("prefabs/A.json", R"({"objects": [{"name": "A", "children": [{"prefab": "prefabs/B"}]}]})");
    Write("prefabs/B.json", R"({"objects": [{"name": "B", "children": [{"prefab": "prefabs/A"}]}]})");
    Mount();
    struct Case {
        const char* prefab;
        int childLevels;  // levels of copies below the top that remain
        const char* loop;
    };
    // Self finds itself already being loaded, so its child is dropped and no level remains. A gets
    // a copy of B, and the A inside that copy is dropped, which leaves one level.
    for (const Case& c : {Case{"prefabs/Self", 0, "prefabs/Self -> prefabs/Self"},
                          Case{"prefabs/A", 1, "prefabs/A -> prefabs/B -> prefabs/A"}}) {
        SCOPED_TRACE(c.prefab);
        // Both cases share one log, so it is emptied for the count of errors to cover a single
        // load.
        log.Clear();
        auto* prefab = Resources::Load<GameObject>(c.prefab);
        ASSERT_NE(prefab, nullptr);
        int levels = 0;
        for (Transform* t = prefab->transform(); t->childCount() > 0; t = t->GetChild(0)) ++levels;
        EXPECT_EQ(levels, c.childLevels);
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(ErrorsMentioning(c.loop), 1) << log.Errors()[0].text;
    }
}

TEST_F(HostileAssets, APrefabsReferenceToItsOwnAssetIsItsOwnTopObject) {
    Write("prefabs/Spawner.json", R"({"objects": [{"name": "Spawner",
        "components": [{"type": "Linker", "prefab": {"asset": "prefabs/Spawner"}}]}]})");
    Write("prefabs/Ping.json", R"({"objects": [{"name": "Ping",
        "components": [{"type": "Linker", "prefab": {"asset": "prefabs/Pong"}}]}]})");
    Write("prefabs/Pong.json", R"({"objects": [{"name": "Pong",
        "components": [{"type": "Linker", "prefab": {"asset": "prefabs/Ping"}}]}]})");
    Mount();
    auto* spawner = Resources::Load<GameObject>("prefabs/Spawner");
    ASSERT_NE(spawner, nullptr);
    // A field may name the asset being loaded, because it needs a pointer and not another copy,
    // unlike a placed prefab.
    EXPECT_EQ(spawner->GetComponent<Linker>()->prefab.Get(), spawner);
    GameObject* copy = Instantiate(spawner);
    // Since the reference points inside the prefab, cloning remaps it to the copy, just as for
    // other inner references.
    EXPECT_EQ(copy->GetComponent<Linker>()->prefab.Get(), copy);
    EXPECT_TRUE(log.Entries().empty());

    // A loop through two prefabs' fields: the inner reference is left out, with one line.
    auto* ping = Resources::Load<GameObject>("prefabs/Ping");
    ASSERT_NE(ping, nullptr);
    auto* pong = ping->GetComponent<Linker>()->prefab.Get();
    ASSERT_NE(pong, nullptr);
    // Pong is loaded while Ping is still in progress, so its way back to Ping stays null.
    EXPECT_EQ(pong->GetComponent<Linker>()->prefab.Get(), nullptr);
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("prefabs/Ping -> prefabs/Pong -> prefabs/Ping"));
}

TEST_F(HostileAssets, FilesNestedTooDeepAreRefusedWithOneErrorAndNoCrash) {
    // Here the depth lies in the value of a field instead of in child objects; the limit must hold
    // for both.
    const std::string deepReference =
        R"({"type": "Linker", "self": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    Write("scenes/Deep.json", NestedObjects(100000));
    Write("scenes/DeepValue.json", R"({"objects": [{"name": "R", "components": [)" + deepReference + "]}]}");
    Write("prefabs/Deep.json", NestedObjects(100000));
    // "Deep" is first in the list, so it is the scene that OpenAndLoad tries; "DeepValue" is
    // requested by name below.
    EXPECT_FALSE(OpenAndLoad(Json::array({"Deep", "DeepValue"})));
    EXPECT_EQ(ErrorsMentioning("nesting deeper than"), 1);
    // A refused file leaves an empty scene, not a partly built one.
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0);
    log.Clear();
    SceneManager::LoadScene("DeepValue");
    EXPECT_FALSE(SceneManager::FlushPendingLoad());
    EXPECT_EQ(ErrorsMentioning("nesting deeper than"), 1);
    log.Clear();
    EXPECT_EQ(Resources::Load<GameObject>("prefabs/Deep"), nullptr);
    EXPECT_EQ(ErrorsMentioning("nesting deeper than"), 1);
}

TEST_F(HostileAssets, ObjectsBeyondTheDepthLimitAreLeftOutPlacedPrefabsIncluded) {
    // Each file within the JSON limit; together deeper than objects may nest.
    Write("prefabs/Tall.json", NestedObjects(kMaxObjectDepth / 2 + 10));
    Write("scenes/Tower.json", NestedObjects(kMaxObjectDepth / 2, R"({"prefab": "prefabs/Tall"})"));
    Write("scenes/Within.json", NestedObjects(kMaxObjectDepth / 2 - 10, R"({"prefab": "prefabs/Tall"})"));
    EXPECT_TRUE(OpenAndLoad(Json::array({"Tower", "Within"})));
    auto height = [](const Scene* scene) {
        int levels = 0;
        // Counts the first root as level 1 and follows the first child downwards, which is enough
        // because these trees have one child per level.
        for (Transform* t = scene->GetRootGameObjects().front()->transform(); t;
             t = t->childCount() ? t->GetChild(0) : nullptr)
            ++levels;
        return levels;
    };
    // The prefab that does not fit is left out whole, not cut at the limit, so just Tower's own
    // objects remain.
    EXPECT_EQ(height(SceneManager::GetActiveScene()), kMaxObjectDepth / 2);
    EXPECT_EQ(ErrorsMentioning("deeper than " + std::to_string(kMaxObjectDepth) + " levels"), 1);

    log.Clear();
    SceneManager::LoadScene("Within");
    EXPECT_TRUE(SceneManager::FlushPendingLoad());
    EXPECT_EQ(height(SceneManager::GetActiveScene()), kMaxObjectDepth);
    EXPECT_TRUE(log.Errors().empty());

    // Built from a document made in code, the same limit holds.
    Json deep = Json::object();
    for (int i = 0; i < kMaxObjectDepth + 5; ++i)
        deep = Json{{"name", "o"}, {"children", Json::array({deep})}};
    Scene* scene = SceneManager::CreateScene("code");
    ASSERT_TRUE(ObjectFile::BuildScene(Json{{"objects", Json::array({deep})}}, "code", *scene));
    // Plain children are cut at the limit and the part above it is kept, while BuildScene still
    // reports success.
    EXPECT_EQ(height(scene), kMaxObjectDepth);
}

TEST_F(HostileAssets, AssetFilesOverTheSizeLimitAreNotRead) {
    Write("scenes/Entry.json", R"({"objects": [{"name": "Entry"}]})");
    // The file must exist before resize_file can extend it. One byte over the limit is the
    // smallest size that has to be refused.
    Write("prefabs/Huge.json", "");
    fs::resize_file(folder_.path() / "prefabs/Huge.json", kMaxObjectFileBytes + 1);  // sparse: no real bytes
    Write("scenes/Huge.json", "");
    fs::resize_file(folder_.path() / "scenes/Huge.json", kMaxObjectFileBytes + 1);
    EXPECT_FALSE(OpenAndLoad(Json::array({"Huge", "Entry"})));
    EXPECT_EQ(ErrorsMentioning("MiB limit for asset files"), 1);
    EXPECT_EQ(Resources::Load<GameObject>("prefabs/Huge"), nullptr);
    // The log was not cleared, so this is the scene's error plus the prefab's.
    EXPECT_EQ(ErrorsMentioning("MiB limit for asset files"), 2);
    // A refused scene does not block later loads from the same list.
    SceneManager::LoadScene("Entry");
    EXPECT_TRUE(SceneManager::FlushPendingLoad());
}

TEST_F(HostileAssets, SceneNamesThatLeaveTheScenesFolderAreLeftOutOfTheList) {
    Write("scenes/Entry.json", R"({"objects": [{"name": "Entry"}]})");
    Write("scenes/levels/One.json", R"({"objects": [{"name": "One"}]})");
    Write("Outside.json", R"({"objects": [{"name": "Escaped"}]})");
    // Given without ".json", like the other names, so that the path would match the file written
    // above if it were accepted.
    const std::string absolute = (folder_.path() / "Outside").string();
    // Two of the nine names are kept, "Entry" and "levels/One", and the other seven cost one error
    // each. "levels//One" and "./Entry" would lead to existing scenes, but a name has to be in its
    // plain form.
    const Json names = Json::array({"Entry", "../Outside", absolute, "levels/../../Outside", "levels/One",
                                    "levels//One", "./Entry", "levels\\One", ""});
    EXPECT_TRUE(OpenAndLoad(names));
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    // Build indices count the kept names, so the refused ones in between leave no gaps.
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(1), "levels/One");
    EXPECT_EQ(log.Errors().size(), 7u);
    // Names missing from the list must not get through when asked for directly either. The flush
    // result is ignored, since what matters is that "Escaped" never appears.
    SceneManager::LoadScene("../Outside");
    SceneManager::LoadScene(absolute);
    SceneManager::FlushPendingLoad();
    EXPECT_EQ(GameObject::Find("Escaped"), nullptr);
    SceneManager::LoadScene("levels/One");
    EXPECT_TRUE(SceneManager::FlushPendingLoad());
    EXPECT_NE(GameObject::Find("One"), nullptr);
}

// 300,000 objects, flat and all under one parent, load and are cleared by the next load. Clearing takes
// objects from the back, and removing the last one must not search the list (that made it quadratic: 14 s
// here); bench/bench_scene measures the cost per object as scenes grow.
TEST_F(HostileAssets, ThreeHundredThousandObjectsLoadAndClear) {
    constexpr int kObjects = 300000;
    Json many = Json::array();
    for (int i = 0; i < kObjects; ++i) many.push_back(Json{{"name", "o"}});
    // The order matters: the first "Large" load takes the flat document with 300,000 roots, and
    // the second takes the one with a single parent, matching expectedRoots in the loop.
    const Json files[] = {Json{{"objects", many}},
                          Json{{"objects", Json::array({Json{{"name", "parent"}, {"children", many}}})}}};
    SceneManager::SetBuildList({"Large", "Empty"});
    std::size_t next = 0;
    SceneManager::SetSceneBuilder([&](const std::string& name, Scene& scene) {
        // "Empty" succeeds without building anything and without advancing next, so the index
        // moves on once per "Large" load.
        return name == "Empty" || ObjectFile::BuildScene(files[next++], name, scene);
    });
    for (int expectedRoots : {kObjects, 1}) {
        SceneManager::LoadScene("Large");
        ASSERT_TRUE(SceneManager::FlushPendingLoad());
        EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), expectedRoots);
        // Loading the empty scene is what clears the large one, so both costs fall inside the
        // test.
        SceneManager::LoadScene("Empty");
        ASSERT_TRUE(SceneManager::FlushPendingLoad());
        EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0);
    }
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
