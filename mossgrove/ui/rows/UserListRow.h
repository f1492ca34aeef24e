#pragma once
// The root component of a user row: the button that picks the row's user. The row's name text and picture
// view are children with fixed names (ui_texts::kUserRowNameChild, kUserRowPictureChild).
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace mossgrove {

class UserListRow : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    engine::Ref<engine::Button> button;
};

}  // namespace mossgrove
