#pragma once
// The game's catalogue of presentation data and board references: the palette, the fifteen board cells with
// their neighbour and marker tables, the per-tier scene objects, sprites by name and number, a registry of
// sprites filed by normalised name, fixed text mappings, the number format and two small routines.
//
// One component in the game scene, a singleton whose first copy survives scene loads; the tables are static
// and usable without it:
//
//   Color colour = ThemeCatalog::GetColorByName("Moss");        // palette colour 2
//   std::string region = ThemeCatalog::MapDisplayText(key);     // "Fern Hollow"
//   std::string points = ThemeCatalog::NumberFormat.Format(12345);   // "12,345"
//   if (auto* catalog = ThemeCatalog::Instance()) catalog->GetTierObjectB(2);
//
// Kind name k (core/CoreTexts.h), kind number k and tier k go together. Main thread only; the static tables
// are not locked.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/media/Sprite.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/helpers/TransformSnapshot.h"

namespace engine {
class TextMeshProUGUI;
}

namespace mossgrove {

// Orders texts by their ASCII-lower-cased bytes, so "Moss" and "moss" are one key.
struct IgnoreCaseLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

// The equality of IgnoreCaseLess: ASCII letters match either case, every other byte exactly, whatever the
// machine's locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// One board cell: its number (1 to 15), its fixed name and its scene object (may be missing).
struct CatalogEntry {
    int number = 0;
    std::string name;
    engine::Ref<engine::GameObject> target;
};

// Sprites set in the scene by name and by number.
struct NamedSprite {
    std::string name;
    engine::Ref<engine::Sprite> sprite;
};
struct NumberedSprite {
    int id = 0;  // -1 marks an unused element
    engine::Ref<engine::Sprite> sprite;
};

// How screens print whole numbers: digits in groups of three with the group separator; a minus sign in
// front of negative numbers.
struct NumberFormatInfo {
    std::string groupSeparator;
    std::string decimalSeparator;
    std::string Format(std::int64_t value) const;
};

class ThemeCatalog : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    static ThemeCatalog* Instance();

    // ---- Static tables ----

    // The thirteen palette colours; colour n is Palette[n - 1]: 1-3 the kinds' main colours, 4-6 their
    // secondary colours, 7 the neutral grey, 8-10 the kinds' dark colours, 11-13 their light tints.
    static const std::array<engine::Color, 13> Palette;
    // Cell to its neighbours, in a fixed order; the relation is symmetric.
    static const std::map<int, std::vector<int>> NeighbourTable;
    // Anchored marker positions per cell (z is 0).
    static const std::map<int, engine::Vector3> MarkerPositionsA;
    static const std::map<int, engine::Vector3> MarkerPositionsB;
    // Seven counter keys to their upgrade slot index (the reward claim reveals that slot).
    static const std::map<std::string, int, std::less<>> CounterSlotIndex;
    static const NumberFormatInfo NumberFormat;

    // Sprites by normalised name (trimmed, lower case), filled by the reference registry; never emptied
    // except by ClearSpriteRegistry.
    static inline std::map<std::string, engine::Ref<engine::Sprite>, IgnoreCaseLess> SpriteRegistry;
    // What GetByNormalizedName gives for an empty or unknown name.
    static inline engine::Ref<engine::Sprite> DefaultRegistrySprite;

    // ---- Colours ----

    // Palette colour 1, 2 or 3 for the lower-cased kind name 1, 2 or 3; white for any other name.
    static engine::Color GetColorByName(std::string_view name);
    // Palette colour 4, 5 or 6; grey for any other name.
    static engine::Color GetSecondaryColorByName(std::string_view name);
    // Palette colour 8, 9 or 10; white for any other name.
    static engine::Color GetTertiaryColorByName(std::string_view name);
    // Palette colour 1, 2 or 3 for kind 1, 2 or 3; grey otherwise.
    static engine::Color GetColorByKind(int kind);

    // ---- Texts ----

    // The display name of a region key (trimmed, any case); the default text for an empty or blank key; any
    // other text unchanged, spaces and all.
    static std::string MapDisplayText(std::string_view key);
    // The region key of a display name exactly as passed (an older name of two regions included), or none.
    static std::optional<std::string> MapDisplayTextToKey(std::string_view displayText);
    // The label of counter key 1 to 7 (exact comparison); any other text unchanged.
    static std::string MapKeyToText(std::string_view key);
    // Label of kind 1 to 7, or the default label.
    static std::string GetLabelByKind(int kind);
    static std::string GetAltLabelByKind(int kind);
    // Each choice token replaced by its display text (tokens 3, 1, 2 in turn, every occurrence, exact case).
    static std::string ReplaceFixedTokens(std::string_view text);
    // Every placeholder replaced by the signed-in player's name, or by the default name when it is empty.
    static std::string FillPlayerName(std::string_view templateText);
    // True when the trimmed text is one choice's display text, in any case. Linear time; texts longer than
    // a cap never match.
    static bool MatchesFixedPattern(std::string_view text);
    // The value of the first member of a JSON object of whole numbers. 0 for an empty text, the no-id text
    // or an empty object; 0 with one warning for anything else that is not such an object (null, malformed
    // text, other member kinds).
    static int ParseFirstId(std::string_view json);
    // Writes the fixed prefix and the message to the log.
    static void LogWithPrefix(std::string_view message);

    // ---- Board tables ----

    // For each number a of `second`, in order: the numbers of `first` that border cell a (a repeated a gets
    // a fresh list). Numbers of `first` that are not cells are skipped.
    static std::map<int, std::vector<int>> GroupItemsByCategory(const std::vector<int>& first,
                                                                const std::vector<int>& second);
    // The cell's marker position; the zero vector and a warning for a cell outside the table.
    static engine::Vector3 LookupNumberedValueA(int cell);
    static engine::Vector3 LookupNumberedValueB(int cell);

    // ---- Sprites ----

    // The registry sprite of the trimmed, lower-cased name; DefaultRegistrySprite for an empty or unknown
    // one.
    static engine::Sprite* GetByNormalizedName(std::string_view name);
    // Files `sprite` under the trimmed, lower-cased name, replacing an earlier one; ignores an empty name or
    // a null sprite.
    static void RegisterByNormalizedName(std::string_view name, engine::Sprite* sprite);
    static void ClearSpriteRegistry();
    // A sprite of the kept catalog by name (any case, spaces kept), or its default named sprite. Without a
    // catalog: null and an error line.
    static engine::Sprite* GetObjectByKey(std::string_view key);
    // A sprite of the kept catalog by id (never for id 0), or its default numbered sprite. Without a
    // catalog: null and an error line.
    static engine::Sprite* GetAssetById(int id);

    // ---- Routines (created, not started) ----

    // Waits `seconds` of scaled time, then calls `done` (when set) once with the fixed done text.
    static engine::Routine CreateTimedRoutine(float seconds, std::function<void(std::string)> done);
    // Types FillPlayerName(templateText) into `label`: the empty text, then one more character (code point)
    // each `interval` scaled seconds; ends one interval after the whole text. Ends early if the label goes.
    static engine::Routine TypeTextRoutine(engine::TextMeshProUGUI* label, std::string templateText,
                                           float interval);
    // Starts TypeTextRoutine on the UI-effects service. Without the kept catalog, the service or the label it
    // logs a warning and starts nothing.
    static engine::Coroutine StartRoutineOnEffects(engine::TextMeshProUGUI* label, std::string templateText,
                                                   float interval);

    // Destroys every direct child of `parent` at the end of the frame; a null parent logs a warning.
    static void DestroyChildren(engine::Transform* parent);

    // ---- Scene references (set in the scene file) ----

    std::vector<engine::Ref<engine::GameObject>> cellObjects;                 // cells 1-15, cell n at n - 1
    std::vector<engine::Ref<engine::RectTransform>> tierReferenceTransforms;  // tiers 1-3, tier t at t - 1
    std::vector<engine::Ref<engine::GameObject>> tierCards;                   // tiers 1-3
    std::vector<engine::Ref<engine::RectTransform>> trackStartAnchors;        // tiers 1-3
    std::vector<engine::Ref<engine::RectTransform>> trackEndAnchors;          // tiers 1-3
    std::vector<engine::Ref<engine::RectTransform>> trackFinalAnchors;        // tiers 1-3
    // Tier 1 kinds 1-3, tier 2 kinds 1-3, tier 3 kinds 1-3.
    std::vector<engine::Ref<engine::GameObject>> variantObjects;
    std::vector<NamedSprite> namedSprites;
    std::vector<NumberedSprite> numberedSprites;
    engine::Ref<engine::Sprite> defaultNamedSprite;
    engine::Ref<engine::Sprite> defaultNumberedSprite;
    // The board side of seat n at index n - 1 (the answer token flies to side 1's target or the other one).
    std::vector<int> seatSides;
    // The side of a seat; 0 for a seat the table does not hold.
    int SideOfSeat(int seat) const;

    // ---- Run-time state ----

    std::vector<CatalogEntry> entries;  // cells 1-15, filled on wake
    std::map<int, int> tierByNumber;    // player id to tier 1-3, written by the online controller
    std::map<std::string, engine::Ref<engine::Sprite>, IgnoreCaseLess> spritesByName;
    std::map<int, engine::Ref<engine::Sprite>> spritesById;

    // Tier objects; null for a tier outside 1-3 or an unset reference.
    engine::GameObject* GetTierObjectA(int tier) const;
    engine::RectTransform* GetTierObjectB(int tier) const;
    engine::RectTransform* TrackStartAnchor(int tier) const;
    engine::RectTransform* TrackEndAnchor(int tier) const;
    engine::RectTransform* TrackFinalAnchor(int tier) const;
    // The placement of a tier's reference transform when the catalog woke; null for a tier outside 1-3.
    const TransformSnapshot* TierSnapshot(int tier) const;
    // Puts a tier's reference transform back where it was when the catalog woke.
    void RestoreTier(int tier) const;
    // The variant object of the number's tier (tier 1 for a number not in tierByNumber) and the kind; null
    // for a kind outside 1-3. Logs the number, kind and tier.
    engine::GameObject* GetObjectByVariantAndKind(int number, int kind) const;
    // The first entry with that number or exact name; null when none matches.
    const CatalogEntry* FindEntryByNumber(int number) const;
    const CatalogEntry* FindEntryByName(std::string_view name) const;

    void DumpState(engine::Json& out) const override;

protected:
    void Awake() override;

private:
    void BuildSpriteMaps();

    std::array<TransformSnapshot, 3> tierSnapshots_{};
};

}  // namespace mossgrove

// Scene files write a sprite element as {"name": ..., "sprite": {"asset": ...}}.
namespace engine {
template <>
struct FieldCodec<mossgrove::NamedSprite> {
    static Json Save(const mossgrove::NamedSprite& value, SerialWriter& writer);
    static void Load(mossgrove::NamedSprite& value, const Json& in, SerialReader& reader);
    static void Copy(const mossgrove::NamedSprite& from, mossgrove::NamedSprite& to, const CloneMap& map);
};
template <>
struct FieldCodec<mossgrove::NumberedSprite> {
    static Json Save(const mossgrove::NumberedSprite& value, SerialWriter& writer);
    static void Load(mossgrove::NumberedSprite& value, const Json& in, SerialReader& reader);
    static void Copy(const mossgrove::NumberedSprite& from, mossgrove::NumberedSprite& to,
                     const CloneMap& map);
};
}  // namespace engine
