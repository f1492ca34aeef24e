/*
 * Builds and clears the record rows of the online lists, starts the listed-piece effect, and turns
 * JSON payloads into score entries and row visibility. AddRecordRow picks a parent by list type,
 * fills a prefab copy through FillRow and notes it in rowsById_, which ClearRecordRows later
 * empties. The three Destroy methods and ShowListedEffect work on maps held by UiEffects rather
 * than by the controller, so without a UiEffects instance they touch no views.
 */
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/ServerRecordListView.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "ui/effects/UiEffects.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/images/RemoteImageView.h"

namespace mossgrove {

namespace texts = online_texts;

namespace {

constexpr engine::Color kNoTierColor{0, 0, 0, 0.12f};

// Types 2 and 3 have their own parents; every other value, such as 0, 1 or 7, falls to the default
// one. The result can be null, so the caller must test it.
engine::Transform* RowParent(OnlineGameController& self, int listType) {
    if (listType == 2) return self.rowParentSecond.Get();
    if (listType == 3) return self.rowParentThird.Get();
    return self.rowParentDefault.Get();
}

// Looks children up by name and treats each as optional: a prefab without one of them, or without
// the expected component on it, still gets the rest filled in.
void FillRow(engine::GameObject* row, const ControllerRowRecord& record, RemoteImageCache* source) {
    engine::Transform* at = row->transform();
    if (engine::Transform* title = at->Find(texts::kRowTitle))
        if (auto* text = title->gameObject()->GetComponent<engine::TextMeshProUGUI>()) {
            text->SetText(record.title);
            text->SetColor(engine::Color::white());
        }
    if (engine::Transform* picture = at->Find(texts::kRowPicture))
        if (auto* view = picture->gameObject()->GetComponent<RemoteImageView>())
            view->LoadWithOptions(record.pictureName, record.level, source, record.tier);
    if (engine::Transform* hidden = at->Find(texts::kRowHidden)) hidden->gameObject()->SetActive(false);
    // Tier 2 takes its colour from the theme catalog, while 0 or 4 is out of range and gets the
    // faint fallback.
    if (engine::Transform* tier = at->Find(texts::kRowTier))
        if (auto* image = tier->gameObject()->GetComponent<engine::Image>())
            image->SetColor(record.tier >= 1 && record.tier <= 3 ? ThemeCatalog::GetColorByKind(record.tier)
                                                                 : kNoTierColor);
}

}  // namespace

// The record, parent and prefab are checked before Instantiate, so a refused call neither creates
// a row nor activates the parent.
void OnlineGameController::AddRecordRow(const ControllerRowRecord* record, int listType) {
    if (!record) return engine::Log::Error(texts::kRowNoRecord, this);
    try {
        engine::Log::Info(FormatText(texts::kRowRecord, {engine::ToJsonText(*record)}), this);
        engine::Transform* parent = RowParent(*this, listType);
        if (!parent) return engine::Log::Error(FormatText(texts::kRowNoParent, {std::to_string(listType)}), this);
        if (!rowPrefab) return engine::Log::Error(texts::kRowNoPrefab, this);
        if (!parent->gameObject()->activeSelf()) parent->gameObject()->SetActive(true);
        engine::GameObject* row = engine::Instantiate(rowPrefab.Get(), parent);
        row->SetActive(true);
        row->transform()->SetLocalScale(engine::Vector3::one());
        row->transform()->SetLocalPosition(engine::Vector3::zero());
        FillRow(row, *record, imageSource.Get());
        // ClearRecordRows finds rows only through this map, so a row left out of it would survive
        // a clear.
        rowsById_[record->id] = RowEntry{row, listType};
        if (layoutRoot) {
            // Canvases are brought up to date first, then the parent is laid out at once instead
            // of on a later layout pass. A parent that is not a RectTransform skips the rebuild.
            engine::Canvas::ForceUpdateCanvases();
            if (auto* rect = dynamic_cast<engine::RectTransform*>(parent))
                engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        }
        engine::Log::Info(FormatText(texts::kRowAdded, {record->title, std::to_string(listType)}), this);
    } catch (const std::exception& error) {
        engine::Log::Error(FormatText(texts::kRowFailed, {error.what()}), this);
    }
}

void OnlineGameController::ClearRecordRows() {
    for (auto& [id, entry] : rowsById_)
        if (entry.row) engine::Object::Destroy(entry.row.Get());
    rowsById_.clear();
}

namespace {

// Templated on the key so maps with different key types can share it. The clear keeps later
// lookups, such as the one in ShowListedEffect, from meeting destroyed views.
template <typename Key>
void DestroyViews(std::map<Key, engine::Ref<engine::GameObject>>& views) {
    for (auto& [key, view] : views)
        if (view) engine::Object::Destroy(view.Get());
    views.clear();
}

}  // namespace

void OnlineGameController::DestroyPairViews() {
    if (UiEffects* effects = UiEffects::Instance()) DestroyViews(effects->placedItems);
}

void OnlineGameController::DestroyIdViews() {
    if (UiEffects* effects = UiEffects::Instance()) DestroyViews(effects->spawnedPieces);
}

void OnlineGameController::DestroyCellViews() {
    if (UiEffects* effects = UiEffects::Instance()) DestroyViews(effects->spawnedPiecesB);
}

namespace {

// The piece a listed effect flies off.
struct ListedPiece {
    int id = 0;
};
TERN_RECORD(ListedPiece, id);

constexpr engine::Vector3 kListedOffset{-450.0f, 100.0f, 0.0f};
constexpr engine::Vector3 kListedSpin{0.0f, 0.0f, 1080.0f};
constexpr float kListedSeconds = 1.0f;

}  // namespace

// Finds the view of the payload's piece in spawnedPieces and animates it. An unreadable payload is
// an error, while an id without a usable view is only a warning.
void OnlineGameController::ShowListedEffect(const engine::Json& payload) {
    ListedPiece piece;
    // A payload that is not an object becomes end(), so one test covers it and a missing key. That
    // test must stay first, because the others dereference part.
    const auto part = payload.is_object() ? payload.find(texts::kListedPartKey) : payload.end();
    if (part == payload.end() || !part->is_object() || !engine::FromJson(*part, piece).ok())
        return engine::Log::Error(FormatText(texts::kListedUnreadable, {engine::Dump(payload)}));
    engine::GameObject* object = nullptr;
    if (UiEffects* effects = UiEffects::Instance())
        if (const auto view = effects->spawnedPieces.find(piece.id); view != effects->spawnedPieces.end())
            object = view->second.Get();
    auto* rect = object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
    if (!rect) return engine::Log::Warning(FormatText(texts::kListedNoView, {std::to_string(piece.id)}));
    rect->SetPivot({0.5f, 0.5f});
    // The callback destroys every view in spawnedPieces, this piece's included.
    UiEffects::MoveRotateFade(object, kListedOffset, 0.0f, kListedSpin, kListedSeconds, [] { DestroyIdViews(); });
}

// Rates the answer from 0 to 1 by its distance from the target: for target 200, an answer of 150
// gives 1 - 50/200 = 0.75, and 500 gives -0.5, clamped to 0. An entry without a numeric value
// keeps the fallback.
ScoreEntry OnlineGameController::ReadScoreEntry(std::string_view key, const engine::Json& payload, double target,
                                                double fallback) {
    constexpr std::int64_t kNoTime = std::numeric_limits<std::int64_t>::max();
    const std::string name(key);
    const engine::Json* part = payload.is_object() && payload.contains(name) ? &payload[name] : nullptr;
    if (!part || !part->is_object()) {
        engine::Log::Info(FormatText(texts::kScoreNoEntry, {key}));
        // With no entry at all the result carries infinity and the largest time; the fallback is
        // not used.
        return {name, nullptr, std::numeric_limits<double>::infinity(), kNoTime};
    }
    ScoreEntry score{name, *part, fallback, kNoTime};
    const auto value = part->find(texts::kScoreValue);
    if (value != part->end() && value->is_number()) {
        const double answer = value->get<double>();
        // A zero target has no scale to measure against: only an exact answer is close.
        const double closeness = target == 0 ? (answer == 0 ? 1.0 : 0.0) : 1.0 - std::abs(answer - target) / target;
        // A huge answer over a tiny target can overflow, and std::clamp would let a NaN through,
        // so results that are not finite become 0 first.
        score.closeness = std::isfinite(closeness) ? std::clamp(closeness, 0.0, 1.0) : 0.0;
    } else {
        engine::Log::Warning(FormatText(texts::kScoreNoValue, {key}));
    }
    const auto time = part->find(texts::kScoreTime);
    if (time != part->end() && time->is_number_integer()) score.answerTime = time->get<std::int64_t>();
    return score;
}

// Rows whose keys are not listed keep their state. For a listed key, any value that differs from
// kRowShowValue hides the row.
void OnlineGameController::ApplyRowVisibility(const engine::Json& visibility) {
    if (!visibility.is_object() || visibility.empty()) return engine::Log::Warning(texts::kRowVisibilityEmpty, this);
    ServerRecordListView* view = ServerRecordListView::Instance();
    if (!view) return engine::Log::Warning(texts::kRowVisibilityNoView, this);
    for (const auto& [key, value] : visibility.items()) {
        if (value == engine::Json(texts::kRowShowValue))
            view->ShowRow(key);
        else
            view->HideRow(key);
    }
}

}  // namespace mossgrove
