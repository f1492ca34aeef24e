#pragma once
// The room's player slots: one entry per seat, in seat order, each with a counter shown in its text and a
// picture. The match screens drive it; the room layout resets it when the room goes back to its home layout.
#include <vector>

#include "core/SessionRecord.h"

#include "engine/media/Sprite.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"

namespace mossgrove {

class PlayerSlot : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    int counter = 0;
    engine::Ref<engine::TextMeshProUGUI> counterText;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Sprite> sprite;
    // The record the slot's row shows, and that row's marker.
    int recordId = 0;
    engine::Ref<engine::GameObject> marker;
};

class PlayerSlotView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Every slot's counter becomes 0 and its text shows 0.
    void ResetSlotCounters();
    // Every slot's image gets the slot's sprite.
    void RefreshSlotSprites();
    // Every slot's row is redrawn from its entry (its counter text).
    void RefreshSlotRows();

    // The room's player records from the server's session record; for now they are only kept.
    void ApplyRecords(const std::vector<SessionEntry>& list) { records = list; }

    // What the room reset asks of the slots. Least forms: the match screens complete them.
    // The kept records are forgotten.
    void ClearEntries() { records.clear(); }
    // Every slot's image is hidden.
    void SetAllSlotsOff();
    // Every slot's object is hidden.
    void HideAllSlots();
    // Slots by index in seat order (0 is seat 1): shown or hidden, and the value its counter shows. An index
    // outside the slots does nothing.
    void SetSlotsActive(bool active);
    void SetSlotActive(int index, bool active);
    void SetSlotValue(int index, int value);
    // The first slot whose row shows record `id` shows or hides its marker; false when no slot shows it.
    bool SetRecordMarker(int id, bool shown);

    std::vector<engine::Ref<PlayerSlot>> slots;  // in seat order; missing entries are skipped
    std::vector<SessionEntry> records;           // the last list ApplyRecords was given
};

}  // namespace mossgrove
