#pragma once
// Base of every engine object (game objects and components). Objects are owned by the hierarchy; everything
// else holds a Ref<T>, which reads as null once the object is destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // A component's name is its game object's name.
    virtual const std::string& GetName() const;
    virtual void SetName(std::string name);
    std::int32_t GetInstanceID() const { return instanceId_; }

    // True from Destroy until the object is freed at the end of the frame.
    bool IsDestroying() const { return destroying_; }

    // Marks `object` (a game object or a component) for destruction at the end of this frame, or after
    // `delay` seconds of scaled time. Destroying a game object destroys its children and components with it.
    static void Destroy(Object* object, float delay = 0.0f);
    // Destroys now: OnDisable and OnDestroy run before this returns. Not for use on an object whose code is
    // running.
    static void DestroyImmediate(Object* object);
    // Keeps a root game object (or a component's root object) alive across single scene loads.
    static void DontDestroyOnLoad(Object* object);

    // Makes an object that is neither a game object nor a component (a texture, a sprite, a clip made at run
    // time). The runtime owns it until Destroy or the end of the runtime.
    template <typename T, typename... Args>
    static T* Create(Args&&... args) {
        auto object = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        T* raw = object.get();
        Adopt(std::move(object));
        return raw;
    }
    static void Adopt(std::unique_ptr<Object> object);

    // Handle-table slot; used by Ref<T>.
    std::uint32_t RefSlot() const { return slot_; }
    std::uint32_t RefGeneration() const { return generation_; }
    // The live object in a slot of the handle table, or null.
    static Object* Resolve(std::uint32_t slot, std::uint32_t generation);

protected:
    Object();
    explicit Object(std::string name);
    friend class World;

private:
    std::string name_;
    std::int32_t instanceId_;
    std::uint32_t slot_;
    std::uint32_t generation_;
    bool destroying_ = false;
};

}  // namespace engine
