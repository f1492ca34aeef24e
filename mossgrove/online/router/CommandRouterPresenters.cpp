/*
 * Turns a list of player result entries into effects on board cells, feedback panels and log
 * lines. The reveal and slide presenters find a cell's rect transform by its number through the
 * theme catalog and hand it to the UI effects service. Services are looked up again on each call,
 * and a missing one is logged and its part of the work left out. The slides also record the
 * entry's seat per cell number in the effects service, while the reveal looks up there the piece
 * placed for a number and seat.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/math/Vector.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "match/FeedbackPresenter.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "online/router/CommandRouter.h"
#include "ui/effects/UiEffects.h"

namespace mossgrove {

namespace texts = online_texts;
using engine::Log;
using Entries = std::vector<ResultPlayerEntry>;

namespace {

// Adds the list's numbers not yet in `cells`, keeping the order of first appearance.
void AddOnce(std::vector<int>& cells, const std::optional<std::vector<int>>& list) {
    // An absent list adds nothing. With `cells` at 4, 7 and a list of 7, 2, 2 the result is 4, 7,
    // 2, because each search also sees the numbers just added.
    if (!list) return;
    for (int number : *list)
        if (std::ranges::find(cells, number) == cells.end()) cells.push_back(number);
}

// An absent list holds nothing; `list` is tested first because the search dereferences it.
bool Holds(const std::optional<std::vector<int>>& list, int number) {
    return list && std::ranges::find(*list, number) != list->end();
}

bool MarkedOn(const ResultPlayerEntry& entry, int cell) { return entry.markedCell && *entry.markedCell == cell; }

// The board cell of `number`: its object's rect transform, or null after one warning (no cell object, or
// `noRect` when the object has no rect transform).
engine::RectTransform* CellRect(const CommandRouter& router, const ThemeCatalog& catalog, int number,
                                std::string_view noRect) {
    const std::string numberText = std::to_string(number);
    const CatalogEntry* entry = catalog.FindEntryByNumber(number);
    if (!entry || !entry->target) {
        Log::Warning(FormatText(texts::kBoardCellMissing, {numberText}), &router);
        return nullptr;
    }
    // A null result makes the presenters skip this cell and go on with the rest.
    engine::RectTransform* rect = entry->target->rectTransform();
    if (!rect) Log::Warning(FormatText(noRect, {numberText}), &router);
    return rect;
}

// The services the cell presenters drive; null after one warning when either is missing.
struct CellServices {
    UiEffects* effects = nullptr;
    ThemeCatalog* catalog = nullptr;
    // True only with both pointers set, so after one test a presenter can dereference either.
    explicit operator bool() const { return effects && catalog; }
};

CellServices CellServicesFor(const CommandRouter& router) {
    CellServices services{UiEffects::Instance(), ThemeCatalog::Instance()};
    // Both pointers are checked before returning, so a call with neither service logs two lines.
    if (!services.effects) Log::Warning(texts::kRouterNoCellsEffects, &router);
    if (!services.catalog) Log::Warning(texts::kRouterNoCatalog, &router);
    return services;
}

FeedbackPresenter* FeedbackFor(const CommandRouter& router) {
    // A missing controller and a controller without a presenter end alike: one warning and null.
    FeedbackPresenter* feedback = router.controller ? router.controller->Feedback() : nullptr;
    if (!feedback) Log::Warning(texts::kRouterNoFeedback, &router);
    return feedback;
}

void ShowGroups(const CommandRouter& router) {
    if (router.controller) router.controller->ShowPanelGroups();
}

}  // namespace

// Merges an entry's lists before highlighting, so a number is lit once per entry. With cellsA 3,
// 5, cellsC 5, cellsB 8 and cell 3, the calls are for 3, 5 and 8. A number shared by two entries
// is highlighted for both, the later entry last.
void CommandRouter::HighlightEntryCells(const Entries& entries) {
    if (entries.empty()) return;
    UiEffects* effects = UiEffects::Instance();
    if (!effects) return Log::Warning(texts::kRouterNoCellsEffects, this);
    for (const ResultPlayerEntry& entry : entries) {
        std::vector<int> cells;
        AddOnce(cells, entry.cellsA);
        AddOnce(cells, entry.cellsC);
        AddOnce(cells, entry.cellsB);
        if (entry.cell) AddOnce(cells, std::vector<int>{*entry.cell});
        for (int number : cells) effects->HighlightEntry(number, entry.colour, kHighlightSeconds, false, true);
    }
}

void CommandRouter::ShowStandings(const Entries& entries) {
    FeedbackPresenter* feedback = FeedbackFor(*this);
    // The panels follow the received order; the sorted copy below serves the log line and the
    // animation.
    if (feedback)
        for (const ResultPlayerEntry& entry : entries) feedback->ShowPanel(entry.seat, entry.points, false);

    Entries ordered = entries;
    // Descending by key, and stable, so equal keys keep their received order: keys 5, 9, 5 put the
    // second entry first, then the first, then the third.
    std::ranges::stable_sort(ordered, std::ranges::greater{}, &CommandRouterLambdaCache::EntryPointsKeyLambda);
    std::string line(texts::kRouterStandingsPrefix);
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        if (i > 0) line += texts::kRouterStandingsSeparator;
        line += CommandRouterLambdaCache::EntryStandingTextLambda(ordered[i]);
    }
    // The line is logged even without a feedback presenter, and holds just the prefix when there
    // are no entries.
    Log::Info(line, this);
    if (feedback) feedback->AnimateItems(ordered, 1, 0);
}

void CommandRouter::RevealCellPopups(const Entries& entries) {
    if (entries.empty()) return;
    const CellServices services = CellServicesFor(*this);
    if (!services) return;
    for (const ResultPlayerEntry& entry : entries) {
        std::vector<int> cells;
        AddOnce(cells, entry.cellsA);
        AddOnce(cells, entry.cellsC);
        // Tested before the skin, so an entry with nothing to reveal causes no skin warning.
        if (cells.empty()) continue;
        if (!entry.skin) {
            Log::Warning(FormatText(texts::kRouterNoSkin, {entry.id}), this);
            continue;
        }
        for (int number : cells) {
            engine::RectTransform* rect = CellRect(*this, *services.catalog, number, texts::kRouterRevealNoRect);
            if (!rect) continue;
            services.effects->SpawnPopupWithButtons(0, entry.seat, rect, entry.skin->number,
                                                    engine::Vector3(1, 1, 1), false, false, true, number);
            // The piece is looked up by cell number and seat, so this must come after the spawn
            // call. When no live piece is found under that pair, the reveal and the parts are
            // skipped for this cell.
            const auto placed = services.effects->placedItems.find({number, entry.seat});
            if (placed == services.effects->placedItems.end() || !placed->second) continue;
            engine::GameObject* piece = placed->second.Get();
            if (!piece->rectTransform()) continue;
            // A revealed piece takes no more presses.
            if (auto* button = piece->GetComponent<engine::Button>()) engine::Object::Destroy(button);
            // cellsC decides even when a number is in both lists: with cellsA 2, 6 and cellsC 6,
            // cell 2 gets the plain figure and cell 6 the listed one.
            const int figure = Holds(entry.cellsC, number) ? kFigureListed : kFigurePlain;
            services.effects->PlaySequencedReveal(entry.seat, number, entry.colour, figure, false);
            ShowParts(piece, MarkedOn(entry, number));
        }
    }
}

// The panel groups are shown before the first return, so an empty list or a missing service does
// not prevent it.
void CommandRouter::SlideEntryCells(const Entries& entries) {
    ShowGroups(*this);
    if (entries.empty()) return;
    const CellServices services = CellServicesFor(*this);
    if (!services) return;
    for (const ResultPlayerEntry& entry : entries) {
        if (!entry.cell) continue;
        const int number = *entry.cell;
        engine::RectTransform* rect = CellRect(*this, *services.catalog, number, texts::kRouterSlideNoRect);
        if (!rect) continue;
        // Stored before the slide starts, and just for cells that have a rect transform. If two
        // entries name the same cell, the later seat replaces the earlier one.
        services.effects->idTiers[number] = entry.seat;
        Log::Info(std::string(texts::kRouterColourPrefix) + entry.colour + std::string(texts::kRouterColourTail),
                  this);
        Log::Info(FormatText(texts::kRouterSlideCell, {rect->gameObject()->GetName()}), this);
        Log::Info(FormatText(texts::kRouterSlideParts, {std::to_string(entry.parts)}), this);
        const bool mark = MarkedOn(entry, number);
        Log::Info(FormatText(texts::kRouterSlideMark, {mark ? "true" : "false"}), this);
        services.effects->SlideAndFadeChild(entry.colour, rect, entry.parts, mark);
    }
}

void CommandRouter::SlideListedCells(const Entries& entries) {
    ShowGroups(*this);
    if (entries.empty()) return;
    const CellServices services = CellServicesFor(*this);
    if (!services) return;
    // Lives outside the loop, so a colour carries over to later entries. If the first entry has
    // its own cell, its listed cells use the default; a second without a cell sets its colour, and
    // a third with a cell still uses the second's.
    std::string colour(texts::kRouterDefaultColour);
    for (const ResultPlayerEntry& entry : entries) {
        // An entry without listed cells is passed over before it can change the carried colour.
        if (!entry.cellsC || entry.cellsC->empty()) continue;
        if (!entry.cell) colour = entry.colour;
        for (int number : *entry.cellsC) {
            engine::RectTransform* rect = CellRect(*this, *services.catalog, number, texts::kRouterListedNoRect);
            if (!rect) continue;
            // Listed cells record their seat in a map apart from the one SlideEntryCells writes,
            // so neither slide overwrites the other's seats.
            services.effects->idTiersB[number] = entry.seat;
            Log::Info(std::string(texts::kRouterColourPrefix) + colour, this);
            Log::Info(FormatText(texts::kRouterListedCell, {rect->gameObject()->GetName()}), this);
            const bool mark = MarkedOn(entry, number);
            Log::Info(FormatText(texts::kRouterListedMark, {mark ? "true" : "false"}), this);
            services.effects->SlideAndFadeChild(colour, rect, 0, mark);
        }
    }
}

// Passes the entries on in received order, an empty list included; without a presenter the warning
// is the sole result.
void CommandRouter::ShowEntryItems(const Entries& entries) {
    if (FeedbackPresenter* feedback = FeedbackFor(*this)) feedback->ShowItems(entries);
}

}  // namespace mossgrove
