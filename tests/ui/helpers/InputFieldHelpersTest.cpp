// The input field helpers as the shipped forms carry them: the password eye, the focus tint, the caret mover.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/object/GameObject.h"
#include "engine/serial/AssetProject.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/EngineTest.h"
#include "ui/helpers/InputFieldHelpers.h"

using namespace engine;
using namespace mossgrove;
using ContentType = TMP_InputField::ContentType;

namespace {

class InputFieldHelpersTest : public testing_support::EngineTest {
protected:
    InputFieldHelpersTest() { EXPECT_TRUE(AssetProject::Open(TERNWICK_ASSETS_DIR)); }

    GameObject* Place(const char* path) {
        auto* prefab = Resources::Load<GameObject>(path);
        EXPECT_NE(prefab, nullptr) << path;
        if (!prefab) return nullptr;
        GameObject* copy = Instantiate(prefab, nullptr);
        copy->SetActive(true);
        Step();
        return copy;
    }
};

TEST_F(InputFieldHelpersTest, ThePasswordStartsHiddenAndTheEyeShowsAndHidesIt) {
    GameObject* form = Place("prefabs/SignUpForm");
    auto* toggle = form->GetComponentInChildren<PasswordVisibilityToggle>(true);
    ASSERT_NE(toggle, nullptr);
    TMP_InputField* field = toggle->passwordField.Get();
    field->SetText("moss");
    auto state = [&] {
        return std::tuple(field->contentType(), field->textComponent()->text(), toggle->shownIcon->activeSelf(),
                          toggle->hiddenIcon->activeSelf());
    };
    field->ForceLabelUpdate();
    EXPECT_EQ(state(), std::tuple(ContentType::Password, std::string("****"), false, true));

    Button* eye = toggle->shownIcon->transform()->parent()->gameObject()->GetComponent<Button>();
    eye->onClick.Invoke();
    EXPECT_EQ(state(), std::tuple(ContentType::Standard, std::string("moss"), true, false));
    eye->onClick.Invoke();
    EXPECT_EQ(state(), std::tuple(ContentType::Password, std::string("****"), false, true));
}

TEST_F(InputFieldHelpersTest, AToggleBeforeStartIsUndoneByStartAndTheNextToggleShows) {
    auto* host = GameObject::Create("field");
    host->SetActive(false);
    auto* field = host->AddComponent<TMP_InputField>();
    auto* toggle = host->AddComponent<PasswordVisibilityToggle>();
    toggle->passwordField = field;
    toggle->Toggle();
    host->SetActive(true);
    Step();
    EXPECT_EQ(field->contentType(), ContentType::Password);
    toggle->Toggle();
    EXPECT_EQ(field->contentType(), ContentType::Standard);
}

TEST_F(InputFieldHelpersTest, TheTintFollowsTheFocusAndEndsNormalAfterABlur) {
    GameObject* form = Place("prefabs/FeedbackForm");
    auto* tint = form->GetComponentInChildren<InputFieldFocusTint>(true);
    ASSERT_NE(tint, nullptr);
    tint->gameObject()->transform()->parent()->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(tint->tintTarget->color(), tint->normalColor);
    tint->inputField->Select();
    EXPECT_EQ(tint->tintTarget->color(), tint->focusColor);
    EXPECT_EQ(Color32(tint->focusColor), Color32(255, 235, 4, 255));
    BaseEventData blur{};
    tint->inputField->OnDeselect(blur);
    EXPECT_EQ(tint->tintTarget->color(), tint->normalColor);
}

TEST_F(InputFieldHelpersTest, TheCaretGoesAfterTheLastCharacterWithNothingSelected) {
    GameObject* form = Place("prefabs/SignUpForm");
    auto* caret = form->GetComponentInChildren<CaretToEnd>(true);
    ASSERT_NE(caret, nullptr);
    TMP_InputField* field = caret->inputField.Get();
    field->SetText("Åsa Ö");
    field->SetSelectionAnchorPosition(0);
    field->SetSelectionFocusPosition(2);
    caret->MoveCaretToEnd();
    EXPECT_EQ(field->caretPosition(), 5);
    EXPECT_EQ(field->selectionAnchorPosition(), 5);
}

}  // namespace
