#pragma once
// The action board of the match scene: one entry per reward kind (match/BoardKinds.h), each either
// available (its claim button shown) or waiting (a one-second countdown of days and time with a filling
// progress image), as the web service reports it; and the sale of bundles of a kind for the balance.
//
//   board->OpenSlot4();            // opens the board on slot 4, or plays the slot's intro while it is locked
//   board->PlayReward(0, done);    // the tab strip: request and show the state of kind 0
//   board->ShowEntry(kind, 10, [=] { board->BuyBundle(kind, 10); });   // a bundle button
//
// Rules:
//   - every entry-state request ends the waiting indicator: a failure, an unsuccessful reply, a request
//     that ends unanswered and a board without its web client all show the entry waiting for seven days;
//   - a waiting entry owns at most one countdown, stopped before any new state, and the countdown applies
//     the available state itself when it reaches zero;
//   - a claim on an entry's claim button, however it ends, is followed by a fresh request of the entry's
//     state, so the entry shows what the service now holds (the button back, or the next countdown);
//   - a bundle changes nothing before the service answers; its price check is the client's own and the
//     service decides: a reply that carries the new balance is shown as it stands, else the reply's cost
//     is taken off. One purchase at a time; a failure changes nothing.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/media/Sprite.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"

namespace mossgrove {

class LowBalancePanel;

class ApiService;
class ExpandableTab;
class LoadingOverlay;
class OnlineGameController;
class TimedRevealWidget;

// One kind's entry on the board; every part but the root is optional.
struct RewardEntryView {
    engine::Ref<engine::GameObject> kindObject;  // its name is the kind name (compared in lower case)
    engine::Ref<TimedRevealWidget> revealWidget;
    engine::Ref<engine::GameObject> claimButton;  // carries a Button
    engine::Ref<engine::GameObject> waitingObject;
    engine::Ref<engine::TextMeshProUGUI> dayText;
    engine::Ref<engine::TextMeshProUGUI> timeText;
    engine::Ref<engine::TextMeshProUGUI> countText;
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::TextMeshProUGUI> statusText;
    engine::Coroutine countdown;  // the running countdown, set by the board
};

struct EntryStateReply {
    bool success = false;
    std::string message;
    bool available = false;
    int totalSeconds = 0;
    int remainingSeconds = 0;
    int slotNumber = 0;
    int count = 0;
};
TERN_RECORD(EntryStateReply, success, message, available, totalSeconds, remainingSeconds, slotNumber, count);

struct BundleRequest {
    std::string kind;
    int count = 0;
};
TERN_RECORD(BundleRequest, kind, count);

struct BundleReply {
    bool success = false;
    std::string message;
    std::string kind;
    int cost = 0;
    int count = 0;
    std::optional<int> balance;  // the service's new balance, when it sends one
};
TERN_RECORD(BundleReply, success, message, kind, cost, count, balance);

class ActionBoardView : public engine::MonoBehaviour {
public:
    static constexpr int kSevenDays = 604800;
    static constexpr float kPopSeconds = 0.7f;

    static void Reflect(engine::TypeBuilder& type);
    // The board that woke first in this scene, or null; it does not survive scene loads.
    static ActionBoardView* Instance();

    // ---- Entries (ActionBoardViewEntries.cpp) ----

    void OpenBoard();
    void CloseBoard();
    // Opens the board on the slot and clicks its slot button; while the slot is locked, plays its intro.
    void OpenSlot1();
    void OpenSlot2();
    void OpenSlot3();
    void OpenSlot4();
    void OpenSlot5();
    void OpenSlot6();
    void OpenSlot7();
    void OpenSlot9();
    void OpenSlot10();
    // Shows the entry of kind `index` and requests its state (true), or plays the locked slot's intro and
    // closes the board (true); an index without entry, slot or intro is one error and false. onComplete
    // runs exactly once.
    void PlayReward(int index, const std::function<void(bool)>& onComplete);
    void RefreshEntry(RewardEntryView& entry, bool available, int remaining, int total, int count);
    void SetKindStatusText(std::string_view kind, bool available, engine::TextMeshProUGUI* text);
    static std::string KindForIndex(int index);

    engine::Routine EntryRefreshRoutine(int index);
    engine::Routine RequestEntryStateRoutine(std::string kind, std::function<void(const EntryStateReply&)> onSuccess,
                                             std::function<void(const std::string&)> onError);
    engine::Routine CountdownRoutine(int index, int remaining, int total);

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> waitingIndicator;
    std::vector<RewardEntryView> entries;  // one per kind, at the kind's index
    engine::Ref<LoadingOverlay> loadingOverlay;
    engine::Ref<engine::Button> slotButton4;
    engine::Ref<engine::Button> slotButton6;
    engine::Ref<engine::Button> slotButton2;
    engine::Ref<engine::Button> slotButton3;
    engine::Ref<engine::Button> slotButton1;
    engine::Ref<engine::Button> slotButton7;
    engine::Ref<engine::Button> slotButton5;
    engine::Ref<engine::Button> slotButton9;
    engine::Ref<engine::Button> slotButton10;
    engine::Ref<OnlineGameController> controller;
    engine::Ref<ApiService> api;

    // ---- Bundles (ActionBoardViewBundles.cpp) ----

    // The confirmation of `count` of `kind`; its confirm button calls onConfirm.
    void ShowEntry(std::string_view kind, int count, std::function<void()> onConfirm);
    // Checks the price against the balance and sends the purchase; too low: one toast and the low-balance
    // popup, nothing sent. Ignored while a purchase is under way.
    void BuyBundle(std::string_view kind, int count);
    void OnBundleBought(const BundleReply& reply);
    void OnBundleFailed(const std::string& error);
    // The price the client expects: its kind's row, a count other than 10 and 100 at the count-1 price.
    static int BundlePrice(std::string_view kind, int count);
    engine::Transform* OriginForCount(int count) const;
    engine::Routine SpawnIconsRoutine(std::string kind, engine::Transform* origin, engine::Sprite* sprite,
                                      engine::Transform* target, int count);
    void StartSpawnIcons(std::string kind, engine::Transform* origin, engine::Sprite* sprite,
                         engine::Transform* target, int count);
    bool IsPurchasing() const { return purchasing_; }

    engine::Ref<engine::GameObject> confirmPanel;
    engine::Ref<engine::TextMeshProUGUI> confirmText;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::GameObject> iconPrefab;  // carries an Image
    std::vector<engine::Ref<engine::Sprite>> kindSprites;  // by kind index
    engine::Ref<engine::Sprite> fallbackSprite;
    engine::Ref<engine::Transform> originSingle;
    engine::Ref<engine::Transform> originTen;
    engine::Ref<engine::Transform> originHundred;
    engine::Ref<engine::Transform> flyTarget;
    std::vector<engine::Ref<engine::TextMeshProUGUI>> kindLabels;  // by kind index
    engine::Ref<engine::TextMeshProUGUI> balanceLabel;
    float punchScale = 1.3f;
    float punchDuration = 0.3f;
    engine::Ref<engine::GameObject> iconParent;
    // The low-balance popup, opened with a scale-in; the item shop's popup completes it.
    engine::Ref<LowBalancePanel> lowBalancePanel;

    // ---- Tab strip ----

    std::vector<engine::Ref<ExpandableTab>> tabs;  // the action-board tab group

protected:
    void Awake() override;

private:
    void OpenSlot(int number, const engine::Ref<engine::Button>& button, int introItem);
    void WatchClaims();
    engine::Routine ClaimWatchRoutine(int index);
    void Punch(engine::TextMeshProUGUI* label);
    void OpenLowBalance();
    void ArriveIcon(engine::GameObject* icon, const std::string& kind);

    bool purchasing_ = false;
};

}  // namespace mossgrove

namespace engine {
template <>
struct FieldCodec<mossgrove::RewardEntryView> {
    static Json Save(const mossgrove::RewardEntryView& value, SerialWriter& writer);
    static void Load(mossgrove::RewardEntryView& value, const Json& in, SerialReader& reader);
    static void Copy(const mossgrove::RewardEntryView& from, mossgrove::RewardEntryView& to, const CloneMap& map);
};
}  // namespace engine
