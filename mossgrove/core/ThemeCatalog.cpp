/*
 * Answers lookups of colours, labels, board cells and sprites, partly from static tables and
 * partly from lists that a scene component carries. Awake claims the instance slot, then derives
 * the cell entries, the tier snapshots and two sprite maps from those lists, so lookups that read
 * them need it to have run. GetObjectByKey and GetAssetById go through that instance, while the
 * sprite registry is static and is filled by RegisterByNormalizedName. Typing routines fill in the
 * player name first and can be started on the UiEffects component.
 */
#include "core/ThemeCatalog.h"

#include <algorithm>
#include <string>

#include "core/CoreTexts.h"
#include "core/PlayerStore.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/runtime/Log.h"
#include "engine/text/Pattern.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "ui/effects/UiEffects.h"

namespace mossgrove {

namespace texts = core_texts;
using engine::Color;
using engine::Vector3;

namespace {

// Only A to Z change, whatever the locale; the bytes of a multi-byte UTF-8 character pass through
// untouched, so lowering cannot break one.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), LowerAscii);
    return out;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Registering and looking up a registry sprite both go through this form, so " Oak " and "oak"
// share one key.
std::string NormalizedName(std::string_view name) {
    return Lower(Trim(name));
}

void ReplaceAll(std::string& text, std::string_view token, std::string_view replacement) {
    // An empty token is found at every position, so the loop below would never end.
    if (token.empty()) return;
    // The search resumes behind the inserted text, so a replacement that contains the token is not
    // expanded again.
    for (std::size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + replacement.size())) {
        text.replace(at, token.size(), replacement);
    }
}

// Kind number 1, 2 or 3 of a name, or 0.
int KindOfName(std::string_view name) {
    std::string lower = Lower(name);
    if (lower == texts::kKindName1) return 1;
    if (lower == texts::kKindName2) return 2;
    if (lower == texts::kKindName3) return 3;
    return 0;
}

// Byte length of the first `count` code points of UTF-8 text (continuation bytes do not start one).
std::size_t CodePointPrefix(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        bool starts = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
        // Stops before the start byte of code point count + 1, so the continuation bytes of the
        // last counted one are included. For "aé" (bytes 61 C3 A9) count 1 gives 1 and count 2
        // gives 3.
        if (starts && seen++ == count) break;
    }
    return at;
}

// Counts start bytes by the same test as CodePointPrefix, so a prefix of this many code points is
// the whole text.
std::size_t CodePointCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Maps tier 1 to 3 to index 0 to 2. Another tier, a list too short for it or a slot whose object
// is gone gives null.
template <typename T>
T* TierSlot(const std::vector<engine::Ref<T>>& slots, int tier) {
    if (tier < 1 || tier > 3 || static_cast<std::size_t>(tier) > slots.size()) return nullptr;
    return slots[static_cast<std::size_t>(tier - 1)].Get();
}

Vector3 LookupMarker(const std::map<int, Vector3>& table, int cell, std::string_view warning) {
    auto found = table.find(cell);
    if (found != table.end()) return found->second;
    engine::Log::Warning(FormatText(warning, {std::to_string(cell)}));
    return Vector3::zero();
}

engine::Routine TimedRoutine(float seconds, std::function<void(std::string)> done) {
    co_await engine::WaitForSeconds{seconds};
    if (done) done(std::string(texts::kTimedRoutineDone));
}

engine::Routine TypeText(engine::Ref<engine::TextMeshProUGUI> label, std::string full, float interval) {
    std::size_t length = CodePointCount(full);
    // Runs from 0 to length inclusive: the label is emptied first, and the full text is followed
    // by one more wait. "Hey" at 0.1 s takes four steps and four waits, about 0.4 s in all.
    for (std::size_t count = 0; count <= length; ++count) {
        // Tested before each step, because the label may be destroyed during a wait.
        if (!label) co_return;
        label->SetText(full.substr(0, CodePointPrefix(full, count)));
        co_await engine::WaitForSeconds{interval};
    }
}

}  // namespace

bool IgnoreCaseLess::operator()(std::string_view a, std::string_view b) const {
    // Compares as unsigned, so bytes from 0x80 up sort after ASCII whether or not char is signed.
    // Both sides are lowered, so map keys that differ only in ASCII case count as one.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(LowerAscii(x)) < static_cast<unsigned char>(LowerAscii(y));
    });
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The size test has to come first: std::equal takes its length from a alone and would read
    // past the end of a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::string NumberFormatInfo::Format(std::int64_t value) const {
    // The magnitude as unsigned, so the most negative value has one too.
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before a digit when a multiple of three digits is left, but not before
        // the first one. For -1234567 the breaks fall at i = 1 and i = 4, which gives the groups
        // 1, 234 and 567 behind the sign.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += groupSeparator;
        out += digits[i];
    }
    return out;
}

// ---- Static tables ----

const std::array<Color, 13> ThemeCatalog::Palette = {
    Color(0.85f, 0, 0, 1),
    Color(0.067f, 0.67f, 0, 1),
    Color(0, 0.48f, 1, 1),
    Color(0.64f, 0.11f, 0, 1),
    Color(0, 0.51f, 0.0461f, 1),
    Color(0, 0.379f, 0.62f, 1),
    Color(0.5f, 0.5f, 0.5f, 1),
    Color(0.537f, 0.047f, 0, 1),
    Color(0.028f, 0.405f, 0, 1),
    Color(0, 0.2455f, 0.622f, 1),
    Color(1, 0.6196079f, 0.5803922f, 1),
    Color(0.6685806f, 1, 0.5803922f, 1),
    Color(0.6367924f, 0.7807049f, 1, 1),
};

// Each link stands in the lists of both its cells (1 names 5, and 5 names 1), so a change has to
// be made at both ends. GroupItemsByCategory reads only one side and relies on this symmetry.
const std::map<int, std::vector<int>> ThemeCatalog::NeighbourTable = {
    {1, {2, 5, 11}},      {2, {1, 3, 5}},
    {3, {2, 4}},          {4, {3, 6}},
    {5, {1, 2, 8}},       {6, {4, 7, 8, 10}},
    {7, {6, 10}},         {8, {5, 6, 9, 10}},
    {9, {8, 10, 11, 12}}, {10, {6, 8, 9, 12, 13, 7}},
    {11, {1, 9, 12}},     {12, {9, 10, 11, 13, 14}},
    {13, {10, 12, 14}},   {14, {12, 13, 15}},
    {15, {14}},
};

const std::map<int, Vector3> ThemeCatalog::MarkerPositionsA = {
    {1, {-687, 201}}, {2, {-602, 75.111f}}, {3, {-544, -75.111f}}, {4, {-395, -187}}, {5, {-221, 267}},
    {6, {49, -54}},   {7, {107, -185}},     {8, {66, 101}},        {9, {307, 167}},   {10, {268, 20}},
    {11, {604, 217}}, {12, {542, 75.111f}}, {13, {413, 0}},        {14, {542, -31}},  {15, {681, -265}},
};

const std::map<int, Vector3> ThemeCatalog::MarkerPositionsB = {
    {1, {-213, 116}}, {2, {-208, 64}},   {3, {-151, -95}}, {4, {59, -127}},  {5, {221, 53}},
    {6, {-434, -71}}, {7, {-324, -111}}, {8, {-429, 70}},  {9, {-143, 3}},   {10, {-150, -37}},
    {11, {159, -34}}, {12, {125, -84}},  {13, {18, -111}}, {14, {135, -84}}, {15, {212, -101}},
};

const std::map<std::string, int, std::less<>> ThemeCatalog::CounterSlotIndex = {
    {std::string(texts::kCounterKey6), 0}, {std::string(texts::kCounterKey1), 1},
    {std::string(texts::kCounterKey3), 2}, {std::string(texts::kCounterKey2), 3},
    {std::string(texts::kCounterKey5), 4}, {std::string(texts::kCounterKey4), 5},
    {std::string(texts::kCounterKey7), 6},
};

const NumberFormatInfo ThemeCatalog::NumberFormat{std::string(texts::kGroupSeparator),
                                                  std::string(texts::kDecimalSeparator)};

// ---- Component ----

void ThemeCatalog::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("cellObjects", &ThemeCatalog::cellObjects)
        .Field("tierReferenceTransforms", &ThemeCatalog::tierReferenceTransforms)
        .Field("tierCards", &ThemeCatalog::tierCards)
        .Field("trackStartAnchors", &ThemeCatalog::trackStartAnchors)
        .Field("trackEndAnchors", &ThemeCatalog::trackEndAnchors)
        .Field("trackFinalAnchors", &ThemeCatalog::trackFinalAnchors)
        .Field("variantObjects", &ThemeCatalog::variantObjects)
        .Field("namedSprites", &ThemeCatalog::namedSprites)
        .Field("numberedSprites", &ThemeCatalog::numberedSprites)
        .Field("defaultNamedSprite", &ThemeCatalog::defaultNamedSprite)
        .Field("defaultNumberedSprite", &ThemeCatalog::defaultNumberedSprite)
        .Field("seatSides", &ThemeCatalog::seatSides);
}

int ThemeCatalog::SideOfSeat(int seat) const {
    return seat >= 1 && seat <= static_cast<int>(seatSides.size()) ? seatSides[seat - 1] : 0;
}

ThemeCatalog* ThemeCatalog::Instance() {
    return Singleton<ThemeCatalog>::Get();
}

void ThemeCatalog::Awake() {
    // A copy that loses the claim leaves here, before it builds anything, as its object is already
    // being destroyed.
    if (!Singleton<ThemeCatalog>::Claim(this, WakeRule::PersistentKeepFirst)) return;
    entries.clear();
    for (int n = 1; n <= 15; ++n) {
        auto index = static_cast<std::size_t>(n - 1);
        // A cell with no object in the list still gets its entry, with an empty reference, so
        // entries holds all 15 numbers in order.
        engine::Ref<engine::GameObject> cell = index < cellObjects.size() ? cellObjects[index] : nullptr;
        entries.push_back(CatalogEntry{n, std::string(texts::kCellNames[index]), cell});
    }
    // One snapshot per tier, so each tier's home placement is kept.
    for (int tier = 1; tier <= 3; ++tier)
        tierSnapshots_[static_cast<std::size_t>(tier - 1)] =
            TransformSnapshot::CaptureFrom(GetTierObjectB(tier));
    BuildSpriteMaps();
}

void ThemeCatalog::BuildSpriteMaps() {
    // An element with no sprite, an empty name or id -1 is skipped and so never replaces a stored
    // one. Where a name or id repeats, the later sprite wins.
    for (const auto& element : namedSprites)
        if (element.sprite && !element.name.empty()) spritesByName[element.name] = element.sprite;
    for (const auto& element : numberedSprites)
        if (element.sprite && element.id != -1) spritesById[element.id] = element.sprite;
}

void ThemeCatalog::DumpState(engine::Json& out) const {
    out["entries"] = entries.size();
    out["spritesByName"] = spritesByName.size();
    out["spritesById"] = spritesById.size();
    out["tierByNumber"] = tierByNumber.size();
}

// ---- Colours ----

Color ThemeCatalog::GetColorByName(std::string_view name) {
    int kind = KindOfName(name);
    // The palette holds the three kinds in rows: this lookup uses indexes 0 to 2, the secondary
    // one 3 to 5 and the tertiary one 7 to 9. Kind 2 thus reads 1, 4 and 8. An unknown name gives
    // white here.
    return kind ? Palette[static_cast<std::size_t>(kind - 1)] : Color::white();
}

Color ThemeCatalog::GetSecondaryColorByName(std::string_view name) {
    int kind = KindOfName(name);
    return kind ? Palette[static_cast<std::size_t>(kind + 2)] : Color::grey();
}

Color ThemeCatalog::GetTertiaryColorByName(std::string_view name) {
    int kind = KindOfName(name);
    return kind ? Palette[static_cast<std::size_t>(kind + 6)] : Color::white();
}

Color ThemeCatalog::GetColorByKind(int kind) {
    return kind >= 1 && kind <= 3 ? Palette[static_cast<std::size_t>(kind - 1)] : Color::grey();
}

// ---- Texts ----

std::string ThemeCatalog::MapDisplayText(std::string_view key) {
    static const auto forward = [] {
        std::map<std::string, std::string, IgnoreCaseLess> table;
        for (const auto& pair : texts::kRegionPairs) table.emplace(pair.key, pair.display);
        return table;
    }();
    std::string_view trimmed = Trim(key);
    if (trimmed.empty()) return std::string(texts::kRegionDefault);
    auto found = forward.find(Lower(trimmed));
    // An unknown key comes back exactly as given, spaces included, while a blank one has already
    // become the default above.
    return found != forward.end() ? found->second : std::string(key);
}

std::optional<std::string> ThemeCatalog::MapDisplayTextToKey(std::string_view displayText) {
    // The exact inverse of the forward table, so every name it shows leads back to its own key; the older
    // names of two regions lead there too.
    static const auto inverse = [] {
        std::map<std::string, std::string, std::less<>> table;
        for (const auto& pair : texts::kRegionPairs) table.emplace(pair.display, pair.key);
        // emplace keeps the row already there, so an older name never takes the place of a current
        // one.
        for (const auto& pair : texts::kRegionOlderNames) table.emplace(pair.display, pair.key);
        return table;
    }();
    // Unlike the forward direction, this needs the exact text: case and spaces count.
    auto found = inverse.find(displayText);
    if (found == inverse.end()) return std::nullopt;
    return found->second;
}

std::string ThemeCatalog::MapKeyToText(std::string_view key) {
    const std::string_view keys[7] = {texts::kCounterKey1, texts::kCounterKey2, texts::kCounterKey3,
                                      texts::kCounterKey4, texts::kCounterKey5, texts::kCounterKey6,
                                      texts::kCounterKey7};
    for (std::size_t i = 0; i < 7; ++i)
        if (key == keys[i]) return std::string(texts::kCounterLabels[i]);
    return std::string(key);
}

std::string ThemeCatalog::GetLabelByKind(int kind) {
    return std::string(kind >= 1 && kind <= 7 ? texts::kKindLabels[kind - 1] : texts::kKindLabelDefault);
}

std::string ThemeCatalog::GetAltLabelByKind(int kind) {
    return std::string(kind >= 1 && kind <= 7 ? texts::kKindAltLabels[kind - 1] : texts::kKindLabelDefault);
}

std::string ThemeCatalog::ReplaceFixedTokens(std::string_view text) {
    std::string out(text);
    // One pass per token. A later pass also sees what an earlier one inserted, so changing this
    // order can change the result.
    for (std::size_t index : {2u, 0u, 1u})
        ReplaceAll(out, texts::kChoiceTokens[index].key, texts::kChoiceTokens[index].display);
    return out;
}

std::string ThemeCatalog::FillPlayerName(std::string_view templateText) {
    std::string out(templateText);
    const std::string& name = PlayerStore::playerName;
    ReplaceAll(out, texts::kPlayerNamePlaceholder, name.empty() ? texts::kPlayerNameDefault : name);
    return out;
}

bool ThemeCatalog::MatchesFixedPattern(std::string_view text) {
    // Peer text: matched in linear time, and only up to a length no choice comes near.
    static const engine::Pattern pattern(
        texts::kChoicePattern, {.ignoreCase = true, .maxInputBytes = texts::kChoicePatternMaxBytes});
    // Trimming comes first, so surrounding spaces neither spoil the match, which must cover the
    // whole text, nor count towards the byte limit.
    return pattern.FullMatch(Trim(text));
}

int ThemeCatalog::ParseFirstId(std::string_view json) {
    if (json.empty() || json == texts::kNoIdText) return 0;
    engine::ParseResult parsed = engine::TryParse(json);
    if (!parsed.ok()) {
        engine::Log::Warning(FormatText(texts::kCatalogBadIdJson, {parsed.error}));
        return 0;
    }
    std::optional<int> first;
    bool whole = parsed.value.is_object();
    // Keeps going after the first number is found, because one value that AsInt rejects voids the
    // whole object. {"a": 12, "b": 7} gives 12; an empty object gives 0 without a warning; an
    // array or a bare number skips the loop and gives 0 with one.
    for (auto it = parsed.value.begin(); whole && it != parsed.value.end(); ++it) {
        std::optional<int> value = engine::AsInt(it.value());
        if (!value) whole = false;
        if (!first) first = value;
    }
    if (!whole) {
        engine::Log::Warning(FormatText(texts::kCatalogBadIdJson, {texts::kCatalogIdNotObject}));
        return 0;
    }
    return first.value_or(0);
}

void ThemeCatalog::LogWithPrefix(std::string_view message) {
    engine::Log::Info(FormatText(texts::kCatalogMessage, {message}));
}

// ---- Board tables ----

std::map<int, std::vector<int>> ThemeCatalog::GroupItemsByCategory(const std::vector<int>& first,
                                                                   const std::vector<int>& second) {
    // Each cell of `second` becomes a key, holding the cells of `first` that border it, in their
    // order there; one without such a neighbour keeps an empty list. first {2, 5, 4} and second
    // {1} give {1: {2, 5}}, as 4 borders only 3 and 6.
    std::map<int, std::vector<int>> result;
    for (int a : second) {
        auto& bordering = result[a];
        // A cell that stands twice in `second` starts over here, or its neighbours would be listed
        // twice.
        bordering.clear();
        for (int b : first) {
            auto neighbours = NeighbourTable.find(b);
            if (neighbours == NeighbourTable.end()) continue;
            const auto& list = neighbours->second;
            if (std::find(list.begin(), list.end(), a) != list.end()) bordering.push_back(b);
        }
    }
    return result;
}

Vector3 ThemeCatalog::LookupNumberedValueA(int cell) {
    return LookupMarker(MarkerPositionsA, cell, texts::kCatalogNoMarkerA);
}

Vector3 ThemeCatalog::LookupNumberedValueB(int cell) {
    return LookupMarker(MarkerPositionsB, cell, texts::kCatalogNoMarkerB);
}

// ---- Sprites ----

engine::Sprite* ThemeCatalog::GetByNormalizedName(std::string_view name) {
    if (name.empty()) return DefaultRegistrySprite.Get();
    // The registry is static, so this works without a catalog instance. A registered sprite that
    // was destroyed since gives null, not the default.
    auto found = SpriteRegistry.find(NormalizedName(name));
    return found != SpriteRegistry.end() ? found->second.Get() : DefaultRegistrySprite.Get();
}

void ThemeCatalog::RegisterByNormalizedName(std::string_view name, engine::Sprite* sprite) {
    if (name.empty() || !sprite) return;
    SpriteRegistry[NormalizedName(name)] = sprite;
}

void ThemeCatalog::ClearSpriteRegistry() {
    // The default goes too, so lookups give null until a default or a matching sprite is set
    // again.
    SpriteRegistry.clear();
    DefaultRegistrySprite = nullptr;
}

engine::Sprite* ThemeCatalog::GetObjectByKey(std::string_view key) {
    // Unlike the registry, these maps belong to the instance, so a lookup without one logs an
    // error and gives null.
    ThemeCatalog* catalog = Instance();
    if (!catalog) {
        engine::Log::Error(texts::kCatalogNoInstanceByKey);
        return nullptr;
    }
    if (key.empty()) return catalog->defaultNamedSprite.Get();
    auto found = catalog->spritesByName.find(key);
    return found != catalog->spritesByName.end() ? found->second.Get() : catalog->defaultNamedSprite.Get();
}

engine::Sprite* ThemeCatalog::GetAssetById(int id) {
    ThemeCatalog* catalog = Instance();
    if (!catalog) {
        engine::Log::Error(texts::kCatalogNoInstanceById);
        return nullptr;
    }
    // Id 0 skips the map and goes straight to the default sprite, even if an element carries that
    // id.
    auto found = id != 0 ? catalog->spritesById.find(id) : catalog->spritesById.end();
    return found != catalog->spritesById.end() ? found->second.Get() : catalog->defaultNumberedSprite.Get();
}

// ---- Routines ----

engine::Routine ThemeCatalog::CreateTimedRoutine(float seconds, std::function<void(std::string)> done) {
    return TimedRoutine(seconds, std::move(done));
}

// The player name is filled in at this call, not when typing starts, so a later change of name
// does not show.
engine::Routine ThemeCatalog::TypeTextRoutine(engine::TextMeshProUGUI* label, std::string templateText,
                                              float interval) {
    // The label is held weakly from here on: the routine may start later, or outlive it.
    return TypeText(engine::Ref<engine::TextMeshProUGUI>(label), FillPlayerName(templateText), interval);
}

engine::Coroutine ThemeCatalog::StartRoutineOnEffects(engine::TextMeshProUGUI* label,
                                                      std::string templateText, float interval) {
    UiEffects* effects = UiEffects::Instance();
    if (!Instance() || !effects || !label) {
        engine::Log::Warning(texts::kCatalogCannotType);
        return {};
    }
    // The coroutine runs on the effects component, not on the label's own object; typing ends by
    // itself once the label is gone.
    return effects->StartCoroutine(TypeTextRoutine(label, std::move(templateText), interval));
}

void ThemeCatalog::DestroyChildren(engine::Transform* parent) {
    if (!parent) {
        engine::Log::Warning(texts::kCatalogNoParent);
        return;
    }
    for (engine::Transform* child : parent->children()) engine::Object::Destroy(child->gameObject());
}

// ---- Instance lookups ----

engine::GameObject* ThemeCatalog::GetTierObjectA(int tier) const {
    return TierSlot(tierCards, tier);
}

engine::RectTransform* ThemeCatalog::GetTierObjectB(int tier) const {
    return TierSlot(tierReferenceTransforms, tier);
}

engine::RectTransform* ThemeCatalog::TrackStartAnchor(int tier) const {
    return TierSlot(trackStartAnchors, tier);
}

engine::RectTransform* ThemeCatalog::TrackEndAnchor(int tier) const {
    return TierSlot(trackEndAnchors, tier);
}

engine::RectTransform* ThemeCatalog::TrackFinalAnchor(int tier) const {
    return TierSlot(trackFinalAnchors, tier);
}

const TransformSnapshot* ThemeCatalog::TierSnapshot(int tier) const {
    if (tier < 1 || tier > 3) return nullptr;
    return &tierSnapshots_[static_cast<std::size_t>(tier - 1)];
}

void ThemeCatalog::RestoreTier(int tier) const {
    // Puts the tier's reference transform back to the placement captured in Awake; a tier outside
    // 1 to 3 has no snapshot and nothing happens.
    if (const TransformSnapshot* snapshot = TierSnapshot(tier)) snapshot->ApplyTo(GetTierObjectB(tier));
}

engine::GameObject* ThemeCatalog::GetObjectByVariantAndKind(int number, int kind) const {
    auto found = tierByNumber.find(number);
    // A number that is not in the map counts as tier 1.
    int tier = found != tierByNumber.end() ? found->second : 1;
    engine::Log::Info(FormatText(texts::kCatalogVariant,
                                 {std::to_string(number), std::to_string(kind), std::to_string(tier)}));
    // Checked before the index is formed: tier 2 with kind 0 would give index 2, which belongs to
    // tier 1, kind 3.
    if (tier < 1 || tier > 3 || kind < 1 || kind > 3) return nullptr;
    // Three kinds per tier, row by row: tier 2, kind 3 is 3 + 2 = index 5.
    auto index = static_cast<std::size_t>((tier - 1) * 3 + (kind - 1));
    return index < variantObjects.size() ? variantObjects[index].Get() : nullptr;
}

const CatalogEntry* ThemeCatalog::FindEntryByNumber(int number) const {
    // The returned pointer leads into entries and holds only until that list changes.
    for (const auto& entry : entries)
        if (entry.number == number) return &entry;
    return nullptr;
}

const CatalogEntry* ThemeCatalog::FindEntryByName(std::string_view name) const {
    for (const auto& entry : entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

TERNWICK_COMPONENT(ThemeCatalog)

}  // namespace mossgrove

// ---- Scene file codecs of the sprite elements ----

namespace engine {

// The keys written here are the ones Load looks for, so a renamed key must change in both. The
// sprite goes through the reference codec, which takes the writer.
Json FieldCodec<mossgrove::NamedSprite>::Save(const mossgrove::NamedSprite& value, SerialWriter& writer) {
    return Json{{"name", value.name}, {"sprite", FieldCodec<Ref<Sprite>>::Save(value.sprite, writer)}};
}

void FieldCodec<mossgrove::NamedSprite>::Load(mossgrove::NamedSprite& value, const Json& in,
                                              SerialReader& reader) {
    if (!in.is_object()) return reader.Mismatch("expected {\"name\": text, \"sprite\": reference}");
    // A missing key leaves its member as it was; a value that is no object has been reported above
    // and changes nothing.
    if (in.contains("name")) FieldCodec<std::string>::Load(value.name, in["name"], reader);
    if (in.contains("sprite")) FieldCodec<Ref<Sprite>>::Load(value.sprite, in["sprite"], reader);
}

void FieldCodec<mossgrove::NamedSprite>::Copy(const mossgrove::NamedSprite& from, mossgrove::NamedSprite& to,
                                              const CloneMap& map) {
    to.name = from.name;
    // Copied through the reference codec, not by plain assignment, which would leave the clone map
    // out.
    FieldCodec<Ref<Sprite>>::Copy(from.sprite, to.sprite, map);
}

Json FieldCodec<mossgrove::NumberedSprite>::Save(const mossgrove::NumberedSprite& value,
                                                 SerialWriter& writer) {
    return Json{{"id", value.id}, {"sprite", FieldCodec<Ref<Sprite>>::Save(value.sprite, writer)}};
}

void FieldCodec<mossgrove::NumberedSprite>::Load(mossgrove::NumberedSprite& value, const Json& in,
                                                 SerialReader& reader) {
    if (!in.is_object()) return reader.Mismatch("expected {\"id\": number, \"sprite\": reference}");
    // As with NamedSprite, each key is optional: an element without "id" keeps the id it had.
    if (in.contains("id")) FieldCodec<int>::Load(value.id, in["id"], reader);
    if (in.contains("sprite")) FieldCodec<Ref<Sprite>>::Load(value.sprite, in["sprite"], reader);
}

void FieldCodec<mossgrove::NumberedSprite>::Copy(const mossgrove::NumberedSprite& from,
                                                 mossgrove::NumberedSprite& to, const CloneMap& map) {
    to.id = from.id;
    FieldCodec<Ref<Sprite>>::Copy(from.sprite, to.sprite, map);
}

}  // namespace engine
