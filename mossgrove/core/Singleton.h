#pragma once
// The wake rules of the game's singleton components and the instance slot they keep.
//
//   class LoadingOverlay : public engine::MonoBehaviour {
//   public:
//       static LoadingOverlay* Instance() { return Singleton<LoadingOverlay>::Get(); }
//   protected:
//       void Awake() override {
//           if (!Singleton<LoadingOverlay>::Claim(this, WakeRule::SceneKeepFirst)) return;
//           ...
//       }
//   };
//
// An instance counts as absent when the slot is empty or its component has been destroyed (Ref reads null).
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace mossgrove {

enum class WakeRule {
    PersistentKeepFirst,  // the first copy survives scene loads; later copies destroy their object
    SceneKeepFirst,       // the first live copy of the scene stays; later copies destroy their object
    Overwrite,            // the last copy to wake is the instance
};

template <typename T>
class Singleton {
public:
    static T* Get() { return instance_.Get(); }
    static void Set(T* instance) { instance_ = instance; }

    // Applies `rule` on wake. False when this copy lost and its object is being destroyed: Awake stops there.
    static bool Claim(T* self, WakeRule rule) {
        T* current = instance_.Get();
        switch (rule) {
            case WakeRule::PersistentKeepFirst:
                if (current && current != self) return Lose(self);
                instance_ = self;
                engine::Object::DontDestroyOnLoad(self->gameObject());
                return true;
            case WakeRule::SceneKeepFirst:
                if (current && current != self) return Lose(self);
                instance_ = self;
                return true;
            case WakeRule::Overwrite:
                instance_ = self;
                return true;
        }
        return true;
    }

private:
    static bool Lose(T* self) {
        engine::Object::Destroy(self->gameObject());
        return false;
    }
    static inline engine::Ref<T> instance_;
};

}  // namespace mossgrove
