#pragma once
// Behaviour: a component with an enabled flag and the engine's messages. MonoBehaviour adds routines and
// timed invocation. The order of the messages is given in engine/runtime/Runtime.h.
//
//  Awake       once, when the object is first active in the hierarchy (also if the behaviour is disabled)
//  OnEnable    each time the behaviour becomes enabled on an active object (after Awake the first time)
//  Start       once, before the behaviour's first Update, if it is enabled then
//  Update      every frame while enabled and active
//  LateUpdate  every frame after routines resumed
//  OnDisable   each time it stops being enabled and active (also before OnDestroy)
//  OnDestroy   once, when it is destroyed, if Awake ran
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

namespace engine {

class TypeBuilder;

class Behaviour : public Component {
public:
    ~Behaviour() override;
    static void Reflect(TypeBuilder& type);

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable delivered and OnDisable not yet
    bool destroyMessageDue_ = false;
    std::int64_t updateSlot_ = -1;
};

class MonoBehaviour : public Behaviour {
public:
    ~MonoBehaviour() override;

    // Runs `routine` at once up to its first wait and returns its handle. On an inactive object it logs an
    // error and starts nothing (the handle reads as done). Routines keep running while the behaviour is
    // disabled and stop when its object is deactivated or destroyed.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

    // Timed calls on scaled time. By name, the method must be registered with the type (TypeBuilder::Method);
    // an unknown name logs an error. With a callable, the name is the key for CancelInvoke and IsInvoking.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float rate);
    void Invoke(const std::string& name, std::function<void()> call, float delay);
    void InvokeRepeating(const std::string& name, std::function<void()> call, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

private:
    friend class Scheduler;
    friend class World;
    std::vector<CoroutineState*> routines_;
};

}  // namespace engine
