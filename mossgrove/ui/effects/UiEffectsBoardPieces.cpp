// The board pieces of the UI-effects service: one piece per seat, popped in at an anchor and moved between
// the catalog's board positions by the server's board payloads.
#include <charconv>
#include <string>

#include "core/AudioManager.h"
#include "core/SessionDataStore.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/media/Sprite.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/serial/Resources.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "ui/effects/PanelTransitions.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;
using engine::Ease;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kPiecePopDuration = 0.7f;
constexpr float kPieceMoveDuration = 0.6f;
constexpr float kStyleFadeDuration = 0.3f;
constexpr float kPulseDelay = 0.5f;
constexpr float kPulseHalf = 0.4f;
// The low end equals the x and y scale the pop leaves a piece at (1.2), so a pulse on a settled
// piece swings from 1.2 to 1.35 and back, and each restart of the loop joins the previous one
// without a jump.
constexpr float kPulseHigh = 1.35f;
constexpr float kPulseLow = 1.2f;
// Indexed by kind - 1, so kind 2 plays cue 16.
constexpr int kMoveCues[3] = {15, 16, 17};

// A null parent gives null just as a missing child does, so callers need a single check.
GameObject* DirectChild(GameObject* parent, std::string_view name) {
    Transform* found = parent ? parent->transform()->Find(name) : nullptr;
    return found ? found->gameObject() : nullptr;
}

// Without a format argument, to_chars writes the shortest text that reads back to the same float
// and ignores the locale: 1.5f becomes "1.5" and 2.0f becomes "2". A failed conversion gives an
// empty string.
std::string FloatText(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
}

std::string PositionText(Vector3 p) {
    return FormatText(texts::kPiecePosition, {FloatText(p.x), FloatText(p.y), FloatText(p.z)});
}

void PlayMoveCue(int cue) {
    if (AudioManager* sound = AudioManager::Instance()) sound->PlaySound(cue);
}

// After the delay (real time) the piece pulses endlessly. The delayed call is a tween of the piece's
// transform, so a later move (which kills the piece's tweens) or the piece's destruction cancels it.
void StartPulseLater(engine::Ref<engine::RectTransform> piece) {
    if (!piece) return;
    engine::DOTween::DelayedCall(kPulseDelay, [piece] {
        // The piece is tested again because it may have been destroyed during the half second
        // since the test above.
        if (!piece) return;
        engine::DOTween::Sequence()
            .Append(engine::DOScale(piece.Get(), kPulseHigh, kPulseHalf).SetEase(Ease::Linear))
            .Append(engine::DOScale(piece.Get(), kPulseLow, kPulseHalf).SetEase(Ease::Linear))
            .SetLoops(-1, engine::LoopType::Restart);
    }).SetTarget(piece.Get());
}

}  // namespace

// Builds the piece completely before it touches the seat's entry in spawnedPieces. A request that
// fails a check therefore leaves the seat's earlier piece on the board and still held.
// AnimateBoardFromJson later finds the piece through that map entry.
void UiEffects::SpawnAtPositionWithScaleIn(int seat, Transform* anchor, std::optional<std::int64_t> number,
                                           float value, std::string_view label) {
    const std::string numberText = number ? std::to_string(*number) : std::string();
    // Logged ahead of the checks, so refused requests leave a trace too; that is why a null anchor
    // needs its own text here.
    engine::Log::Info(FormatText(texts::kPieceSpawn, {std::to_string(seat),
                                                      anchor ? PositionText(anchor->position())
                                                             : std::string(texts::kPieceNoPosition),
                                                      numberText, FloatText(value), label}),
                      this);
    // The range test must stay first: seat - 1 indexes the prefab table, and seat 0 would read
    // index -1 if the name were tested before it.
    if (seat < 1 || seat > 3 || texts::kPiecePrefabs[seat - 1].empty())
        return engine::Log::Warning(FormatText(texts::kPieceNoPrefabName, {std::to_string(seat)}), this);
    const std::string_view prefabName = texts::kPiecePrefabs[seat - 1];
    auto* prefab = engine::Resources::Load<GameObject>(prefabName);
    if (!prefab) return engine::Log::Warning(FormatText(texts::kPieceNoPrefab, {prefabName}), this);
    if (!anchor || !boardParent) return engine::Log::Warning(texts::kPieceNoParent, this);

    // The anchor supplies only the position. The piece becomes a child of boardParent, so it does
    // not follow the anchor afterwards.
    GameObject* piece =
        engine::Instantiate(prefab, anchor->position(), engine::Quaternion::identity(), boardParent.Get());
    // Every part is needed; a prefab without one gives no piece rather than a half-filled one.
    GameObject* parts[5] = {};
    const std::string_view names[5] = {texts::kPieceNumberChild, texts::kPieceLabelChild,
                                       texts::kPieceValueChild, texts::kPieceDecorationChild1,
                                       texts::kPieceDecorationChild2};
    for (int i = 0; i < 5; ++i) {
        parts[i] = DirectChild(piece, names[i]);
        // The order of names matters: the first three are the text children and are filled by
        // index below, while the two decorations only have to exist.
        const bool needsText = i < 3;
        // This test is what lets the SetText calls further down use the component without a null
        // check.
        if (!parts[i] || (needsText && !parts[i]->GetComponent<engine::TextMeshProUGUI>())) {
            engine::Log::Warning(FormatText(texts::kPieceMissingChild, {prefabName, names[i]}), this);
            engine::Object::DestroyImmediate(piece);
            return;
        }
    }
    // The seat's earlier piece goes: left on the board it would outlive every later clear-up.
    if (auto earlier = spawnedPieces.find(seat); earlier != spawnedPieces.end() && earlier->second)
        engine::Object::Destroy(earlier->second.Get());
    spawnedPieces[seat] = piece;

    // Scaled to zero before the pop starts, so the piece is not seen at the prefab's own size
    // first.
    piece->transform()->SetLocalScale(Vector3::zero());
    AnimateScale(piece->transform(), kPiecePopDuration, Vector3(1.2f, 1.2f, 1.0f));
    parts[0]->GetComponent<engine::TextMeshProUGUI>()->SetText(numberText);
    parts[1]->GetComponent<engine::TextMeshProUGUI>()->SetText(std::string(label));
    parts[2]->GetComponent<engine::TextMeshProUGUI>()->SetText(FloatText(value));
    parts[3]->SetActive(true);
    parts[4]->SetActive(true);
}

// The position of an entry in the payload gives the kind, which picks the destination, cue and
// caption; the id inside it picks the piece. For example, a second entry with id 3 moves the piece
// held under 3 to the catalog's object for variant 3 and kind 2. An entry that cannot be served is
// skipped and the remaining ones still run.
void UiEffects::AnimateBoardFromJson(const engine::Json& data) {
    if (!data.is_object()) return engine::Log::Warning(texts::kPieceNoData, this);
    ThemeCatalog* catalog = ThemeCatalog::Instance();
    const SessionDataStore* session = SessionDataStore::Instance();
    for (int kind = 1; kind <= 3; ++kind) {
        const engine::Json& entry = engine::GetObject(data, texts::kBoardSeatMembers[kind - 1]);
        const int id = engine::GetInt(entry, texts::kBoardIdMember, -1);
        // -1 is also the default for an absent id, so an entry without one is passed over
        // silently.
        if (id == -1) continue;
        auto found = spawnedPieces.find(id);
        if (found == spawnedPieces.end() || !found->second) continue;
        GameObject* piece = found->second.Get();
        GameObject* target = catalog ? catalog->GetObjectByVariantAndKind(id, kind) : nullptr;
        engine::RectTransform* rect = piece->rectTransform();
        // Tested before the kill below, so a piece with no destination keeps whatever tweens it is
        // running.
        if (!target || !rect || !target->rectTransform()) continue;

        // Stops a move still in progress, which would otherwise compete with the new one for the
        // same anchored position. The new move starts from wherever the piece has got to.
        engine::DOTween::Kill(rect);
        engine::Ref<engine::RectTransform> moved(rect);
        engine::DOAnchorPos(rect, target->rectTransform()->anchoredPosition(), kPieceMoveDuration)
            .SetEase(Ease::OutQuad)
            .OnComplete([moved, kind] {
                // Only kind 1 leads to the pulse, which begins about 1.1 seconds after the
                // payload: 0.6 for the move and 0.5 for the delay.
                if (kind == 1) StartPulseLater(moved);
            });

        // The cue sounds only for the local player's own piece; other seats move silently.
        if (session && id == session->localSeat) PlayMoveCue(kMoveCues[kind - 1]);

        GameObject* style = DirectChild(piece, texts::kPieceStyleChild);
        GameObject* caption = DirectChild(piece, texts::kPieceCaptionChild);
        // A missing caption is reported but does not stop the style change below.
        if (!caption)
            engine::Log::Warning(
                FormatText(texts::kPieceMissingChild, {piece->GetName(), texts::kPieceCaptionChild}), this);
        else if (auto* text = caption->GetComponent<engine::TextMeshProUGUI>())
            text->SetText(std::string(texts::kPieceCaptions[kind - 1]));
        if (!style) {
            engine::Log::Warning(
                FormatText(texts::kPieceMissingChild, {piece->GetName(), texts::kPieceStyleChild}), this);
            // Only the style step is lost here; the move and the caption have already been
            // handled.
            continue;
        }
        if (auto* image = style->GetComponent<engine::Image>()) {
            engine::Sprite* sprite = nullptr;
            // The id indexes the sprite table, so it is range-checked first; any other id leaves
            // the sprite null, and the image is then cleared. Kind 1 uses column 0, kinds 2 and 3
            // share column 1.
            if (id >= 1 && id <= 3)
                sprite = engine::Resources::Load<engine::Sprite>(
                    texts::kPieceStyleSprites[id - 1][kind == 1 ? 0 : 1]);
            image->SetSprite(sprite);
        } else {
            engine::Log::Warning(
                FormatText(texts::kPieceStyleNoImage, {std::to_string(id), std::to_string(kind)}), this);
        }
        PanelTransitions::FadeIn(style, kStyleFadeDuration);
    }
}

}  // namespace mossgrove
