#pragma once
// The asset registry has two jobs.
//
// 1. A static index of numbered sprite sequences, built from the groups set in the scene: under each key an
//    ordered list of (number, sprite). It answers the sprite of number n under a key, and the sprites of n
//    and n + 1. Every registry that wakes rebuilds it from its own groups, also a later copy that then
//    removes itself, so the index follows the registry of the scene loaded last.
// 2. The registry list of the web service: it requests the entries, builds one row (a RegistryItemView) per
//    entry under each row container, keeps the rows sorted (claimable first, then by title), shows a badge
//    while a reward can be claimed, and claims one entry's reward by id: the entry's rows are set up again
//    and re-ordered, a reward effect and a reward popup with the entry's sprite are shown, and the collection
//    grid is reloaded.
//
//   AssetRegistry::FindSprite("trophies", 3);
//   registry->RequestAll();
//   AssetRegistry::Instance()->RequestById(id, onClaimed, onRefused);
//
// The first registry survives scene loads; later copies remove their object on wake. Texts are in
// core/CoreTexts.h. Main thread only.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/ApiReplyRecords.h"
#include "engine/media/Sprite.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/serial/FieldCodec.h"

namespace mossgrove {

class CuePopup;
class ExpandableTab;

struct SequenceItem {
    int number = 0;
    engine::Ref<engine::Sprite> sprite;
};

struct SequenceGroup {
    std::string key;
    std::vector<SequenceItem> items;  // in scene order
};

class AssetRegistry : public engine::MonoBehaviour {
public:
    using TextCallback = std::function<void(const std::string& text)>;
    using SequenceMap = std::map<std::string, std::vector<SequenceItem>, std::less<>>;

    static constexpr float kPopupSeconds = 0.7f;
    // The collection load a claim starts.
    static constexpr int kCollectionRequest = 1;

    static void Reflect(engine::TypeBuilder& type);
    static AssetRegistry* Instance();
    static AssetRegistry* GetInstance() { return Instance(); }

    // ---- The sprite index ----

    // Replaces the index: each group's items under its key; a later group replaces an earlier one's key.
    static void BuildIndex(const std::vector<SequenceGroup>& groups);
    // Back to no index (as before the first wake).
    static void ClearIndex();
    // The sprite of the first item numbered `number` under `key`; null without an index, key or item.
    static engine::Sprite* FindSprite(std::string_view key, int number);
    // The sprites of `number` and `number` + 1 under `key` (each null when absent).
    static void FindEntryAndNext(std::string_view key, int number, engine::Sprite*& current,
                                 engine::Sprite*& next);

    // ---- Entries ----

    // Claimable: status 1 and not claimed.
    static bool StatusOnePredicate(const RegistryEntry& entry);
    // The item that follows `number` in its sequence (numbered number + 1; none follows the largest int).
    static bool NextNumberPredicate(const SequenceItem& item, int number);
    // Rank (claimable 0, in progress 1, the rest 2), then title, byte-wise.
    static bool CompareEntries(const RegistryEntry& a, const RegistryEntry& b);
    static void SortRecords(std::vector<RegistryEntry>& entries);

    // Shows the busy marker and requests the list (a newer request replaces a running one). A successful
    // reply replaces `records` and rebuilds the rows; a refused one or a failure logs one error and leaves
    // rows and records as they were.
    void RequestAll();
    // Sorts the list in place and rebuilds every row under every container from it; shows or hides the badge.
    void RebuildRows(std::vector<RegistryEntry>& list);
    // Claims the reward of entry `id`. Accepted: the entry replaces its record, its rows are set up again,
    // the effect and the reward popup show, the grid reloads, records are re-sorted and the rows re-ordered,
    // then onSuccess(message). Refused: onError(message); no entry, or a failed request: onError(fixed text).
    void RequestById(int id, TextCallback onSuccess, TextCallback onError);
    // Gives every row of entry i of `records` sibling index i in its container.
    void ApplySiblingOrder();
    void RefreshBadge();

    // The rows of an entry id, one per container, in container order; null when it has none.
    const std::vector<engine::Ref<engine::GameObject>>* RowsOf(int id) const;

    // ---- Scene references and state ----

    std::vector<engine::Ref<engine::Transform>> rowContainers;
    engine::Ref<engine::GameObject> rowPrefab;  // carries a RegistryItemView
    std::vector<SequenceGroup> sequenceGroups;
    engine::Ref<engine::GameObject> busyMarker;
    engine::Ref<engine::GameObject> claimBadge;
    engine::Ref<CuePopup> rewardEffect;
    engine::Ref<engine::Transform> rewardContainer;
    engine::Ref<engine::GameObject> rewardPrefab;  // carries a RewardLabelView
    engine::Ref<engine::Object> linkedObject;      // set in the scene; nothing reads it
    std::vector<engine::Ref<ExpandableTab>> tabSiblings;
    // Every row built for an entry id, one per container (an id listed twice has the rows of both).
    std::map<int, std::vector<engine::Ref<engine::GameObject>>> rowsById;
    std::vector<RegistryEntry> records;

    // The sprite index; none until the first wake.
    static inline std::optional<SequenceMap> SequenceIndex;

protected:
    void Awake() override;

private:
    void OnAllFetched(const RegistryListReply& reply);
    void OnAllFailed();
    void OnListResponse(int id, const RegistryEntryReply& reply, const TextCallback& onSuccess,
                        const TextCallback& onError);
    static void OnRequestError(const TextCallback& onError);
    void ShowRewardPopup(const RegistryEntry& entry);

    engine::Coroutine listRequest_;
};

}  // namespace mossgrove

// Scene files write an item as {"number": n, "sprite": {"asset": ...}} and a group as
// {"key": text, "items": [...]}.
namespace engine {
template <>
struct FieldCodec<mossgrove::SequenceItem> {
    static Json Save(const mossgrove::SequenceItem& value, SerialWriter& writer);
    static void Load(mossgrove::SequenceItem& value, const Json& in, SerialReader& reader);
    static void Copy(const mossgrove::SequenceItem& from, mossgrove::SequenceItem& to, const CloneMap& map);
};
template <>
struct FieldCodec<mossgrove::SequenceGroup> {
    static Json Save(const mossgrove::SequenceGroup& value, SerialWriter& writer);
    static void Load(mossgrove::SequenceGroup& value, const Json& in, SerialReader& reader);
    static void Copy(const mossgrove::SequenceGroup& from, mossgrove::SequenceGroup& to, const CloneMap& map);
};
}  // namespace engine
