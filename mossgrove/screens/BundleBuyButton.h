#pragma once
// A button that asks the action board to confirm and buy one bundle of a kind.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace mossgrove {

class ActionBoardView;

class BundleBuyButton : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The board's confirmation; confirming buys `count` of `kind`.
    void OnClick();

    std::string kind;
    int count = 1;
    engine::Ref<ActionBoardView> board;

protected:
    void Start() override;

private:
    engine::Ref<engine::Button> button_;
};

}  // namespace mossgrove
