#pragma once
// Turns the server's round state into calls on the online controller: its presenters show the state's
// player entries on the board cells and the players board, then each command of its list runs the action
// of its key. The online controller also looks single commands up here (OnlineGameController::DispatchCommand).
//
//   router->StartRoomStep(roomRecord);   // {"players": [...], "commands": [{"name": "startTurn", "args": {...}}]}
//   if (const auto* action = router->Find(name)) (*action)(args);
//
// Rules:
//   - Main thread only. The table holds sixteen actions under distinct keys, built once when the router wakes.
//   - Keys and arguments are server input: an unknown key, a missing argument or one of the wrong kind is
//     one warning and the next command runs; an action that throws is one error and the next command runs.
//     Nothing leaves the apply routine as an exception.
//   - A missing scene reference (controller, JSON binder, players board, UI-effects service, theme catalog)
//     is one warning and that step is skipped.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "online/ResultPlayerEntry.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace mossgrove {

class OnlineGameController;
class UiJsonBinder;

// What a round state carries: the player entries the presenters show and the commands run after them
// (objects with a key under online_texts::kCommandName and an argument under kCommandArgs).
struct RoundStateRecord {
    std::vector<ResultPlayerEntry> players;
    std::optional<std::vector<engine::Json>> commands;
};
TERN_RECORD(RoundStateRecord, players, commands);

// The router's small conversions, one of each for the table and the presenters.
struct CommandRouterLambdaCache {
    // An integer, or an integral float, that an int holds; none for anything else.
    static std::optional<int> TokenToIntLambda(const engine::Json& token);
    // The standings' sort key.
    static int EntryPointsKeyLambda(const ResultPlayerEntry& entry);
    // One standings line: the player id and the points.
    static std::string EntryStandingTextLambda(const ResultPlayerEntry& entry);
};

class CommandRouter : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    engine::Ref<OnlineGameController> controller;
    engine::Ref<UiJsonBinder> jsonBinder;

    // ---- Actions (CommandRouterActions.cpp) ----

    // One row of the table: the command key and what it does with the command's argument.
    struct Action {
        std::string_view key;
        void (*run)(CommandRouter& router, const engine::Json& argument);
    };
    static constexpr std::size_t kActionCount = 16;
    // The table in its order; its keys are distinct (checked when it is compiled).
    static std::span<const Action> Actions();
    // The action of `key`, or null.
    static const Action* Find(std::string_view key);
    // Runs the action of `key` with `argument`; an unknown key (warning) or an action that throws (error) is
    // one line and false.
    bool Run(std::string_view key, const engine::Json& argument);

    // ---- Apply routine (CommandRouterApply.cpp) ----

    static constexpr float kApplyDelaySeconds = 0.5f;
    // Reads the server's room record as a round state and starts the apply routine on this router.
    void StartRoomStep(const engine::Json& room);
    // After kApplyDelaySeconds: the overlay hidden, the controller's board shown, the six presenters over the
    // state's players, every command of its list in order, then the controller's command table marked ready
    // (its queued commands run). A state without a command list runs no command and still marks the table.
    static engine::Routine CreateApplyRoutine(engine::Ref<CommandRouter> router, RoundStateRecord state);

    // ---- Presenters (CommandRouterPresenters.cpp) ----
    // The cells are the theme catalog's numbered entries; a cell without an object or a rect transform is
    // one warning and the next cell follows.

    static constexpr float kHighlightSeconds = 0.8f;
    static constexpr int kFigureListed = 400;  // written on a revealed piece of the third list
    static constexpr int kFigurePlain = 200;

    // Each entry's cells (first, third, second list, then its own cell), each once, highlighted in its colour.
    void HighlightEntryCells(const std::vector<ResultPlayerEntry>& entries);
    // Each seat's points over its row (no cue), one standings line, and the rows in points order, highest
    // first; equal points keep their list order.
    void ShowStandings(const std::vector<ResultPlayerEntry>& entries);
    // Each entry's first and third list cells, each once: a popup on the cell, then the piece placed there
    // for the seat revealed with its figure and its flag parts shown on the entry's marked cell.
    void RevealCellPopups(const std::vector<ResultPlayerEntry>& entries);
    // The panel groups shown; each entry's own cell owned by its seat and its tier object slid there.
    void SlideEntryCells(const std::vector<ResultPlayerEntry>& entries);
    // The panel groups shown; each third list cell owned by its seat and a tier object slid there, in the
    // colour of the last earlier entry without a cell of its own (online_texts::kRouterDefaultColour before).
    void SlideListedCells(const std::vector<ResultPlayerEntry>& entries);
    // Every entry's pictures on the players board.
    void ShowEntryItems(const std::vector<ResultPlayerEntry>& entries);

    // ---- Parts (CommandRouterParts.cpp) ----

    // The part images under the JSON binder's root coloured by kind: number i colours image i with the kind
    // colour of kinds 1 to 3, white for any other number. Images past the numbers, and numbers past the
    // images, are left.
    void ShowPartsList(const std::vector<int>& numbers);
    // The images on the children of `root`'s children, in child order.
    static std::vector<engine::Image*> CollectPartImages(engine::Transform* root);
    // Both flag parts of `object` hidden, then shown when `visible`.
    static void ShowParts(engine::GameObject* object, bool visible);

};

}  // namespace mossgrove
