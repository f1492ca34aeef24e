/*
 * Keeps an animator's parameters, current state and normalized time, without advancing that time
 * itself. Values live in a list parallel to the parameter definitions, and the getters and setters
 * reach them through Find, which first brings that list up to date. Setting a trigger also enrols
 * the animator with a per-runtime service, which clears its triggers at the end of a frame in
 * which it is active.
 */
#include "engine/media/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/serial/TypeRegistry.h"
#include "media/MediaTexts.h"

namespace engine {

TERNWICK_COMPONENT(Animator)

namespace {

// Used in both directions by the JSON functions, so changing a name here makes previously written
// data unreadable.
constexpr std::pair<AnimatorParameterType, std::string_view> kTypeNames[] = {
    {AnimatorParameterType::Float, "Float"},
    {AnimatorParameterType::Int, "Int"},
    {AnimatorParameterType::Bool, "Bool"},
    {AnimatorParameterType::Trigger, "Trigger"},
};

std::string_view TypeName(AnimatorParameterType type) {
    for (auto& [value, name] : kTypeNames)
        if (value == type) return name;
    return "?";
}

}  // namespace

// Writes only the default that belongs to the type; a trigger has none.
void to_json(Json& out, const AnimatorParameter& parameter) {
    out = Json{{"name", parameter.name}, {"type", TypeName(parameter.type)}};
    switch (parameter.type) {
        case AnimatorParameterType::Float:
            out["default"] = parameter.defaultFloat;
            break;
        case AnimatorParameterType::Int:
            out["default"] = parameter.defaultInt;
            break;
        case AnimatorParameterType::Bool:
            out["default"] = parameter.defaultBool;
            break;
        case AnimatorParameterType::Trigger:
            break;
    }
}

// Reads into a local and moves it over at the end, so an exception leaves the target untouched.
// Name and type are required, and the type must match in case: "float" is rejected.
void from_json(const Json& in, AnimatorParameter& parameter) {
    AnimatorParameter read;
    read.name = in.at("name").get<std::string>();
    std::string type = in.at("type").get<std::string>();
    auto found = std::find_if(std::begin(kTypeNames), std::end(kTypeNames),
                              [&](const auto& entry) { return entry.second == type; });
    if (found == std::end(kTypeNames)) throw std::invalid_argument("unknown parameter type '" + type + "'");
    read.type = found->first;
    // Without a default the initial value of the structure stays; a default of the wrong JSON type
    // throws.
    if (auto value = in.find("default"); value != in.end()) {
        switch (read.type) {
            case AnimatorParameterType::Float:
                read.defaultFloat = value->get<float>();
                break;
            case AnimatorParameterType::Int:
                read.defaultInt = value->get<int>();
                break;
            case AnimatorParameterType::Bool:
                read.defaultBool = value->get<bool>();
                break;
            case AnimatorParameterType::Trigger:
                break;
        }
    }
    parameter = std::move(read);
}

// Clears the triggers of animators at the end of the frame, once they are awake to consume them.
class AnimatorTriggers final : public RuntimeService {
public:
    void Add(Animator* animator) {
        Ref<Animator> ref(animator);
        // An animator that sets several triggers in one frame is listed once, since
        // ConsumeTriggers clears all of them together.
        if (std::find(pending_.begin(), pending_.end(), ref) == pending_.end()) pending_.push_back(ref);
    }
    void EndOfFrame() override {
        std::erase_if(pending_, [](const Ref<Animator>& animator) {
            // Returning true drops the entry. An inactive animator stays listed, so its trigger
            // remains set until the end of a frame in which it is active.
            if (!animator) return true;
            if (!animator->isActiveAndEnabled()) return false;
            animator->ConsumeTriggers();
            return true;
        });
    }

private:
    std::vector<Ref<Animator>> pending_;
};

// State, normalized time and current parameter values are not registered here; only the
// definitions and settings are.
void Animator::Reflect(TypeBuilder& type) {
    Behaviour::Reflect(type);
    type.Field("parameters", &Animator::parameters_)
        .Field("states", &Animator::states_)
        .Field("defaultState", &Animator::defaultState_)
        .Field("speed", &Animator::speed_);
}

void Animator::Awake() {
    // A state chosen by Play before Awake is kept instead of being reset to the default.
    if (state_.empty()) state_ = defaultState_;
}

bool Animator::HasParameter(std::string_view name) const {
    return std::any_of(parameters_.begin(), parameters_.end(),
                       [&](const AnimatorParameter& parameter) { return parameter.name == name; });
}

// The first definition of a name wins; a later one is ignored without a warning, even if its type
// differs.
void Animator::AddParameter(AnimatorParameter parameter) {
    if (!HasParameter(parameter.name)) parameters_.push_back(std::move(parameter));
}

// Returns the value slot for a name, or null after logging a warning. The pointer leads into
// values_, so use it at once: a later call may grow the list and move it.
Animator::Value* Animator::Find(std::string_view name, AnimatorParameterType type, bool write) const {
    // Parameters added since the last call get their defaults while existing values stay: with one
    // value and three parameters, entries 1 and 2 are appended. This changes values_ even from
    // const getters.
    for (std::size_t i = values_.size(); i < parameters_.size(); ++i)
        values_.push_back(
            Value{parameters_[i].defaultFloat, parameters_[i].defaultInt, parameters_[i].defaultBool});
    // After the loop this can only shrink the list, for when there are fewer parameters than
    // values.
    values_.resize(parameters_.size());
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name != name) continue;
        AnimatorParameterType actual = parameters_[i].type;
        if (actual == type ||
            (!write && type == AnimatorParameterType::Bool && actual == AnimatorParameterType::Trigger))
            return &values_[i];
        Log::Warning(std::string(media_texts::kParameterType) + std::string(name) + " is a " +
                         std::string(TypeName(actual)),
                     this);
        return nullptr;
    }
    Log::Warning(std::string(media_texts::kNoParameter) + std::string(name), this);
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* found = Find(name, AnimatorParameterType::Bool, true)) found->b = value;
}
// A missing or mistyped parameter logs a warning and reads as false; the number getters return 0.
bool Animator::GetBool(std::string_view name) const {
    Value* found = Find(name, AnimatorParameterType::Bool, false);
    return found && found->b;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Value* found = Find(name, AnimatorParameterType::Int, true)) found->i = value;
}
int Animator::GetInteger(std::string_view name) const {
    Value* found = Find(name, AnimatorParameterType::Int, false);
    return found ? found->i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Value* found = Find(name, AnimatorParameterType::Float, true)) found->f = value;
}
float Animator::GetFloat(std::string_view name) const {
    Value* found = Find(name, AnimatorParameterType::Float, false);
    return found ? found->f : 0.0f;
}

// Sets the flag and enrols the animator; without the second step the trigger would stay set until
// reset by hand. An unknown name changes nothing.
void Animator::SetTrigger(std::string_view name) {
    Value* found = Find(name, AnimatorParameterType::Trigger, true);
    if (!found) return;
    found->b = true;
    Runtime::Current().Service<AnimatorTriggers>().Add(this);
}
// The animator stays enrolled, which does no harm: the end of the frame then clears a flag that is
// already false.
void Animator::ResetTrigger(std::string_view name) {
    if (Value* found = Find(name, AnimatorParameterType::Trigger, true)) found->b = false;
}

void Animator::ConsumeTriggers() {
    // Both bounds are needed, because the two lists are only matched up inside Find and may differ
    // in length here.
    for (std::size_t i = 0; i < values_.size() && i < parameters_.size(); ++i)
        if (parameters_[i].type == AnimatorParameterType::Trigger) values_[i].b = false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    // There is a single layer; -1 and 0 both select it.
    if (layer != -1 && layer != 0) {
        Log::Warning(std::string(media_texts::kBadLayer) + std::to_string(layer), this);
        return;
    }
    // With no states declared, any name is accepted; otherwise an unknown one leaves state and
    // time as they were.
    if (!states_.empty() && std::find(states_.begin(), states_.end(), stateName) == states_.end()) {
        Log::Warning(std::string(media_texts::kNoState) + std::string(stateName), this);
        return;
    }
    // A time that is not finite means none was given. Playing "Run" again at 0.4 then keeps 0.4,
    // while coming from "Idle" starts at 0.
    if (std::isfinite(normalizedTime))
        normalizedTime_ = normalizedTime;
    else if (state_ != stateName)
        normalizedTime_ = 0;
    // Assigned last, because the branch above compares with the previous state.
    state_ = std::string(stateName);
}

// The layer argument is ignored.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    return AnimatorStateInfo{state_, normalizedTime_};
}

// Reads through the getters, so parameters not touched yet show their defaults. Triggers appear as
// booleans.
void Animator::DumpState(Json& out) const {
    Json values = Json::object();
    for (const AnimatorParameter& parameter : parameters_) {
        switch (parameter.type) {
            case AnimatorParameterType::Float:
                values[parameter.name] = GetFloat(parameter.name);
                break;
            case AnimatorParameterType::Int:
                values[parameter.name] = GetInteger(parameter.name);
                break;
            case AnimatorParameterType::Bool:
            case AnimatorParameterType::Trigger:
                values[parameter.name] = GetBool(parameter.name);
                break;
        }
    }
    out["state"] = state_;
    out["normalizedTime"] = normalizedTime_;
    out["parameters"] = std::move(values);
}

}  // namespace engine
