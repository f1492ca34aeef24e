#pragma once
// The players board as the round and board sequences and the router's presenters drive it with result
// entries: a score panel per seat, the standings order and the entries' pictures. It sits beside the
// board's PlayerSlotView and hands each call on to it in the board's own records.
//
//   presenter->ShowPanel(2, 1000, true);          // "+1000" over seat 2's row, with its cue
//   presenter->AnimateItems(byPoints, 1, 0);      // rows move to the standings order
//
// Without its slot view each call is one warning. Main thread only.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "online/ResultPlayerEntry.h"

namespace mossgrove {

class PlayerSlotView;

class FeedbackPresenter : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // The seat's score change over its row; `sound` plays the score cue.
    void ShowPanel(int seat, int value, bool sound);
    // The rows take the entries' order, place k for entry k; `animate` 1 moves them, anything else places
    // them at once. `delay` is kept for the sender's sake and not read.
    void AnimateItems(const std::vector<ResultPlayerEntry>& entries, int animate, int delay);
    // Each entry's picture on the row of its seat.
    void ShowItems(const std::vector<ResultPlayerEntry>& entries);

    engine::Ref<PlayerSlotView> slots;

protected:
    void Awake() override;

private:
    PlayerSlotView* Slots() const;
};

}  // namespace mossgrove
