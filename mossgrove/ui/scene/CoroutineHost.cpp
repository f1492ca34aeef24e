/*
 * Claims the shared instance when it wakes and moves a caller's routine into StartCoroutine, so
 * the routine runs on this host.
 */
#include "ui/scene/CoroutineHost.h"

#include "core/Singleton.h"
#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

CoroutineHost* CoroutineHost::Instance() {
    return Singleton<CoroutineHost>::Get();
}

void CoroutineHost::Awake() {
    Singleton<CoroutineHost>::Claim(this, WakeRule::Overwrite);
}

engine::Coroutine CoroutineHost::Run(engine::Routine routine) {
    return StartCoroutine(std::move(routine));
}

TERNWICK_COMPONENT(CoroutineHost)

}  // namespace mossgrove
