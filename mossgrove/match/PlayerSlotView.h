#pragma once
// The players board: one row (RecordDetailsPanel) per player of the match, keyed by its slot id, which is
// the player's seat number. The online controller's event handlers apply records and score changes, switch
// marks, show messages, fade rows and move them to their places when the ranking changes.
//
//   board->ShowScoreChange(2, 5, true);        // cue 8, "+5" over seat 2's row
//   board->AnimateRanking(ranked, true);       // record k goes to place k of the layout, all rows at once
//
// Rules:
//   - rowsById is built on wake from rows (a later row with the same id wins); rows added later are not found.
//   - lastPlaces lives for the room: set by every ranking, cleared by ClearEntries. The local player's row
//     (its id is the local seat) plays a sound when it climbs to the top or drops, never on the first ranking.
//   - Missing rows, children, components and places are logged and the step is skipped; nothing throws.
//   - Main thread only.
#include <map>
#include <string>
#include <vector>

#include "core/SessionRecord.h"
#include "core/SoundId.h"
#include "engine/json/JsonRecord.h"
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "match/RecordDetailsPanel.h"

namespace mossgrove {

class AudioManager;
class LayoutSnapshot;
class RemoteImageCache;

// The marks a row shows; each member's name is also the name of its child under the row's marks.
enum class SlotMark { Answered = 0, Correct = 1, Wrong = 2 };
std::string_view SlotMarkName(SlotMark mark);

// A player of the match as the server lists it.
struct PlayerRecord {
    std::string tag;  // logged only
    std::string name;
    std::string pictureName;
    int id = 0;
    int score = 0;
};
TERN_RECORD(PlayerRecord, tag, name, pictureName, id, score);

// A player in ranking order.
struct RankedRecord {
    int id = 0;
    std::string pictureName;
};
TERN_RECORD(RankedRecord, id, pictureName);

class PlayerSlotView : public engine::MonoBehaviour {
public:
    static constexpr SoundId kScoreCue = 8;
    static constexpr SoundId kTopCue = 35;
    static constexpr SoundId kThirdPlaceCue = 34;
    static constexpr SoundId kDropCue = 36;

    static void Reflect(engine::TypeBuilder& type);

    void ShowScoreChange(int id, int delta, bool animate);
    void SetSlotValue(int id, SlotMark mark);
    // The mark by its number, as the server's events give it; a number that names no mark is one warning.
    void SetSlotValue(int id, int mark) { SetSlotValue(id, static_cast<SlotMark>(mark)); }
    void HideAllMarks();
    void ShowMessage(int id, const std::string& text);
    void ApplyRecords(const std::vector<PlayerRecord>& records);
    // The room's seat entries from the server's session record, kept for the room's views.
    void ApplyRecords(const std::vector<SessionEntry>& list) { records = list; }
    void SetSlotOn(int id);
    void SetSlotOff(int id);
    void SetAllSlotsOn();
    void SetAllSlotsOff();
    // Fades the row object's fade part in or out over fadeDuration; it stays active when faded out.
    void FadeSlot(engine::GameObject* row, bool shown);
    void AnimateRanking(const std::vector<RankedRecord>& ranked, bool animate);
    void ClearEntries() { lastPlaces.clear(); }
    // Every row's score becomes 0.
    void ResetSlotCounters();
    // Every row shows the image cache's default picture.
    void RefreshSlotSprites();
    // Every row hides its extras.
    void RefreshSlotRows();
    void LoadPictures(const std::vector<RankedRecord>& ranked);

    // The row keyed by `id`, or null.
    RecordDetailsPanel* FindRow(int id) const;

    std::vector<engine::Ref<RecordDetailsPanel>> rows;
    std::map<int, engine::Ref<RecordDetailsPanel>> rowsById;
    engine::Ref<AudioManager> audio;
    engine::Ref<LayoutSnapshot> layout;
    engine::Ref<RemoteImageCache> imageCache;
    std::map<int, int> lastPlaces;
    float fadeDuration = 0.4f;
    std::vector<SessionEntry> records;  // the last seat entries ApplyRecords was given

protected:
    void Awake() override;

private:
    // The first row of `rows` whose slotId is `id` (the records' own lookup).
    RecordDetailsPanel* FirstRowWithSlot(int id) const;
    void PlayPlaceCue(int id, int place) const;
};

}  // namespace mossgrove
