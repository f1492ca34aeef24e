/*
 * Finds board pieces in the scene by name, gives them a face sprite for the colour key and lights
 * one of their highlight children. Show is the entry point: it sends the pair {1, 11} to
 * ShowSpecialPair, which handles two pieces, and other pairs to ShowPair. Both paths set the face,
 * turn all highlights off and only then light the chosen one, whose PathMover is started with the
 * mode and direction. No state is kept here; each call looks its objects up again.
 */
#include "ui/board/PairPieceBoard.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "core/TextFormat.h"
#include "engine/media/Sprite.h"
#include "engine/runtime/Log.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Image.h"
#include "ui/board/PathMover.h"
#include "ui/UiTexts.h"

namespace mossgrove {

using engine::GameObject;
using engine::Log;
using engine::Transform;

namespace {

constexpr std::size_t kHighlightCount = std::size(ui_texts::kHighlightChildren);
using Highlights = std::array<GameObject*, kHighlightCount>;

// Lowers ASCII letters only and leaves other bytes alone, so the result does not depend on the
// locale.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

std::string ReplaceAll(std::string_view text, std::string_view marker, std::string_view replacement) {
    // An empty marker would be found at every position without moving on, and the loop would never
    // end.
    if (marker.empty()) return std::string(text);
    std::string out;
    for (std::size_t at = 0;;) {
        const std::size_t found = text.find(marker, at);
        // With no further match, found is npos and the length is huge; substr cuts it to the rest
        // of the text.
        out.append(text.substr(at, found - at));
        if (found == std::string_view::npos) return out;
        out.append(replacement);
        at = found + marker.size();
    }
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int: "7" passes, while "7a", an empty text and
    // an overflowing number do not.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The piece name without its marker, and its face ("<style>/<p>_<q>") when it holds exactly two numbers.
struct FaceName {
    std::string stripped;
    std::optional<std::string> face;
};

// "Piece3_7" with style "Blue" gives stripped "3_7" and face "blue/3_7". The order of the numbers
// is kept, so "Piece11_1" and "Piece1_11" get different faces.
FaceName FaceFor(std::string_view pieceName, std::string_view style) {
    FaceName result{ReplaceAll(pieceName, ui_texts::kPieceMarker, ui_texts::kPieceMarkerReplacement), {}};
    const std::string_view name = result.stripped;
    const std::size_t separator = name.find(ui_texts::kPieceNumberSeparator);
    if (separator == std::string_view::npos) return result;
    const std::string_view rest = name.substr(separator + 1);
    // A second separator, as in "3_7_1", means the name is not a plain pair; only the stripped
    // name is returned.
    if (rest.find(ui_texts::kPieceNumberSeparator) != std::string_view::npos) return result;
    const auto p = ParseInt(name.substr(0, separator));
    const auto q = ParseInt(rest);
    if (!p || !q) return result;
    // Built from the parsed numbers, not the text, so "03_7" also yields "3_7".
    result.face = Lower(style) + std::string(ui_texts::kPieceFaceJoiner) + std::to_string(*p) +
                  ui_texts::kPieceNumberSeparator + std::to_string(*q);
    return result;
}

// Loads the face onto the image; a missing sprite keeps the previous face.
void ApplyFace(engine::Image& image, const std::string& face) {
    std::string resource = std::string(ui_texts::kPieceFaceFolder) + face;
    if (auto* sprite = engine::Resources::Load<engine::Sprite>(resource)) {
        image.SetSprite(sprite);
        return;
    }
    Log::Warning(FormatText(ui_texts::kPieceFaceMissing, {face}));
}

// A missing child leaves null in its slot, so the positions stay in step with kHighlightKeys.
Highlights FindHighlights(const GameObject& piece) {
    Highlights found{};
    for (std::size_t i = 0; i < kHighlightCount; ++i) {
        Transform* child = piece.transform()->Find(ui_texts::kHighlightChildren[i]);
        found[i] = child ? child->gameObject() : nullptr;
    }
    return found;
}

std::optional<std::size_t> HighlightIndex(std::string_view key) {
    // Only the incoming key is lowered; an entry of kHighlightKeys has to be in lower case to
    // match.
    const std::string lower = Lower(key);
    for (std::size_t i = 0; i < kHighlightCount; ++i)
        if (lower == ui_texts::kHighlightKeys[i]) return i;
    return std::nullopt;
}

// Shows the child and starts its mover; false when it carries none.
bool Light(GameObject& child, int mode, bool reverse) {
    child.SetActive(true);
    auto* mover = child.GetComponent<PathMover>();
    if (!mover) return false;
    // Mode and direction are set before Play, so the run starts with this call's values.
    mover->mode = mode;
    mover->reverse = reverse;
    mover->Play();
    return true;
}

void LogPieceMissing(std::string_view name) {
    Log::Error(FormatText(ui_texts::kPieceMissing, {name}));
}

bool Holds(const std::vector<int>& held, int number) {
    return std::find(held.begin(), held.end(), number) != held.end();
}

}  // namespace

// Sorting makes both orders name the same piece: (11, 3) and (3, 11) both give "Piece3_11".
std::string PairPieceBoard::PieceName(int first, int second) {
    return std::string(ui_texts::kPieceNamePrefix) + std::to_string(std::min(first, second)) +
           ui_texts::kPieceNumberSeparator + std::to_string(std::max(first, second));
}

void PairPieceBoard::Show(int first, int second, const std::vector<int>& held, int mode,
                          std::string_view key) {
    // Tested without regard to order. PieceName could only ever produce "Piece1_11" for this pair,
    // so the second piece needs its own path.
    const bool special = std::min(first, second) == ui_texts::kSpecialPairLow &&
                         std::max(first, second) == ui_texts::kSpecialPairHigh;
    if (special)
        ShowSpecialPair(held, mode, key);
    else
        ShowPair(PieceName(first, second), mode, second < first, key);
}

void PairPieceBoard::ShowSpecialPair(const std::vector<int>& held, int mode, std::string_view key) {
    GameObject* a = FindSceneObject(ui_texts::kSpecialPieceA);
    GameObject* b = FindSceneObject(ui_texts::kSpecialPieceB);
    if (!a) LogPieceMissing(ui_texts::kSpecialPieceA);
    if (!b) LogPieceMissing(ui_texts::kSpecialPieceB);
    // These helpers accept null, so when one piece is missing the other is still updated.
    SetFaceSprite(a, ui_texts::kSpecialPieceA, key);
    SetFaceSprite(b, ui_texts::kSpecialPieceB, key);
    SetHighlightsActive(a, false);
    SetHighlightsActive(b, false);
    // Holding 1 lights "Piece11_1"; otherwise holding 11 lights "Piece1_11". If both are held, 1
    // decides, and if neither is, both pieces stay unlit.
    if (Holds(held, ui_texts::kSpecialPairLow))
        Highlight(b, mode, false, key);
    else if (Holds(held, ui_texts::kSpecialPairHigh))
        Highlight(a, mode, false, key);
}

// The piece is activated last, so a failure on the way never shows a hidden piece, although its
// face may already have changed.
void PairPieceBoard::ShowPair(std::string_view pieceName, int mode, bool reverse, std::string_view key) {
    GameObject* piece = FindSceneObject(pieceName);
    if (!piece) {
        LogPieceMissing(pieceName);
        return;
    }
    if (auto* image = piece->GetComponent<engine::Image>()) {
        FaceName name = FaceFor(pieceName, key);
        // A name without two numbers falls back to its stripped text under the lowered key.
        ApplyFace(*image, name.face ? *name.face
                                    : Lower(key) + std::string(ui_texts::kPieceFaceJoiner) + name.stripped);
    }
    const Highlights highlights = FindHighlights(*piece);
    // All three children must exist, since the loop below dereferences each of them.
    if (std::find(highlights.begin(), highlights.end(), nullptr) != highlights.end()) {
        Log::Error(ui_texts::kPieceHighlightsMissing, piece);
        return;
    }
    for (GameObject* child : highlights) child->SetActive(false);
    const auto chosen = HighlightIndex(key);
    // The highlights are already off here, so an unknown key leaves the piece unlit.
    if (!chosen) {
        Log::Error(FormatText(ui_texts::kPieceKeyUnknown, {key}));
        return;
    }
    GameObject& child = *highlights[*chosen];
    // A missing mover only warns: the child is lit already and the piece is still shown.
    if (!Light(child, mode, reverse))
        Log::Warning(FormatText(ui_texts::kPieceHighlightNoMover, {child.GetName()}));
    piece->SetActive(true);
}

// Unlike ShowPair, this needs only the chosen child. An unknown key and a missing child give the
// same error, and a null piece is skipped without a message.
void PairPieceBoard::Highlight(GameObject* piece, int mode, bool reverse, std::string_view key) {
    if (!piece) return;
    const auto chosen = HighlightIndex(key);
    GameObject* child = chosen ? FindHighlights(*piece)[*chosen] : nullptr;
    if (!child) {
        Log::Error(FormatText(ui_texts::kPieceKeyUnknownOnPiece, {key, piece->GetName()}));
        return;
    }
    Light(*child, mode, reverse);
}

void PairPieceBoard::SetFaceSprite(GameObject* piece, std::string_view pieceName, std::string_view style) {
    if (!piece) return;
    if (auto* image = piece->GetComponent<engine::Image>()) {
        // No fallback to the stripped name here: without two numbers the old face stays, and the
        // piece is activated all the same.
        if (FaceName name = FaceFor(pieceName, style); name.face) ApplyFace(*image, *name.face);
    }
    piece->SetActive(true);
}

void PairPieceBoard::SetHighlightsActive(GameObject* piece, bool active) {
    if (!piece) return;
    for (GameObject* child : FindHighlights(*piece))
        if (child) child->SetActive(active);
}

// Walks the scene's objects on each call and compares exact names; if several share a name, the
// first one met is taken.
GameObject* PairPieceBoard::FindSceneObject(std::string_view name) {
    for (GameObject* object : engine::AllSceneObjects())
        if (object->GetName() == name) return object;
    return nullptr;
}

}  // namespace mossgrove
