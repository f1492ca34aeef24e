#pragma once
// The group board: twelve numbered cells in four groups of three items, written from server messages. It
// marks one cell with a state sprite, colours a group's items by two sides' state names, and reveals a list
// of cell states item by item with a fade and a shrink. The online controller calls it on room resets and on
// board events.
//
//   binder->ShowEntry(5, 2);                       // cell 5 (group 2, second item) in state 2
//   binder->ApplyItemsFromJson(message);           // {"group": 2, "sides": {"first": {...}, "second":
//   {...}}} binder->StartApplyJsonWithFade(states);        // [{"state": 1}, {"state": 3}, ...]
//
// An item is a child of its group container named by its cell number ("1" to "12"), optionally with an
// Image (its state colour) and with a marker child (an Image whose sprite shows the state). State k (1 to 3)
// goes with kind name k (core/CoreTexts.h) and a marker sprite. Messages are read tolerantly: a member of the
// wrong kind counts as absent. Missing scene pieces, bad numbers and empty lists give one warning and change
// nothing further. Main thread only.
#include <string_view>
#include <vector>

#include "engine/json/JsonFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"

namespace mossgrove {

class UiJsonBinder : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    static constexpr int kGroups = 4;
    static constexpr int kItemsPerGroup = 3;

    // The first descendant named exactly `name`, depth first, pre-order; never `parent` itself.
    static engine::Transform* FindChildByName(engine::Transform* parent, std::string_view name);
    static std::vector<engine::Transform*> GetChildren(engine::Transform* parent);
    // The state name (a kind name) of state 1 to 3; the fourth, "other" name for anything else.
    static std::string_view StateName(int state);

    // Every item of every assigned group back to white.
    void ResetAllGroups();
    static void ResetGroupColours(engine::Transform* container);
    // Hides the marker of every item of the four groups.
    void ShowListedChildren();
    // Puts the default sprite on the header image.
    void SetCaption();
    // Marks the item named `itemName`; with one of the three state names its marker shows that state's
    // sprite, with any other (or none) the marker is shown as it is.
    void SetItemState(std::string_view itemName, std::string_view stateName);
    // Marks cell 1-12 with state 1-3 and hides every other marker.
    void ShowEntry(int cell, int state);
    // Colours group g's first two items by the first side's state name and its third item by the second
    // side's, then marks one cell of the group by the sides' counts (the first side wins).
    void ApplyItemsFromJson(const engine::Json& message);
    // Reveals group 4's items from the array's states (0.5 s in all). A new reveal cuts a running one short.
    void StartApplyJson(const engine::Json& states);
    // Shows the reveal header, then reveals all twelve items from the array's states (2 s in all).
    void StartApplyJsonWithFade(const engine::Json& states);

    engine::Routine ApplyRoutine(engine::Json states);
    engine::Routine FadeApplyRoutine(engine::Json states);

    // The cell that ApplyItemsFromJson marks for group g and the sides' counts, or 0 for none.
    static int CellForCounts(int group, int firstCount, int secondCount);

    // Scene references.
    std::vector<engine::Ref<engine::Transform>> groupContainers;  // group g at g - 1 (four)
    engine::Ref<engine::Transform> root;                          // ancestor of all items
    engine::Ref<engine::Transform> header;                        // holds the header image child

private:
    engine::Transform* Container(int group) const;
    void SetHeaderSprite(std::string_view path);
    engine::Routine RevealRoutine(std::vector<engine::Ref<engine::Transform>> items, engine::Json states,
                                  float totalSeconds);
};

}  // namespace mossgrove
