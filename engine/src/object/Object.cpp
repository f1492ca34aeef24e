/*
 * Gives each object a name, an instance id and a slot in one shared handle table. Construction
 * takes the slot and copies its current generation; destruction empties the slot and moves the
 * generation on. Resolve turns a slot and generation pair back into a pointer, or into null once
 * the object is gone.
 */
#include "engine/object/Object.h"

#include <cassert>
#include <vector>

namespace engine {

namespace {

// The handle table behind Ref<T>: a slot per live object, with a generation that changes when the slot is
// freed.
struct HandleTable {
    struct Entry {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Entry> entries{Entry{}};  // slot 0 is never used
    std::vector<std::uint32_t> freeSlots;
    std::int32_t nextInstanceId = 1;

    std::uint32_t Acquire(Object* object) {
        std::uint32_t slot;
        if (!freeSlots.empty()) {
            slot = freeSlots.back();
            freeSlots.pop_back();
        } else {
            slot = static_cast<std::uint32_t>(entries.size());
            entries.emplace_back();
        }
        entries[slot].object = object;
        return slot;
    }
    void Release(std::uint32_t slot) {
        auto& entry = entries[slot];
        entry.object = nullptr;
        if (++entry.generation == 0) entry.generation = 1;  // 0 marks a ref that was never set
        freeSlots.push_back(slot);
    }
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

}  // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string name) : name_(std::move(name)) {
    auto& table = Table();
    instanceId_ = table.nextInstanceId++;
    slot_ = table.Acquire(this);
    // Read after Acquire, since a reused slot carries the generation its last Release left.
    generation_ = table.entries[slot_].generation;
}

Object::~Object() {
    Table().Release(slot_);
}

const std::string& Object::GetName() const {
    return name_;
}
void Object::SetName(std::string name) {
    name_ = std::move(name);
}

Object* Object::Resolve(std::uint32_t slot, std::uint32_t generation) {
    auto& table = Table();
    if (slot >= table.entries.size()) return nullptr;
    const auto& entry = table.entries[slot];
    // A ref to slot 5, generation 1 stops matching once the object is freed (generation 2), even
    // after a new object takes slot 5.
    return entry.generation == generation ? entry.object : nullptr;
}

}  // namespace engine
