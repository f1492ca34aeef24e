#include "engine/ui/UnityEvent.h"

#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {

void detail::InvokePersistentCall(const PersistentCall& call) {
    Component* target = call.target.Get();
    if (!target) {
        Log::Warning("A persistent listener's target is missing: " + call.method);
        return;
    }
    const TypeInfo* type = target->Type();
    const auto* method = type ? type->FindMethod(call.method) : nullptr;
    if (!method) {
        Log::Warning("A persistent listener names a method that is not registered: " + call.method, target);
        return;
    }
    (*method)(*target);
}

}  // namespace engine
