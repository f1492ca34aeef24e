#pragma once
// The entry panels' no-network view: the session client's network probe starts its retry routine when the
// device reports no network. The routine shows the view's content (the message and its retry button, which
// the scene wires to this view's Hide and the session client's CheckReachability, so a retry that still
// finds no network shows the view again). Nothing without content.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace mossgrove {

class OfflineRetryView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    engine::Routine RetryRoutine();
    void Hide();
    bool shown() const;

    engine::Ref<engine::GameObject> content;
};

}  // namespace mossgrove
