#pragma once
// The ranking panel: for a chosen category it fetches three ranked lists once, keeps them for the life of
// the component, and shows them side by side as pooled rows, at most 15 new rows per frame. It also opens
// and closes the ranking panel and a second panel, moves the chosen tab of its tab strip, emits one fixed
// socket event and fills the sign-in summary slots. One per scene: the first copy to wake stays.
//
//   spawner->RequestCategory(ui_texts::kRankingCategoryKeys[0]);   // cached after the first reply
//
// Late replies: only the reply for the category on show is built. A reply for a category the player has
// left is kept in the cache but not shown (one log line); a new build stops the one that runs, and rows are
// cleared into their pools before a build, so the containers only ever hold rows of one reply.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "api/RankedListsReply.h"
#include "api/SignInSummaryRecords.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/serial/FieldCodec.h"

namespace engine {
class Button;
class Image;
class TextMeshProUGUI;
class Transform;
}  // namespace engine

namespace mossgrove {

class ExpandableTab;
class LoadingOverlay;
class RemoteImageView;

// Slots of one picture entry of the sign-in summary; missing elements are skipped.
struct PictureSlotGroup {
    std::vector<engine::Ref<engine::TextMeshProUGUI>> nameTexts;
    std::vector<engine::Ref<engine::TextMeshProUGUI>> valueTexts;
    std::vector<engine::Ref<RemoteImageView>> pictureViews;
};
// Slots of one keyed counter of the sign-in summary.
struct KeySlotGroup {
    std::vector<engine::Ref<engine::TextMeshProUGUI>> displayTexts;
    std::vector<engine::Ref<engine::TextMeshProUGUI>> valueTexts;
    std::vector<engine::Ref<engine::Image>> images;
};

class ItemSpawner : public engine::MonoBehaviour {
public:
    static constexpr int kListCount = 3;
    static constexpr int kBatchSize = 15;
    static constexpr float kPanelSeconds = 0.7f;

    using Pool = std::vector<engine::Ref<engine::GameObject>>;

    static void Reflect(engine::TypeBuilder& type);
    static ItemSpawner* Instance();
    static void SetInstance(ItemSpawner* spawner);

    // ---- Ranked lists ----

    // Stops the running build and shows `key`'s lists: from the cache, or (showing the loading marker)
    // through the ranking request. Requests are never cancelled; late replies are handled as above.
    void RequestCategory(std::string_view key);
    // The three category keys, for scene listeners.
    void RequestFirstCategory();
    void RequestSecondCategory();
    void RequestThirdCategory();
    // The cached reply of one of the three category keys; null for another key or before its reply.
    const RankedListsReply* GetCachedReply(std::string_view key) const;
    const std::string& currentCategoryKey() const { return currentCategoryKey_; }
    bool IsBuilding() const { return buildCoroutine_.IsRunning(); }

    // Deactivates and detaches every child of the container, last first, keeping each once in the pool.
    static void ClearContainer(engine::Transform* container, Pool& pool);
    // The first pooled row placed under parent at local (0, 0, 0), scale one and active; a new copy of the
    // prefab when the pool is empty.
    static engine::GameObject* SpawnRow(Pool& pool, engine::GameObject* prefab, engine::Transform* parent);
    // Clears the containers, then spawns and fills the rows of the three lists in turn, ranked by count
    // (highest first; equal counts keep the reply's order), waiting a frame after each 15 rows.
    engine::Routine BuildListsRoutine(std::shared_ptr<const RankedListsReply> reply);

    const Pool& rowPool(int list) const { return rowPools_[static_cast<std::size_t>(list)]; }

    // ---- Panels, tabs and the fixed event ----

    // Opens the ranking panel (0.7 s pop-in, overlay held under this component) and clicks the default tab.
    // Calls the ads manager's interstitial hook when there is an ads manager; opens without one.
    void OpenRankingPanel();
    void CloseRankingPanel();
    void OpenSecondPanel();
    void CloseSecondPanel();
    // Moves every strip tab under normalTabParent tinted normalTabColor, then `tab` under selectedTabParent
    // tinted white.
    void SelectTab(engine::Component* tab);
    // SelectTab with tabGraphics[0], [1] or [2], for scene listeners.
    void SelectFirstTab();
    void SelectSecondTab();
    void SelectThirdTab();
    // Emits the fixed ranking event with an empty payload through the socket manager (a warning and nothing
    // sent without one).
    void EmitFixedEvent();

    // ---- Sign-in summary ----

    // Fills the current-item slots from the player store, then the picture slots and the key slots from the
    // summary's entries; slots beyond the entries keep what they show. A picture slot's button gets one
    // click listener, which opens the player popup for its entry.
    void FillItems(const SummaryRecord& summary);
    // The click of a filled picture slot: opens the player popup for the entry's id (one warning without
    // the popup).
    void OnEntryClicked(int id);
    // Count 0 or less opens the second panel, more closes it.
    void ShowOrHideForRecord(const SignInCountRecord& record);

    // Scene references.
    engine::Ref<engine::GameObject> loadingMarker;
    std::vector<engine::Ref<engine::Transform>> rowContainers;  // one per list
    std::vector<engine::Ref<engine::GameObject>> rowPrefabs;    // one per list
    engine::Ref<engine::Button> defaultTabButton;
    std::vector<engine::Ref<ExpandableTab>> tabButtons;  // the ranking tab group, read by the tabs
    engine::Ref<engine::TextMeshProUGUI> headerLabel;
    engine::Ref<engine::GameObject> rankingPanel;
    engine::Ref<engine::GameObject> secondPanel;
    engine::Ref<LoadingOverlay> busyOverlay;
    std::vector<PictureSlotGroup> pictureSlots;
    std::vector<KeySlotGroup> keySlots;
    std::vector<engine::Ref<engine::Component>> tabGraphics;
    engine::Ref<engine::Transform> selectedTabParent;
    engine::Ref<engine::Transform> normalTabParent;
    engine::Color normalTabColor{0.6f, 0.6f, 0.6f, 1};
    engine::Ref<engine::TextMeshProUGUI> itemKindLabel;
    engine::Ref<engine::TextMeshProUGUI> itemStateLabel;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::TextMeshProUGUI> itemCountLabel;
    std::vector<engine::Ref<engine::Button>> entryButtons;  // one per picture slot

protected:
    void Awake() override;

private:
    void OnReply(const std::string& key, const RankedListsReply& reply);
    void OnFailure(const std::string& key);
    void StartBuild(std::shared_ptr<const RankedListsReply> reply);
    void StopBuild();
    void SelectTabAt(std::size_t index);
    void OpenPanel(const engine::Ref<engine::GameObject>& panel);
    void ClosePanel(const engine::Ref<engine::GameObject>& panel);
    void FillCurrentItem();
    engine::Transform* Container(int list) const;
    engine::GameObject* Prefab(int list) const;

    std::array<std::shared_ptr<const RankedListsReply>, kListCount> cachedReplies_;
    std::array<Pool, kListCount> rowPools_;
    std::string currentCategoryKey_;
    engine::Coroutine buildCoroutine_;
    unsigned buildGeneration_ = 0;
};

}  // namespace mossgrove

// Scene files write a slot group as an object of its three reference lists, e.g.
// {"nameTexts": [...], "valueTexts": [...], "pictureViews": [...]}.
namespace engine {
template <>
struct FieldCodec<mossgrove::PictureSlotGroup> {
    static Json Save(const mossgrove::PictureSlotGroup& value, SerialWriter& writer);
    static void Load(mossgrove::PictureSlotGroup& value, const Json& in, SerialReader& reader);
    static void Copy(const mossgrove::PictureSlotGroup& from, mossgrove::PictureSlotGroup& to,
                     const CloneMap& map);
};
template <>
struct FieldCodec<mossgrove::KeySlotGroup> {
    static Json Save(const mossgrove::KeySlotGroup& value, SerialWriter& writer);
    static void Load(mossgrove::KeySlotGroup& value, const Json& in, SerialReader& reader);
    static void Copy(const mossgrove::KeySlotGroup& from, mossgrove::KeySlotGroup& to, const CloneMap& map);
};
}  // namespace engine
