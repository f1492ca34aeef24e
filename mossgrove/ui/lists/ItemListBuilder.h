#pragma once
// Builds a list of users as rows under a container, a few rows per frame: the first frame builds one row,
// every later frame three. Each row shows the user's name (as plain text, never markup) and picture, and a
// click on it sends that user's id to the real-time server.
//
//   if (auto* builder = ItemListBuilder::Instance()) builder->ClearAndRefill(&reply.users);
//
// A new fill stops the one still running before it clears the container, so the rows of two fills never
// mix. One per scene: the first copy to wake stays, later copies remove their object. Main thread only.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "ui/records/UserEntry.h"

namespace mossgrove {

class RemoteImageCache;
class UserListRow;

class ItemListBuilder : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    static ItemListBuilder* Instance();
    static void SetInstance(ItemListBuilder* builder);

    // Clears the container and fills it with one row per entry. Null entries, no picture cache, or no row
    // prefab or container: one error and the list is left as it is.
    void ClearAndRefill(const std::vector<UserEntry>* entries);
    // The fill itself (ClearAndRefill starts it on this builder).
    engine::Routine FillRoutine(std::vector<UserEntry> entries);
    // A row's click: logs and sends the entry's id, when the row still exists. Without a socket manager: one
    // warning, nothing sent.
    static void OnEntryClicked(const engine::Ref<UserListRow>& row, int entryId);
    // True while a fill is building rows.
    bool IsFilling() const { return fill_.IsRunning(); }

    engine::Ref<engine::GameObject> rowPrefab;
    engine::Ref<engine::Transform> container;
    engine::Ref<RemoteImageCache> imageCache;

protected:
    void Awake() override;

private:
    void BuildRow(const UserEntry& entry);

    engine::Coroutine fill_;
};

}  // namespace mossgrove
