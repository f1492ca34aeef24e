// The accordion rows, the object toggle and the selection markers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"
#include "ui/panels/AccordionToggle.h"
#include "ui/panels/ObjectToggle.h"
#include "ui/panels/SelectionMarkerGroup.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;

namespace {

class PanelToggles : public testing_support::EngineTest {};

// A list of three rows, each with a header button carrying the toggle, the header's own detail panel and a
// detail panel beside it in the row (the one the exclusive mode closes on the siblings).
struct AccordionList {
    // The detail under each header starts closed and the one beside it starts open, so opening the
    // first and closing the second both show up as a change. The toggle is added once both details
    // exist, and the three vectors share the row number as their index.
    explicit AccordionList(bool exclusive) {
        list = GameObject::CreateUI("List");
        for (int i = 0; i < 3; ++i) {
            GameObject* row = GameObject::CreateUI("Row " + std::to_string(i), list->transform());
            GameObject* header = GameObject::CreateUI("Header", row->transform());
            header->AddComponent<Button>();
            GameObject* detail =
                GameObject::CreateUI(std::string(ui_texts::kAccordionDetailChild), header->transform());
            detail->SetActive(false);
            GameObject* rowDetail =
                GameObject::CreateUI(std::string(ui_texts::kAccordionSiblingDetailChild), row->transform());
            auto* toggle = header->AddComponent<AccordionToggle>();
            toggle->exclusive = exclusive;
            headers.push_back(header);
            details.push_back(detail);
            rowDetails.push_back(rowDetail);
        }
    }
    // Raises the click event directly, so no pointer input or layout is involved. The tests run a
    // frame after building the list and before the first click.
    void Click(int row) { headers[row]->GetComponent<Button>()->onClick.Invoke(); }

    GameObject* list = nullptr;
    std::vector<GameObject*> headers;
    std::vector<GameObject*> details;
    std::vector<GameObject*> rowDetails;
};

TEST_F(PanelToggles, ANonExclusiveRowTogglesItsDetail) {
    AccordionList rows(false);
    Step();
    rows.Click(1);
    EXPECT_TRUE(rows.details[1]->activeSelf());
    EXPECT_TRUE(rows.rowDetails[0]->activeSelf());  // siblings untouched
    rows.Click(1);
    EXPECT_FALSE(rows.details[1]->activeSelf());
}

// The second click must not close what the first one opened, unlike in the non-exclusive case. The
// loop covers all three rows, so the clicked row's own panel beside the header is expected to be
// closed as well.
TEST_F(PanelToggles, AnExclusiveRowClosesTheSiblingsAndStaysOpenOnASecondClick) {
    AccordionList rows(true);
    Step();
    rows.Click(2);
    rows.Click(2);
    EXPECT_TRUE(rows.details[2]->activeSelf());
    for (GameObject* detail : rows.rowDetails) EXPECT_FALSE(detail->activeSelf());
}

// The header has no detail child. The start, the click and three more frames each give the error a
// chance to be logged again, yet the count must stay at one.
TEST_F(PanelToggles, ARowWithoutItsDetailReportsOnceAndIgnoresClicks) {
    GameObject* header = GameObject::CreateUI("Header");
    header->AddComponent<Button>();
    header->AddComponent<AccordionToggle>();
    Step();
    header->GetComponent<Button>()->onClick.Invoke();
    Steps(3);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Contains(ui_texts::kAccordionMissing));
}

// The first call runs with a null target and must simply return. After that an active target goes
// to inactive and back.
TEST_F(PanelToggles, ObjectToggleFlipsItsTarget) {
    auto* toggle = GameObject::Create("toggle")->AddComponent<ObjectToggle>();
    toggle->Toggle();  // no target: nothing
    toggle->target = GameObject::Create("target");
    toggle->Toggle();
    EXPECT_FALSE(toggle->target->activeSelf());
    toggle->Toggle();
    EXPECT_TRUE(toggle->target->activeSelf());
}

// Button 1 gets no marker, so the vector holds two entries: index 0 belongs to button 0 and index
// 1 to button 2. Clicking button 2 leaves only markers[1] shown. Clicking button 1 then hides
// both, so a button without a marker still clears the others.
TEST_F(PanelToggles, SelectionMarksOnlyTheClickedButtonAndSkipsButtonsWithoutMarkers) {
    auto* group = GameObject::Create("group")->AddComponent<SelectionMarkerGroup>();
    std::vector<GameObject*> markers;
    for (int i = 0; i < 3; ++i) {
        GameObject* button = GameObject::CreateUI("Button " + std::to_string(i));
        group->buttons.push_back(button->AddComponent<Button>());
        if (i != 1) markers.push_back(GameObject::CreateUI("Marker", button->transform()));
    }
    Step();  // binds the clicks
    group->buttons[2]->onClick.Invoke();
    EXPECT_FALSE(markers[0]->activeSelf());
    EXPECT_TRUE(markers[1]->activeSelf());
    group->buttons[1]->onClick.Invoke();  // the button without a marker
    EXPECT_FALSE(markers[0]->activeSelf());
    EXPECT_FALSE(markers[1]->activeSelf());
}

}  // namespace
