#pragma once
// The scene-wide UI-effects service: the references to the game screen's shared panels, containers, prefabs
// and labels, the reusable tweens every screen uses (pop-in and pop-out, slides, flights, fades, fills, a
// shake), the toasts and the board effects. Its first copy survives scene loads; later copies remove their
// object on wake.
//
//   panel->transform()->SetLocalScale(Vector3::zero());
//   panel->SetActive(true);
//   UiEffects::AnimateScale(panel->transform(), 0.7f);            // lasts 0.7 x 0.7 s
//   if (auto* effects = UiEffects::Instance()) {
//       effects->ShowToast(message, true, UiEffects::kToastSeconds);  // error panel, five seconds
//       effects->ClosePopup(panel, this);                        // releases this caller's overlay key
//   }
//
// Helpers that take their targets as arguments are static; a missing target writes one warning and does
// nothing (those that return a tween then return an empty handle), except that the two pops and
// MoveRotateFade do nothing without a word. Operations on the held references are members. Main thread only.
//
// The header is split by concern: each section names the .cpp that defines it and holds the scene references
// and state only it uses; what several concerns use is in the first section.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/RankingEntry.h"
#include "engine/json/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "online/ChatMessageRecord.h"

namespace engine {
class Sprite;
class TextMeshProUGUI;
}  // namespace engine

namespace mossgrove {

class LoadingOverlay;
class OnlineGameController;
class PopupPresenter;
class RemoteImageCache;
struct ListingRecord;
struct PlayRecord;

class UiEffects : public engine::MonoBehaviour {
public:
    // Registers the fields of the sections below in declaration order, one block per section.
    static void Reflect(engine::TypeBuilder& type);
    // The live service, or null before the first wake and after it is destroyed.
    static UiEffects* Instance();
    static UiEffects* GetInstance();

    // ---- Shared scene references (UiEffects.cpp) ----
    // What several of the sections below read or fill.

    engine::Ref<engine::GameObject> tierObject1;
    engine::Ref<engine::GameObject> tierObject2;
    engine::Ref<engine::GameObject> tierObject3;
    engine::Ref<engine::Transform> groupContainer;
    engine::Ref<engine::GameObject> entryContainer;
    engine::Ref<engine::Transform> listContainerB;
    engine::Ref<OnlineGameController> onlineController;
    engine::Ref<engine::GameObject> rowContainer;
    engine::Ref<RemoteImageCache> imageCache;
    engine::Ref<engine::Object> sceneReference;  // set in the scene, read by nothing here
    engine::Ref<engine::GameObject> cardContainer;
    // (entry number, kind number) to the object placed there.
    std::map<std::pair<int, int>, engine::Ref<engine::GameObject>> placedItems;
    // (order, kind number) to an item not placed yet.
    std::map<std::pair<int, int>, engine::Ref<engine::GameObject>> pendingItems;
    std::map<int, engine::Ref<engine::GameObject>> spawnedPieces;
    std::map<int, int> idTiers;  // entry number to its tier (1 to 3)
    // The answer token the response panel created last for each seat (1 to 3), and the last one of all.
    std::map<int, engine::Ref<engine::GameObject>> answerTokensBySeat;
    engine::Ref<engine::GameObject> lastAnswerToken;
    // Player id to the object of that player's slot, which targeted helpers are aimed at.
    std::map<int, engine::Ref<engine::GameObject>> playerSlotsById;
    std::map<int, int> idTiersB;

    // The tier object of tier (or kind number) 1 to 3; null otherwise.
    engine::GameObject* TierObject(int tier) const;

private:
    // Plays a sound cue through the sound manager; one warning when there is none.
    static void PlayCue(int cue);

public:
    // ---- Pop-in and pop-out (UiEffectsPops.cpp) ----
    // One pop at a time per target: a new pop-in or pop-out (or PopAtPosition) kills the target's earlier
    // pop without its callback, so an open and a close never fight. Other tweens of the target keep running.

    // Scale 0, then 1.2 x S (0.3 d, OutBack), 0.9 x S (0.2 d, InOutQuad), S (0.2 d, OutQuad): 0.7 x duration
    // in all. S is targetScale.
    static void AnimateScale(engine::Transform* target, float duration,
                             engine::Vector3 targetScale = engine::Vector3::one());
    // 1.1 x the current scale (0.2 d, OutQuad), then zero (0.3 d, InBack): 0.5 x duration in all, then
    // onComplete. A target already at scale zero stays there and still completes on time, so a popup closed
    // in the frame it opened still closes.
    static void AnimateScaleOut(engine::Transform* target, float duration, std::function<void()> onComplete);
    // Releases the loading overlay under `requester` (the key the caller showed it with; this service when
    // none is given), then pops the panel out over 0.7 and deactivates it.
    void ClosePopup(engine::GameObject* panel, const engine::Object* requester = nullptr);
    // Pops out the direct child of cardContainer with exactly this name over 1.0, then destroys it.
    void ClosePanelWithScaleOut(std::string_view childName);
    // Puts the item at `at`'s world position at scale zero, activates it and scales it to one over 0.5 s.
    static void PopAtPosition(engine::GameObject* item, engine::Transform* at);

    engine::Ref<LoadingOverlay> loadingOverlay;

    // ---- Moves and flights (UiEffectsMoves.cpp) ----

    // Joined: move by offset, rotate to `rotation` (beyond 360), fade a CanvasGroup on the target to alpha;
    // all over duration, OutQuad.
    static void MoveRotateFade(engine::GameObject* target, engine::Vector3 offset, float alpha,
                               engine::Vector3 rotation, float duration, std::function<void()> onComplete);
    // Eleven 0.05 s local moves around the current local position and back to it, linear.
    static engine::Sequence BuildShakeSequence(engine::Transform* target);
    static engine::Tweener MoveAnchoredTo(engine::RectTransform* target, engine::Vector2 position,
                                          float duration);  // OutCubic
    static engine::Tweener MoveAnchoredPosition(engine::RectTransform* target, engine::Vector2 position);
    static void MatchAnchoredPosition(engine::RectTransform* item, engine::RectTransform* target,
                                      float duration);
    // Activates the panel and moves its anchored y to 1000 over 0.5 s, keeping x.
    static engine::Tweener SlideInFromOffset(engine::GameObject* panel);
    // The same to anchored y 0.
    static engine::Tweener SlideToBaseline(engine::GameObject* panel);
    static engine::Tweener MoveTo(engine::Transform* item, engine::Transform* target, float duration);
    // Kills the item's tweens, moves it to `point` and back, each over duration, linear.
    static engine::Sequence MoveSequenceLinear(engine::Transform* item, engine::Vector3 point,
                                               float duration);
    // Kills the item's tweens; animate: move to the target (OutCubic) and scale (OutBack) over duration;
    // otherwise both at once.
    static void FlyTo(engine::Transform* item, engine::Transform* target, engine::Vector3 scale,
                      float duration, bool animate);
    // Kills the item's tweens, moves to the target (OutQuart) and scales (OutBack), then onComplete.
    static void FlyToAndScale(engine::Transform* item, engine::Transform* target, engine::Vector3 scale,
                              float duration, std::function<void()> onComplete);
    // Kills the item's tweens, jumps once to anchor + offset while scaling to one; ends exactly there.
    static engine::Sequence MoveAndPopSequence(engine::Transform* item, engine::Transform* anchor,
                                               float jumpPower, float duration, engine::Vector3 offset,
                                               std::function<void()> onComplete);
    static void CopyPosition(engine::Transform* from, engine::Transform* to);

    // ---- Fills (UiEffectsFills.cpp) ----

    // A filled Image on the target: shown in `color` and filled to one (over duration when animate, OutQuad);
    // playSound plays cue 4.
    static void FillImageWithColor(engine::GameObject* target, engine::Color color, float duration,
                                   bool playSound, bool animate);
    // Fill and alpha of the target's filled Image to zero over duration (InQuad), then onComplete.
    static void DrainFill(engine::GameObject* target, float duration, std::function<void()> onComplete);

    // ---- Toasts (UiEffectsToasts.cpp) ----

    // How long every toast of the game stays up.
    static constexpr float kToastSeconds = 5;
    // Shows text in the error or the information panel (the other one is hidden) for `seconds` of scaled
    // time, so a paused game keeps its toast. A new toast restarts the time. The text is shown as written:
    // markup in it is not interpreted.
    void ShowToast(std::string_view text, bool isError, float seconds);
    // The hide routine ShowToast starts (not started here).
    engine::Routine CreateToastHideRoutine(float seconds);

    engine::Ref<engine::GameObject> errorPanel;
    engine::Ref<engine::GameObject> infoPanel;
    engine::Ref<engine::TextMeshProUGUI> errorText;
    engine::Ref<engine::TextMeshProUGUI> infoText;
    engine::Coroutine toastHideRoutine;  // the running hide routine; empty when no toast is shown

private:
    static engine::Routine HideToastAfter(engine::Ref<UiEffects> owner, float seconds);

public:
    // ---- Spawned cards, item popups and effects (UiEffectsCards.cpp) ----
    // Cards are named by their room id and found again only as exact direct children of cardContainer.

    // Adds a card for the room under cardContainer (a card of the same id is replaced), holds the record in
    // the online controller's listing, loads the host's and the first two members' pictures and pops the
    // card in over 1.0. Clicking it picks the room, closes the card and shows the room panel. A record
    // without an id, or one the controller cannot hold, shows no card.
    void SpawnImageCard(const ListingRecord& record);
    // Builds an item popup for the seat (1 to 3) under popupParent at the anchor, scaled to targetScale
    // ((1.2, 1.2, 1) when none), its picture the detail sprite of (value, seat) and its badge in the kind's
    // colour, and returns the fade-in of its picture (0.5 s, OutQuad). It is held as placed under
    // (entryNumber, seat), else by kind under seat, else as pending under (order, seat). When anything it
    // needs is missing it writes one error, leaves nothing behind and returns an empty handle.
    engine::Sequence SpawnPopupWithButtons(int order, int seat, engine::Transform* anchor, int value,
                                           std::optional<engine::Vector3> targetScale, bool overrideSorting,
                                           bool byKind, bool placed, int entryNumber);
    // A routine (not started) that puts a copy of the prefab at the anchor, hands it to onSpawned, plays its
    // sprite sequence once and ends when that play ends; the copy then destroys itself. A copy without a
    // sprite sequence player is destroyed at once after one error.
    static engine::Routine CreateEffectRoutine(engine::Transform* anchor, engine::GameObject* prefab,
                                               std::function<void(engine::GameObject*)> onSpawned);
    // Puts a copy of the prefab at the anchor and plays it once; onFinished runs when it ends, then the copy
    // is destroyed. False (with one error, and no copy left) when the prefab has no sprite sequence player.
    static bool PlayEffectAt(engine::Transform* anchor, engine::GameObject* prefab,
                             std::function<void()> onFinished);

    engine::Ref<engine::Transform> popupParent;
    engine::Ref<engine::GameObject> popupPrefab;
    engine::Ref<engine::GameObject> cardTemplate;
    std::map<int, engine::Ref<engine::GameObject>> spawnedPiecesB;

    // ---- Reveal sequence (UiEffectsReveal.cpp) ----

    // The timed reveal of one play on the board (not started; run it on this service and wait for it). The
    // payload names a flag, the play kind and three plays; one that lacks them, or cannot be read, ends the
    // sequence with one log line before anything changes. Otherwise it clears the last presentation (and
    // the last reveal card), shows one new card under revealParent for the play, mirrors it on a tier object
    // or a placed item, shakes the parent and plays the centre and anchor effects. A card that cannot be
    // dressed is removed at once.
    engine::Routine CreateRevealSequenceRoutine(engine::Json play);

    engine::Ref<engine::GameObject> centerEffectPrefab;
    engine::Ref<engine::GameObject> anchorEffectPrefab;
    engine::Ref<engine::GameObject> effectAnchor1;
    engine::Ref<engine::GameObject> effectAnchor2;
    engine::Ref<engine::GameObject> effectAnchor3;
    engine::Ref<engine::GameObject> revealTemplate;
    engine::Ref<engine::GameObject> revealParent;
    engine::Ref<engine::GameObject> revealHideOnStart;
    engine::Ref<engine::GameObject> revealInstance;

    // ---- Play result rows (UiEffectsRows.cpp) ----

    // Replaces the rows of rowContainer with one row from rowPrefab that shows `second`, the play, against
    // `first`: its marks when second's optional seat is first's other seat, then by play kind the seat
    // picture and level parts (kind 1), the picture of the seat neither names (kind 2) or the detail
    // picture (kind 3). A row part the kind needs that is missing, or seats that leave no third seat, write
    // one error and the row keeps what it shows.
    void BuildRowsFromJson(const PlayRecord& first, const PlayRecord& second, std::string_view playKind);

    engine::Ref<engine::GameObject> rowPrefab;

    // ---- Board, entries and tier objects (UiEffectsBoard.cpp) ----
    // Entries are the theme catalog's numbered cells; the slot of entry n is child n - 1 of entryContainer;
    // tier t (or kind name t) selects tierObject t. Child names are in ui/UiTexts.h.

    // Hides the entry's slot and fills its highlight child in the kind's secondary colour.
    void HighlightEntry(int entryNumber, std::string_view colourName, float duration, bool playSound,
                        bool animate);
    // Deals the entry's tier card to `progress` along its tier's track (the final anchor from 1 on), then
    // flips it, keeping a mirrored card mirrored.
    void SlideEntryIn(int entryNumber, float progress);
    // Moves the kind's earliest pending item (or the one placed on the entry) onto the entry, highlights it
    // and shows the count on the item's badge; the item is then held as placed on the entry.
    void PlaySequencedReveal(int kindNumber, int entryNumber, std::string_view colourName, int count,
                             bool animate);
    // Flies detailCard to the target at scale 1.2 and fills its texts (the number or a placeholder).
    void MoveToAndScale(engine::Transform* target, std::optional<std::int64_t> number, float value,
                        std::string_view label);
    // Moves the kind's tier object to the source's anchored position, shows its count parts and fades its
    // badge in.
    void SlideAndFadeChild(std::string_view kindName, engine::RectTransform* source, int count, bool flag);
    void ClearTrackedMarkers();
    void HideChildMarkers();
    void HideEntryChildren();
    void HideChildrenOfSecondList();
    // Hides the group child of every child of groupContainer, then brightens the entry label.
    void SetChildGroupsVisible();
    void DimEntryLabel();
    void BrightenEntryLabel();
    void DestroySpawnedPieces();

    engine::Ref<engine::GameObject> detailCard;
    engine::Ref<PopupPresenter> popupPresenter;

private:
    engine::RectTransform* SlotOfEntry(int entryNumber) const;
    void SetEntryLabelColour(engine::Color colour);

public:
    // ---- Board pieces (UiEffectsBoardPieces.cpp) ----

    // Creates the seat's (1-3) piece from its prefab at the anchor under boardParent, destroying the seat's
    // earlier piece, pops it in to (1.2, 1.2, 1) over 0.7 and fills its texts (no number: empty).
    void SpawnAtPositionWithScaleIn(int seat, engine::Transform* anchor, std::optional<std::int64_t> number,
                                    float value, std::string_view label);
    // Moves the pieces named by the payload's first, second and third entries (kinds 1, 2, 3; each {"id": n})
    // to the catalog's position for (id, kind) over 0.6 s, restyles them and plays the local player's cue.
    // A piece moved with kind 1 pulses from 0.5 s after it lands until it is moved again or destroyed.
    void AnimateBoardFromJson(const engine::Json& data);

    engine::Ref<engine::Transform> boardParent;

    // ---- Marker animation, reward flights, chat rows and speech bubbles (UiEffectsMessages.cpp) ----
    // Routine factories return the routine unstarted; start it on a behaviour (normally this service).

    // Plays the two burst animations on the target of a play (a tier object for ui_texts::kPlayKindOwn,
    // a placed item for kPlayKindPlaced) and shows its two markers as each burst ends.
    engine::Routine CreateSoundSequenceRoutine(int kindNumber, int entryNumber, std::string kind);
    // Flies `count` items from `from` to `to` one after another over about `duration` seconds of real time.
    // Each arrival of a balance-counter flight adds one to the controller's stored counter and shows it on
    // balanceLabel with a punch.
    engine::Routine CreateTimedRandomRoutine(std::string counterKey, engine::Ref<engine::Sprite> icon,
                                             engine::Ref<engine::Transform> from,
                                             engine::Ref<engine::Transform> to, int count,
                                             engine::Ref<engine::Transform> parent, float duration);
    // Flies one item from parent to target (scaled time), then adds amount to a whole-number label.
    engine::Routine CreateSpawnTweenRoutine(engine::Ref<engine::Sprite> icon,
                                            engine::Ref<engine::Transform> target, int amount,
                                            engine::Ref<engine::TextMeshProUGUI> label,
                                            engine::Ref<engine::RectTransform> parent, float duration,
                                            float startScale, float endScale);
    // Appends the message as a row under messageContainer (never waits). Peer text is shown as
    // written (no markup), cut to ui_texts::kChatTextCap bytes.
    engine::Routine CreateCloneSequenceRoutine(ChatMessageRecord record);
    // Shows the message in the sender's speech bubble for 3 s of scaled time, then pops it out. A later
    // message in the same bubble takes it over: the earlier routine then leaves it open.
    engine::Routine CreateTextCycleRoutine(ChatMessageRecord record);

    engine::Ref<engine::GameObject> messageRowPrefab;
    engine::Ref<engine::GameObject> messageContainer;
    engine::Ref<engine::GameObject> flyItemPrefab;
    engine::Ref<engine::TextMeshProUGUI> balanceLabel;
    float punchScale = 1.3f;
    float punchDuration = 0.3f;
    // How many times each speech bubble (by instance id) has been shown; only its latest showing closes it.
    std::map<int, unsigned> bubbleShows;

    // ---- Tier objects and kind marks (UiEffectsTiers.cpp) ----
    // Kind k (1 to 3) is drawn in palette colour 10 + k; any other kind in yellow. Server payloads and seats
    // are outside input: a bad one writes one log line and changes nothing.

    // Colours the target's Image in the kind's colour; false when the target or its Image is missing.
    bool SetKindColour(engine::GameObject* target, int kind);
    // For each id: shows marker A of the item placed under (id, kind) and of the id's tier object, both in
    // the kind's colour.
    void MarkIdsWithKind(int kind, const std::vector<int>& ids);
    // `json` is an array of {"id", "kind"} objects. For each: shows marker B of the item under (id, kind) in
    // the kind's colour and of the id's tier object in its tier's colour. Elements without an id, with id -1,
    // without a kind or with kind 0 are skipped. The first argument is not used.
    void MarkCellsFromJson(int unused, std::string_view json);
    // Puts a tier object back at its kind's home position (taken on start) and clears its badge.
    void ApplyNamedSprite(std::string_view kindName, engine::GameObject* tierObject);
    // ApplyNamedSprite for the three tier objects with their kind names.
    void ResetThreeSlotSprites();
    // Puts the theme catalog's three tier cards back into their reference pose and hides them.
    void RestoreTransformState();
    // Shows the parts of the seat's tier object that belong to the level (0 to 2; others change no part)
    // and shows its two marks exactly when `marked`. Seat 0 does nothing.
    void ShowTierLevelParts(int seat, int level, bool marked);

    // Home anchored position of each tier object by kind name, taken on start.
    std::map<std::string, engine::Vector2, std::less<>> kindHomePositions;

    // ---- Child groups and containers (UiEffectsGroups.cpp) ----
    // Positions count children from 1.

    // Destroys every child of rowContainer at the end of the frame.
    void ClearChildren();
    void HideChildrenOfFirstList();
    // Shows every group object of groupContainer fully, then dims the entry label.
    void ResetChildGroups();
    // Shows every group object; those at the listed positions are made invisible and click-through.
    void ResetChildGroupsExcept(const std::vector<int>& positions);
    // Room reset: hides the groups, empties and whitens every fill image, shows every entry slot.
    void SetChildGroupAlpha();
    // In each listed entry slot shows only the children named by kind name `kind` (any case); unlisted
    // slots show none.
    void ShowChildByName(const std::vector<int>& positions, int kind);
    // In the online controller's numbered group `group` shows exactly the child named by `child`.
    void ShowNumberedChild(int group, int child);
    // Drains the entry's fill image over `duration` seconds, then onComplete.
    void FadeEntryChildren(int entryNumber, float duration, std::function<void()> onComplete);
    // Activate and deactivate overlayObject (showing one there is none of warns; hiding it does not).
    void ShowOverlayObject();
    void HideOverlayObject();
    // Starts the swing of every child of numberedGroupRoot.
    void StartChildSwings();
    // Multiplies the colour (not the alpha) of every image and text under root, inactive ones included.
    static void ScaleGraphicColours(engine::GameObject* root, float factor);
    // Tween imageObject's Image to white or to grey (0.7) over duration, after killing its tweens.
    engine::Tweener TintImageWhite(float duration);
    engine::Tweener TintImageGrey(float duration);
    // Activates the target and settles it at the anchored position it has now over 0.5 s (OutCubic); a move
    // made later in the same frame is undone.
    static engine::Tweener ActivateAndSettle(engine::GameObject* target);

    // Registers the argument-free operations of this section and of the tier objects' above for scene
    // wiring; Reflect calls it.
    static void ReflectBoardResets(engine::TypeBuilder& type);

    engine::Ref<engine::GameObject> imageObject;
    engine::Ref<engine::Transform> listContainerA;
    engine::Ref<engine::GameObject> numberedGroupRoot;
    engine::Ref<engine::GameObject> overlayObject;

private:
    void SetOverlayObjectActive(bool active);

public:
    // ---- Ranking rows (UiEffectsRanking.cpp) ----

    // Rebuilds the online controller's ranking list for one tier: one row per entry (name, picture,
    // position i + 1, score, tier movement; a click opens the player popup), then a row for ownEntry when it
    // is in this tier and the signed-in player is not listed, then the header's tier label and icon. A
    // missing container, prefab or header stops where it is met.
    void BuildItemRows(const std::vector<RankingEntry>& entries, int tier,
                       const std::optional<RankingEntry>& ownEntry);

    // ---- JSON-chosen children and random pairs (UiEffectsChosenChildren.cpp) ----
    // The round payloads are server input: an object that is not one writes one warning; members of the
    // wrong kind read as absent, array elements that are not whole numbers are skipped.

    // Unless the payload is done: shows the children of listContainerB at the listed positions (from 1),
    // each with only its children named by the options' kind name (any case), and hides the others.
    void ShowChildrenFromJson(const engine::Json& data);
    // Hides listContainerA's children. A done payload then draws, per group of its two pair lists, one held
    // number at random and shows that pair's piece, each pair at most once per call; otherwise the children
    // of listContainerB are hidden.
    void ShowRandomChildren(const engine::Json& data, int mode);

private:
    struct PairDraw;  // the draw state of one ShowRandomChildren call
    void DrawRandomPairs(const std::vector<int>& numbers, PairDraw& state);

protected:
    // ---- Lifecycle (UiEffects.cpp) ----
    void Awake() override;
    void Start() override;
};

}  // namespace mossgrove
