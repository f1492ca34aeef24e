/*
 * Builds board actions as std::function objects that own copies of their inputs, so they can run
 * long after the caller of the builder has returned. Calling a builder changes nothing on the
 * board; lookups and existence tests happen when the returned function runs. HighlightCell and
 * RemovePiece go through the UiEffects instance of that moment, while ReskinPiece works on the
 * captured piece with art and colour fetched by seat.
 */
#include "online/controller/MatchCallbacks.h"

#include <string>

#include "core/AssetRegistry.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "ui/effects/PanelTransitions.h"
#include "ui/effects/UiEffects.h"

namespace mossgrove {

namespace texts = online_texts;

namespace {

// Seats 2 and 3 wear their own colour; every other seat the default one.
std::string_view SeatColourName(int seat) {
    return seat == 2 || seat == 3 ? OnlineGameController::KindColourName(seat) : texts::kMoveDefaultColour;
}

}  // namespace

std::function<void()> MatchCallbacks::DestroyObject(engine::Ref<engine::GameObject> object) {
    return [object] {
        if (object) engine::Object::Destroy(object.Get());
    };
}

std::function<void()> MatchCallbacks::DestroyHandPieces() {
    return [] { OnlineGameController::DestroyIdViews(); };
}

std::function<void()> MatchCallbacks::HighlightCell(int cell, std::string colour, bool sound) {
    // The closure owns its string, because HighlightEntry is called after the argument is gone.
    return [cell, colour = std::move(colour), sound] {
        if (UiEffects* effects = UiEffects::Instance())
            effects->HighlightEntry(cell, colour, kHighlightSeconds, sound, true);
    };
}

std::function<void()> MatchCallbacks::RemovePiece(int cell, int seat) {
    return [cell, seat] {
        UiEffects* effects = UiEffects::Instance();
        if (!effects) return;
        // The key is the pair, so removing {5, 2} leaves a piece of seat 3 on cell 5 alone.
        const auto placed = effects->placedItems.find({cell, seat});
        if (placed == effects->placedItems.end()) return;
        // An entry can outlast its object: an empty reference skips Destroy but is still erased,
        // and a second run for the same pair then ends at the test above.
        if (placed->second) engine::Object::Destroy(placed->second.Get());
        effects->placedItems.erase(placed);
    };
}

std::function<void()> MatchCallbacks::ReskinPiece(engine::Ref<engine::GameObject> piece, int seat, int skin) {
    return [piece, seat, skin] {
        if (!piece) return;
        // The name is built from whole numbers only and looked up in the registry, never as a path.
        const std::string key = FormatText(texts::kPieceSkinKey, {std::to_string(seat)});
        if (engine::Sprite* sprite = AssetRegistry::FindSprite(key, skin)) {
            if (auto* picture = piece->GetComponent<engine::Image>()) picture->SetSprite(sprite);
        } else {
            engine::Log::Warning(FormatText(texts::kMoveNoSkin, {std::to_string(skin), std::to_string(seat)}),
                                 piece.Get());
        }
        engine::Transform* mark = piece->transform()->Find(texts::kPieceMarkChild);
        if (auto* image = mark ? mark->gameObject()->GetComponent<engine::Image>() : nullptr)
            image->SetColor(ThemeCatalog::GetTertiaryColorByName(SeatColourName(seat)));
        // Reached whether or not a sprite or mark was found, so a piece with missing art still
        // gets its fade.
        PanelTransitions::TweenFadeIn(piece.Get(), kReskinFadeSeconds);
    };
}

}  // namespace mossgrove
