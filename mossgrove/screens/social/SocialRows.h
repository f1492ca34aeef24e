#pragma once
// Small steps the social panel's rows share: finding a child's component, showing a child, and writing other
// players' text as plain text.
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/TextMeshProUGUI.h"

namespace mossgrove::social_rows {

// The component on the child at `path` under `row`; null when the child or the component is missing.
template <typename T>
T* Child(engine::GameObject* row, std::string_view path) {
    if (!row) return nullptr;
    engine::Transform* child = row->transform()->FindPath(path);
    return child ? child->GetComponent<T>() : nullptr;
}

inline engine::GameObject* ChildObject(engine::GameObject* row, std::string_view path) {
    if (!row) return nullptr;
    engine::Transform* child = row->transform()->FindPath(path);
    return child ? child->gameObject() : nullptr;
}

inline void SetChildShown(engine::GameObject* row, std::string_view path, bool shown) {
    if (engine::GameObject* child = ChildObject(row, path)) child->SetActive(shown);
}

// Text that came from other players or the server: never read as markup.
inline void SetPlainText(engine::TextMeshProUGUI* label, std::string_view text) {
    if (!label) return;
    label->SetRichText(false);
    label->SetText(std::string(text));
}

// A message a moderator removed: grey and in italics.
inline void ShowRemoved(engine::TextMeshProUGUI* text) {
    text->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1));
    text->SetFontStyle(engine::FontStyles::Italic);
}

inline void SetPlainChildText(engine::GameObject* row, std::string_view path, std::string_view text) {
    SetPlainText(Child<engine::TextMeshProUGUI>(row, path), text);
}

}  // namespace mossgrove::social_rows
