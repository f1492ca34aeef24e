/*
 * Builds a form of text widgets from scene JSON, checks the fields and references that were
 * loaded, then writes the form out and builds it again. The second written file must equal the
 * first, which shows that nothing the writer records is lost on loading.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/json/JsonFwd.h"
#include "engine/object/GameObject.h"
#include "engine/serial/ObjectFile.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RtlTextMeshPro.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using TextSceneFile = testing_support::EngineTest;

// A form as a scene file names it: the text widgets by type name, fields by their registered names.
TEST_F(TextSceneFile, FormLoadsFromAFileAndWritesBackTheSame) {
    // The input field refers to its label by a path from the root, "Form/Password/Text", and that
    // child appears after the reference, so the link can be made only once the child exists. Enum
    // fields are given as numbers: fontStyle 2 loads as Italic.
    const Json file = Json::parse(R"({"objects": [{"name": "Form", "rect": true, "children": [
        {"name": "Status", "rect": true, "components": [
            {"type": "RtlTextMeshPro", "text": "سلام", "fontSize": 45, "fontStyle": 2}]},
        {"name": "Password", "rect": true, "components": [
            {"type": "TMP_InputField", "contentType": 7, "characterLimit": 12,
             "textComponent": {"ref": "Form/Password/Text", "type": "TextMeshProUGUI"}}],
         "children": [{"name": "Text", "rect": true, "components": [{"type": "TextMeshProUGUI"}]}]},
        {"name": "Role", "rect": true, "components": [
            {"type": "TMP_Dropdown", "value": 1, "options": [{"text": "Host"}, {"text": "Guest"}]}]}
    ]}]})");
    // The caller owns the object BuildPrefab returns, hence the unique_ptr.
    std::unique_ptr<GameObject> form(ObjectFile::BuildPrefab(file, "form"));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(log.Errors().empty());

    auto* status = form->transform()->Find("Status")->gameObject()->GetComponent<RtlTextMeshPro>();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), "سلام");
    EXPECT_FLOAT_EQ(status->fontSize(), 45);
    EXPECT_EQ(status->fontStyle(), FontStyles::Italic);

    auto* password = form->transform()->Find("Password")->gameObject()->GetComponent<TMP_InputField>();
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(password->inputType(), TMP_InputField::InputType::Password);  // implied by the content type
    EXPECT_EQ(password->characterLimit(), 12);
    ASSERT_NE(password->textComponent(), nullptr);
    EXPECT_EQ(password->textComponent()->gameObject()->GetName(), "Text");

    auto* role = form->transform()->Find("Role")->gameObject()->GetComponent<TMP_Dropdown>();
    ASSERT_NE(role, nullptr);
    ASSERT_EQ(role->options().size(), 2u);
    EXPECT_EQ(role->options()[1].text, "Guest");
    EXPECT_EQ(role->value(), 1);

    // Two written files are compared, not the hand-written input, which may leave out fields that
    // the writer spells out.
    const Json written = ObjectFile::Write({form.get()});
    std::unique_ptr<GameObject> again(ObjectFile::BuildPrefab(written, "again"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ObjectFile::Write({again.get()}), written);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
