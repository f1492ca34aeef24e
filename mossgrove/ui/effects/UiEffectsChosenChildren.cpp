// The round payloads that choose which board children show: the listed entries of the second list with the
// variant child of one kind, and the random pairs drawn from the held numbers.
#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "core/CoreTexts.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/json/Json.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "ui/board/PairPieceBoard.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

// Turns round payloads into visible children on the board. ShowChildrenFromJson shows the listed
// children of the second list and picks a variant in them by kind. ShowRandomChildren hides the
// first list, then either draws pairs for a done payload or hides the second list. One PairDraw
// passes through both draws of a payload, so a piece name recorded for the first number list is
// skipped in the second. The held numbers, mode and colour key go to the piece board unchanged.
struct UiEffects::PairDraw {
    std::vector<int> held;
    int mode = 0;
    std::string colourKey;
    std::set<std::string, std::less<>> drawn;
};

namespace {

// The whole numbers of the array member; other elements are skipped.
std::vector<int> IntList(const engine::Json& data, std::string_view key) {
    std::vector<int> out;
    // Order and duplicates are kept: DrawRandomPairs relies on the order, and ShowChildrenFromJson
    // drops duplicates itself.
    for (const engine::Json& element : engine::GetArray(data, key))
        if (auto value = engine::AsInt(element)) out.push_back(*value);
    return out;
}

// Every kind other than 2 and 3 takes the first name, so 0 or 9 acts like 1. ShowChildByName
// rejects such numbers instead.
std::string_view KindName(int kind) {
    if (kind == 2) return core_texts::kKindName2;
    if (kind == 3) return core_texts::kKindName3;
    return core_texts::kKindName1;
}

std::string Lower(std::string text) {
    // The cast is needed because tolower is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The two callers read this in opposite ways: done stops ShowChildrenFromJson, but it is what
// makes ShowRandomChildren draw.
bool IsDone(const engine::Json& data) {
    return engine::GetBool(data, texts::kChosenDoneKey, false);
}

}  // namespace

// Every early return comes before the first SetActive, so a rejected payload leaves the children
// as they were.
void UiEffects::ShowChildrenFromJson(const engine::Json& data) {
    if (!data.is_object()) {
        engine::Log::Warning(FormatText(texts::kChosenNotObject, {texts::kOpShowChildren}), this);
        return;
    }
    if (IsDone(data)) return;
    const int kind =
        engine::GetInt(engine::GetObject(data, texts::kChosenOptionsKey), texts::kChosenKindKey, 1);
    const std::vector<int> listed = IntList(data, texts::kChosenPositionsKey);
    const std::set<int> positions(listed.begin(), listed.end());
    if (!listContainerB) {
        engine::Log::Warning(texts::kBoardNoSecondList, this);
        return;
    }
    const std::string_view name = KindName(kind);
    int position = 0;
    for (engine::Transform* child : listContainerB->children()) {
        // Positions count from 1: with 1 and 3 listed, the first and third children show. Zero,
        // negative numbers and numbers past the end match nothing.
        const bool shown = positions.count(++position) > 0;
        child->gameObject()->SetActive(shown);
        // The variants of a hidden child keep their state; they are set again when its position is
        // next listed.
        if (!shown) continue;
        for (engine::Transform* variant : child->children())
            variant->gameObject()->SetActive(EqualsIgnoreCase(variant->gameObject()->GetName(), name));
    }
}

void UiEffects::ShowRandomChildren(const engine::Json& data, int mode) {
    // Runs before the payload is checked, so even a payload that is not an object clears the first
    // list.
    HideChildrenOfFirstList();
    if (!data.is_object()) {
        engine::Log::Warning(FormatText(texts::kChosenNotObject, {texts::kOpRandomPairs}), this);
        return;
    }
    if (IsDone(data)) {
        PairDraw state;
        state.held = IntList(data, texts::kChosenHeldKey);
        state.mode = mode;
        const engine::Json& options = engine::GetObject(data, texts::kChosenOptionsKey);
        const auto colour = options.find(std::string(texts::kChosenColourKey));
        // A string is lowercased; a missing or non-string colour takes the first highlight key as
        // it stands.
        state.colourKey = colour != options.end() && colour->is_string()
                              ? Lower(colour->get<std::string>())
                              : std::string(texts::kHighlightKeys[0]);
        const std::vector<int> first = IntList(data, texts::kChosenPositionsKey);
        const std::vector<int> second = IntList(data, texts::kChosenSecondPairsKey);
        if (!first.empty()) DrawRandomPairs(first, state);
        if (!second.empty()) DrawRandomPairs(second, state);
        return;
    }
    if (!listContainerB) {
        engine::Log::Warning(texts::kBoardNoSecondList, this);
        return;
    }
    for (engine::Transform* child : listContainerB->children()) child->gameObject()->SetActive(false);
}

// Picks one held number for each distinct key that has any grouped under it and shows the two as a
// pair.
void UiEffects::DrawRandomPairs(const std::vector<int>& numbers, PairDraw& state) {
    const auto groups = ThemeCatalog::GroupItemsByCategory(state.held, numbers);
    std::set<int> visited;
    for (int key : numbers) {
        if (!visited.insert(key).second) continue;  // keys in the order they first appear
        auto found = groups.find(key);
        // Keeps the random pick below from indexing an empty vector.
        if (found == groups.end() || found->second.empty()) continue;
        const std::vector<int>& members = found->second;
        const int drawn = members[std::size_t(engine::Random::Range(0, int(members.size())))];
        // The special pair counts in either order. Recording both of its piece names makes a later
        // ordinary pair with one of those names be skipped.
        const bool special = (drawn == texts::kSpecialPairLow && key == texts::kSpecialPairHigh) ||
                             (drawn == texts::kSpecialPairHigh && key == texts::kSpecialPairLow);
        if (special) {
            PairPieceBoard::Show(drawn, key, state.held, state.mode, state.colourKey);
            state.drawn.emplace(texts::kSpecialPieceA);
            state.drawn.emplace(texts::kSpecialPieceB);
            continue;
        }
        if (!state.drawn.insert(PairPieceBoard::PieceName(drawn, key)).second) continue;
        PairPieceBoard::Show(drawn, key, state.held, state.mode, state.colourKey);
    }
}

}  // namespace mossgrove
