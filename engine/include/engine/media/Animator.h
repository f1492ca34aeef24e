#pragma once
// An animator without animation: it keeps the parameters and the current state that game code sets and
// reads, so behaviour that drives animations can be tested. There is no state machine: Play sets the
// current state, and nothing moves from one state to another by itself.
//
// Parameters are declared in the scene file (or with AddParameter) and start at their defaults:
//   {"type": "Animator", "defaultState": "Idle", "states": ["Idle", "Reveal"],
//    "parameters": [{"name": "Open", "type": "Bool", "default": true}, {"name": "Hit", "type": "Trigger"}]}
// Setting or reading an undeclared parameter, or one of another type, logs a warning and changes nothing
// (reads give false / 0). GetBool also reads a trigger. A trigger stays set until ResetTrigger or the end of
// the frame in which it was set (the end of the next frame when set between frames), when the animator
// consumes it; a disabled or inactive animator keeps it.
//
// States: with a `states` list, Play of a state not in it warns and keeps the current state; without one any
// name is taken. The animator enters `defaultState` when it first wakes. Normalised time is where Play put
// it: it does not advance. There is one layer (0); layer -1 means "the layer of the state", also 0.
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFwd.h"
#include "engine/object/Behaviour.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};
// As a record: {"name", "type": "Float"|"Int"|"Bool"|"Trigger", "default": value of that type (optional)}.
void to_json(Json& out, const AnimatorParameter& parameter);
void from_json(const Json& in, AnimatorParameter& parameter);

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator : public Behaviour {
public:
    static void Reflect(TypeBuilder& type);

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    bool HasParameter(std::string_view name) const;
    // Declares a parameter at its default value; an existing name keeps its declaration.
    void AddParameter(AnimatorParameter parameter);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Makes `stateName` current. With a finite `normalizedTime` the state is put there; otherwise a new
    // state starts at 0 and the current state keeps its time.
    void Play(std::string_view stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    const std::string& currentState() const { return state_; }
    float currentNormalizedTime() const { return normalizedTime_; }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    int layerCount() const { return 1; }

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    void DumpState(Json& out) const override;

protected:
    void Awake() override;

private:
    friend class AnimatorTriggers;
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    // The parameter's current value, made from the declarations on first use; null (with a warning) when
    // there is no such parameter or it has another type. Triggers pass for `Bool` reads.
    Value* Find(std::string_view name, AnimatorParameterType type, bool write) const;
    void ConsumeTriggers();

    std::vector<AnimatorParameter> parameters_;
    std::vector<std::string> states_;
    std::string defaultState_;
    float speed_ = 1.0f;

    mutable std::vector<Value> values_;
    std::string state_;
    float normalizedTime_ = 0;
};

}  // namespace engine
