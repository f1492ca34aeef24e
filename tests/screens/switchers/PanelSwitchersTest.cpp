// The panel pair switcher's cross-fades on the manual clock and the three-object toggle's patterns.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/switchers/ObjectTriToggle.h"
#include "screens/switchers/PanelPairSwitcher.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace mossgrove;

namespace {

// Tests two small components that show and hide objects. The switcher fades from a source panel to
// one of two targets over several frames, so its tests run the manual clock and look both during
// and after the fade. The toggle sets three objects at once and needs no clock. The fixture starts
// the switcher with the source shown and both targets hidden, which is the state each operation
// expects.
class PanelSwitch : public testing_support::EngineTest {
protected:
    PanelSwitch() {
        switcher = GameObject::CreateUI("switcher")->AddComponent<PanelPairSwitcher>();
        switcher->source = GameObject::CreateUI("source");
        switcher->firstTarget = GameObject::CreateUI("first");
        switcher->secondTarget = GameObject::CreateUI("second");
        switcher->firstTarget->SetActive(false);
        switcher->secondTarget->SetActive(false);
    }
    // Shown, at full alpha and scale 1.
    static bool Settled(GameObject* panel) {
        // A panel without a CanvasGroup counts as fully opaque, since nothing dims it.
        auto* group = panel->GetComponent<CanvasGroup>();
        return panel->activeSelf() && (!group || group->alpha() == 1.0f) &&
               panel->transform()->localScale().x == 1.0f;
    }
    PanelPairSwitcher* switcher = nullptr;
};

}  // namespace

TEST_F(PanelSwitch, EachOperationFadesFromTheSourceToItsOwnTarget) {
    switcher->ShowSecond();
    EXPECT_TRUE(switcher->secondTarget->activeSelf());
    EXPECT_TRUE(switcher->source->activeSelf());  // still fading out
    runtime->RunFor(0.4);
    EXPECT_FALSE(switcher->source->activeSelf());
    EXPECT_TRUE(Settled(switcher->secondTarget.Get()));
    EXPECT_FALSE(switcher->firstTarget->activeSelf());
    // The hidden source must be back at scale 1, or it would appear at the wrong size when shown
    // again.
    EXPECT_EQ(switcher->source->transform()->localScale().x, 1.0f);

    // The switcher does not bring its source back, so the starting state is restored by hand
    // before the other target is tried.
    switcher->source->SetActive(true);
    switcher->secondTarget->SetActive(false);
    switcher->ShowFirst();
    runtime->RunFor(0.4);
    EXPECT_FALSE(switcher->source->activeSelf());
    EXPECT_TRUE(Settled(switcher->firstTarget.Get()));
    EXPECT_FALSE(switcher->secondTarget->activeSelf());
    EXPECT_TRUE(log.Contains("switching panels"));
}

TEST_F(PanelSwitch, ASecondCallDuringTheFadeEndsWhereTheFirstDoes) {
    switcher->ShowFirst();
    runtime->RunFor(0.1);
    // Lands 0.1 s into a fade that the test above sees finished within 0.4 s. The source may be
    // partly faded at this point, so the checks below make sure that such a state is not kept as
    // its normal scale.
    switcher->ShowFirst();
    runtime->RunFor(0.5);
    EXPECT_FALSE(switcher->source->activeSelf());
    EXPECT_TRUE(Settled(switcher->firstTarget.Get()));
    EXPECT_EQ(switcher->source->transform()->localScale().x, 1.0f);
}

using TriToggle = testing_support::EngineTest;

TEST_F(TriToggle, EachOperationSetsItsPatternFromAnyState) {
    struct Case {
        std::string name;
        // Holds a pointer to a member function; std::function lets it be called with the toggle as
        // its argument.
        std::function<void(ObjectTriToggle&)> operation;
        std::array<bool, 3> expected;  // A, B, C
    };
    const Case cases[] = {
        {"ShowMain", &ObjectTriToggle::ShowMain, {true, true, false}},
        {"ShowAlternate", &ObjectTriToggle::ShowAlternate, {false, false, true}},
        {"HideAll", &ObjectTriToggle::HideAll, {false, false, false}},
    };
    for (const Case& c : cases) {
        // Runs the nine ordered pairs of operations, including each one after itself, so that a
        // pattern cannot depend on what was active before.
        for (const Case& before : cases) {
            SCOPED_TRACE(before.name + " then " + c.name);
            GameObject* root = GameObject::Create("toggle");
            auto* toggle = root->AddComponent<ObjectTriToggle>();
            toggle->objectA = GameObject::Create("A", root->transform());
            toggle->objectB = GameObject::Create("B", root->transform());
            toggle->objectC = GameObject::Create("C", root->transform());
            before.operation(*toggle);
            c.operation(*toggle);
            // The outer parentheses are needed: without them the macro would split the expression
            // at the commas between the braces.
            EXPECT_EQ((std::array<bool, 3>{toggle->objectA->activeSelf(), toggle->objectB->activeSelf(),
                                           toggle->objectC->activeSelf()}),
                      c.expected);
            // Destroys the root and its three children at once, before the next pass creates
            // objects with the same names.
            Object::DestroyImmediate(root);
        }
    }
}
