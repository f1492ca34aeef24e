/*
 * Checks the animator component: its declared parameters, its triggers, the current state and the
 * warnings for wrong use. Most tests build a scene from JSON, so the declarations pass through the
 * same loading code as a scene file, and then call the animator directly. Frame steps matter only
 * for triggers, which a running animator clears at the end of a frame. Wrong calls leave state and
 * parameters unchanged and log a warning, so the tests check both the log and the values.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/media/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/serial/ObjectFile.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Animators : public testing_support::EngineTest {
protected:
    // An animator as a scene file declares it.
    Animator* Build(const char* components) {
        // The text passed in becomes the component list of a single object, so the only root
        // object carries the animator.
        Json file = Json::parse(std::string(R"({"objects": [{"name": "Chest", "components": [)") +
                                components + "]}]}");
        Scene* scene = SceneManager::CreateScene("animators");
        // An ASSERT macro cannot be used here, because it returns without a value and this
        // function has a result. Callers that could get a null pointer check for it themselves.
        EXPECT_TRUE(ObjectFile::BuildScene(file, "animators", *scene));
        return scene->GetRootGameObjects()[0]->GetComponent<Animator>();
    }
    // Declares one parameter of each type. The trigger has no default and starts unset.
    Animator* Chest() {
        return Build(R"({"type": "Animator", "defaultState": "Closed", "states": ["Closed", "Open"],
            "parameters": [{"name": "Lit", "type": "Bool", "default": true},
                           {"name": "Coins", "type": "Int", "default": 3},
                           {"name": "Speed", "type": "Float", "default": 0.5},
                           {"name": "Shake", "type": "Trigger"}]})");
    }
};

TEST_F(Animators, ParametersStartAtTheirDeclaredDefaultsAndKeepWhatIsSet) {
    Animator* animator = Chest();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->HasParameter("Lit"));
    // Parameter names are case sensitive.
    EXPECT_FALSE(animator->HasParameter("lit"));
    EXPECT_TRUE(animator->GetBool("Lit"));
    EXPECT_EQ(animator->GetInteger("Coins"), 3);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.5f);
    EXPECT_FALSE(animator->GetBool("Shake"));

    animator->SetBool("Lit", false);
    animator->SetInteger("Coins", -2);
    animator->SetFloat("Speed", 2.5f);
    EXPECT_FALSE(animator->GetBool("Lit"));
    EXPECT_EQ(animator->GetInteger("Coins"), -2);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
    EXPECT_TRUE(log.Entries().empty());

    // A copy gets the declarations, not the values set at run time.
    auto* copy = Instantiate(animator->gameObject())->GetComponent<Animator>();
    // The original holds false by now, so true can only come from the declared default.
    EXPECT_TRUE(copy->GetBool("Lit"));
    EXPECT_EQ(copy->currentState(), "Closed");
}

TEST_F(Animators, UndeclaredOrMistypedParametersWarnAndChangeNothing) {
    Animator* animator = Chest();
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the animator
        // reaches them as an argument.
        void (*call)(Animator&);
        const char* logged;
    };
    // A trigger and a bool are both read with GetBool, but each has its own setter, and using the
    // wrong one is refused. The warning names the declared type, as in "Coins is a Int". Reading
    // an unknown parameter also warns and yields 0.
    const Case cases[] = {
        {"set an unknown bool", [](Animator& a) { a.SetBool("Reveal", true); }, "no parameter Reveal"},
        {"read an unknown float", [](Animator& a) { EXPECT_EQ(a.GetFloat("Reveal"), 0.0f); }, "no parameter"},
        {"set an int as a bool", [](Animator& a) { a.SetBool("Coins", true); }, "Coins is a Int"},
        {"set a bool as a trigger", [](Animator& a) { a.SetTrigger("Lit"); }, "Lit is a Bool"},
        {"set a trigger as a bool", [](Animator& a) { a.SetBool("Shake", true); }, "Shake is a Trigger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        c.call(*animator);
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
        EXPECT_TRUE(log.Contains(c.logged)) << log.Entries()[0].text;
    }
    // Checked after all the rows, so these values show that none of the refused calls had an
    // effect.
    EXPECT_EQ(animator->GetInteger("Coins"), 3);
    EXPECT_TRUE(animator->GetBool("Lit"));
    EXPECT_FALSE(animator->GetBool("Shake"));
}

TEST_F(Animators, TriggersLastUntilTheEndOfTheFrameThatSeesThem) {
    Animator* animator = Chest();
    animator->SetTrigger("Shake");  // between frames: the next frame sees it
    EXPECT_TRUE(animator->GetBool("Shake"));
    // Takes effect at once, without waiting for a frame.
    animator->ResetTrigger("Shake");
    EXPECT_FALSE(animator->GetBool("Shake"));

    animator->SetTrigger("Shake");
    Step();
    EXPECT_FALSE(animator->GetBool("Shake"));

    // A disabled animator keeps its trigger until it runs again.
    animator->SetEnabled(false);
    animator->SetTrigger("Shake");
    // Three frames pass without clearing the trigger. The first frame after enabling clears it.
    Steps(3);
    EXPECT_TRUE(animator->GetBool("Shake"));
    animator->SetEnabled(true);
    Step();
    EXPECT_FALSE(animator->GetBool("Shake"));
}

TEST_F(Animators, PlaySetsTheCurrentStateAndItsTime) {
    Animator* animator = Chest();
    EXPECT_EQ(animator->currentState(), "Closed");
    // The arguments are the state, the layer and the normalized start time.
    animator->Play("Open", 0, 0.25f);
    EXPECT_EQ(animator->currentState(), "Open");
    EXPECT_FLOAT_EQ(animator->currentNormalizedTime(), 0.25f);
    animator->Play("Open");  // the same state keeps its time
    EXPECT_FLOAT_EQ(animator->currentNormalizedTime(), 0.25f);
    // Changing to another state without a time starts it at 0 and does not carry over the 0.25.
    animator->Play("Closed");
    EXPECT_FLOAT_EQ(animator->currentNormalizedTime(), 0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
    EXPECT_TRUE(log.Entries().empty());

    // One unknown state and one layer that does not exist: each logs a warning, and "Closed" stays
    // current.
    animator->Play("Flying");
    animator->Play("Open", 2);
    EXPECT_EQ(animator->currentState(), "Closed");
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 2u);

    Json state;
    animator->DumpState(state);
    EXPECT_EQ(state["state"], "Closed");
    // The dump holds current values by parameter name, with the trigger shown as a boolean.
    EXPECT_EQ(state["parameters"], Json::parse(R"({"Lit": true, "Coins": 3, "Speed": 0.5, "Shake": false})"));
}

TEST_F(Animators, AnAnimatorMadeInCodeTakesAnyStateAndAddedParameters) {
    auto* animator = GameObject::Create("Door")->AddComponent<Animator>();
    EXPECT_EQ(animator->currentState(), "");
    // No states were declared here, so any name is accepted. The animator from the scene, which
    // lists its states, refused "Flying".
    animator->Play("Anything");
    EXPECT_EQ(animator->currentState(), "Anything");
    animator->AddParameter({"Reveal", AnimatorParameterType::Bool});
    animator->SetBool("Reveal", true);
    EXPECT_TRUE(animator->GetBool("Reveal"));
    animator->SetSpeed(2);
    EXPECT_FLOAT_EQ(animator->speed(), 2.0f);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(Animators, BadParameterDeclarationsAreReportedOneByOne) {
    Animator* animator = Build(R"({"type": "Animator", "parameters": [{"name": "Lit", "type": "Colour"},
        {"name": "Open", "type": "Bool", "default": 1}, {"name": "Coins", "type": "Int", "default": 4}]})");
    ASSERT_NE(animator, nullptr);
    // One entry is for the unknown type, the other for the Bool whose default is the number 1.
    // Both parameters are dropped, but the animator is still built and the valid "Coins" after
    // them is kept.
    EXPECT_EQ(log.Entries().size(), 2u);
    EXPECT_TRUE(log.Contains("unknown parameter type 'Colour'"));
    EXPECT_FALSE(animator->HasParameter("Lit"));
    EXPECT_FALSE(animator->HasParameter("Open"));
    EXPECT_EQ(animator->GetInteger("Coins"), 4);
}

}  // namespace
