// The command router in the shipped entry scene: its sixteen actions with good and bad arguments, the apply
// routine over a round state, and the presenters' edge cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "online/router/CommandRouter.h"
#include "support/EntrySceneFixture.h"
#include "support/TurnResultTrace.h"
#include "ui/effects/EffectsTexts.h"
#include "ui/effects/UiEffects.h"
#include "ui/effects/UiJsonBinder.h"
#include "ui/room/LayoutSnapshot.h"
#include "ui/scene/CoroutineHost.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::online_texts;

namespace {

using Entries = std::vector<ResultPlayerEntry>;

// Builds one command in the shape the router reads from a command list. Null arguments leave the
// argument member out altogether, so Command("noSuchCommand") is an object with the name member
// alone, which is not the same input as a member holding null.
Json Command(std::string_view key, Json args = Json()) {
    Json command{{std::string(texts::kCommandName), std::string(key)}};
    if (!args.is_null()) command[std::string(texts::kCommandArgs)] = std::move(args);
    return command;
}

// Fills in what the tests share and leaves the cells, the cell lists and the skin at their
// defaults. A test that reveals popups must therefore set a skin itself, because an entry without
// one reveals nothing.
ResultPlayerEntry Entry(std::string id, int seat, int points) {
    ResultPlayerEntry entry;
    entry.id = std::move(id);
    entry.seat = seat;
    entry.points = points;
    entry.colour = std::string(core_texts::kKindName2);
    return entry;
}

// Fixture over the loaded entry scene. The log is the main probe: most tests clear it, run one
// command or presenter, and count the lines that appear.
class Router : public testing_support::EntrySceneFixture {
protected:
    // The base fixture is constructed first, so these lookups see the loaded scene. A lookup that
    // finds nothing leaves a null pointer. Clearing the log last keeps start-up lines out of the
    // counts.
    Router() {
        router = FindObjectOfType<CommandRouter>();
        controller = FindObjectOfType<OnlineGameController>();
        effects = UiEffects::Instance();
        log.Clear();
    }

    // Lines holding `fragment`.
    std::size_t Lines(std::string_view fragment) const {
        // Counts lines, not occurrences: a line that holds the fragment twice still counts once.
        const auto entries = log.Entries();
        return static_cast<std::size_t>(std::ranges::count_if(
            entries, [&](const LogEntry& entry) { return entry.text.find(fragment) != std::string::npos; }));
    }
    std::vector<std::string> TurnResults() const { return testing_support::TurnResultsIn(log); }
    // The router's own warnings about the argument of `key`.
    std::size_t ArgumentWarnings(std::string_view key) const {
        // Adds up five different texts, so a result of 1 means one of them was logged once and the
        // others not at all. The last two texts also take a value. They are filled with an empty
        // one and matched as substrings, which works only while that value stands at the end of
        // the text.
        std::size_t count = 0;
        for (std::string_view text : {texts::kRouterNoArgument, texts::kRouterNotObject, texts::kRouterNotArray})
            count += Lines(FormatText(text, {key}));
        return count + Lines(FormatText(texts::kRouterNoNumber, {key, ""})) +
               Lines(FormatText(texts::kRouterBadPart, {key, ""}));
    }
    void RunPresenters(const Entries& entries) {
        router->HighlightEntryCells(entries);
        router->ShowStandings(entries);
        router->RevealCellPopups(entries);
        router->SlideEntryCells(entries);
        router->SlideListedCells(entries);
        router->ShowEntryItems(entries);
    }
    // Collects afresh on each call from the binder's root, in the order in which the parts command
    // colours the images.
    std::vector<Image*> PartImages() const { return CommandRouter::CollectPartImages(router->jsonBinder->root.Get()); }

    CommandRouter* router = nullptr;
    OnlineGameController* controller = nullptr;
    UiEffects* effects = nullptr;
};

// ---- Actions ----

struct ActionCase {
    std::string_view key;
    Json good;
    Json bad;  // null: the action reads no argument, or null is its bad argument (see badIsNull)
    // Empty when the action has no wrong argument to try; this member alone decides whether the
    // second run is skipped.
    std::string_view badText;
    bool badIsNull = false;
};

// Pins three things together: the list of keys with its order, that each key finds its action, and
// which complaint a wrong argument brings.
TEST_F(Router, EveryKeyRunsItsActionAndAMissingOrWrongArgumentIsOneWarning) {
    ASSERT_NE(router, nullptr);
    ASSERT_EQ(router->controller.Get(), controller);
    // The rows must stand in the order of CommandRouter::Actions(), since the two key lists are
    // compared as sequences below. A new action needs its row at the same position. Two rows
    // expect the no-argument text for null, while the others with a bad argument pass a value of
    // the wrong type.
    const std::vector<ActionCase> cases{
        {texts::kRouterKeySnapshot, Json(), Json(), {}},
        {texts::kRouterKeyNumberStep, 5, Json("five"), texts::kRouterNoNumber},
        {texts::kRouterKeyParts, Json::array({1, 2}), Json{{"a", 1}}, texts::kRouterNotArray},
        {texts::kRouterKeyInfoPanel, Json(), Json(), {}},
        {texts::kRouterKeyResultMode2, Json::object(), 7, texts::kRouterNotObject},
        {texts::kRouterKeyRevealThree, Json::object(), Json::array({1}), texts::kRouterNotObject},
        {texts::kRouterKeyMatchEnd, Json::object(), Json(), texts::kRouterNoArgument, true},
        {texts::kRouterKeyTurnStart, Json::object(), "x", texts::kRouterNotObject},
        {texts::kRouterKeyTurnStartAlt, Json::object(), "x", texts::kRouterNotObject},
        {texts::kRouterKeyResultMode1, Json::object(), true, texts::kRouterNotObject},
        {texts::kRouterKeyCellResult, Json::object(), 1.5, texts::kRouterNotObject},
        {texts::kRouterKeyRevealTwo, Json::object(), "x", texts::kRouterNotObject},
        {texts::kRouterKeyTurnResult, Json{{"slot", -1}}, "x", texts::kRouterNotObject},
        {texts::kRouterKeyHelperUse, Json::object(), "x", texts::kRouterNotObject},
        {texts::kRouterKeyRecord, Json::object(), Json(), texts::kRouterNoArgument, true},
        {texts::kRouterKeyBinder, Json::array({1, 2}), Json::object(), texts::kRouterNotArray},
    };
    std::vector<std::string_view> keys;
    for (const auto& action : CommandRouter::Actions()) keys.push_back(action.key);
    std::vector<std::string_view> expected;
    for (const ActionCase& c : cases) expected.push_back(c.key);
    EXPECT_EQ(keys, expected);

    // The cases share one scene, so each action runs on whatever the earlier rows left behind.
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(std::string(c.key));
        log.Clear();
        // Run answers whether the key is known, not whether the action succeeded: the bad argument
        // further down gives true as well.
        EXPECT_TRUE(router->Run(c.key, c.good));
        EXPECT_EQ(Lines(FormatText(texts::kRouterRunning, {c.key})), 1u);
        // Only argument warnings are ruled out here. The action itself may log other lines with
        // such sparse arguments.
        EXPECT_EQ(ArgumentWarnings(c.key), 0u);
        if (c.badText.empty()) continue;
        log.Clear();
        EXPECT_TRUE(router->Run(c.key, c.badIsNull ? Json() : c.bad));
        EXPECT_EQ(ArgumentWarnings(c.key), 1u);
        // ArgumentWarnings knows only the router's five texts. Counting the whole warning level as
        // well shows that the action did not go on with the bad value and complain a second time
        // elsewhere.
        EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
        EXPECT_TRUE(log.Errors().empty());
    }

    log.Clear();
    EXPECT_FALSE(router->Run("noSuchCommand", Json()));
    EXPECT_EQ(Lines(FormatText(texts::kRouterUnknownKey, {"noSuchCommand"})), 1u);
    // A long key from the server is logged cut short, before a letter the cut would split.
    router->Run(std::string(199, 'k') + "\xC3\xA9" + std::string(300, 'k'), Json());
    // The two-byte letter takes bytes 200 and 201, so a cut after 200 bytes would leave half of
    // it. The expected text therefore ends after the 199 plain letters.
    EXPECT_EQ(Lines(FormatText(texts::kRouterUnknownKey, {std::string(199, 'k')})), 1u);
}

TEST_F(Router, TheNumberStepTakesAWholeNumberOrItsIdMemberAndZeroDoesNothing) {
    // Without a coroutine host a number that would step is one warning, so the log tells which ones step.
    Object::DestroyImmediate(CoroutineHost::Instance()->gameObject());
    // The destruction has to be immediate: with a live host the stepping cases would start a
    // coroutine and log no warning to count.
    ASSERT_EQ(CoroutineHost::Instance(), nullptr);
    const std::string noHost = FormatText(texts::kRouterNoHost, {texts::kRouterKeyNumberStep});
    struct Case {
        Json argument;
        bool steps;
        std::string_view warning;  // empty when it steps or does nothing
    };
    // A float passes when its value is whole, as 4.0 does and 2.5 does not. A number inside a
    // string is refused even under the right member name. Null has its own text, while an array or
    // an object without the id member counts as a missing number.
    const std::vector<Case> cases{
        {3, true, {}},
        {4.0, true, {}},
        {Json{{std::string(texts::kRouterNumberIdKey), 6}}, true, {}},
        {0, false, {}},
        {Json{{std::string(texts::kRouterNumberIdKey), 0}}, false, {}},
        {Json{{std::string(texts::kRouterNumberIdKey), "6"}}, false, texts::kRouterNoNumber},
        {Json{{"other", 6}}, false, texts::kRouterNoNumber},
        {2.5, false, texts::kRouterNoNumber},
        {Json::array({1}), false, texts::kRouterNoNumber},
        {Json(), false, texts::kRouterNoArgument},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument.dump());
        log.Clear();
        router->Run(texts::kRouterKeyNumberStep, c.argument);
        EXPECT_EQ(Lines(noHost), c.steps ? 1u : 0u);
        // One warning is due either for the missing host or for the bad argument. For example 3
        // gives one host line and one warning, 2.5 gives no host line and one warning, and 0 gives
        // neither, because zero is valid but steps nothing.
        EXPECT_EQ(log.Entries(LogLevel::Warning).size(), c.steps || !c.warning.empty() ? 1u : 0u);
        if (!c.warning.empty()) {
            EXPECT_EQ(Lines(FormatText(c.warning, {texts::kRouterKeyNumberStep, Dump(c.argument)})), 1u);
        }
    }
}

TEST_F(Router, ActionsHandTheirArgumentToTheirTargets) {
    // The "probe" member means nothing to the action. It shows that the object arrives whole
    // rather than rebuilt from known members.
    const Json turn{{"slot", -1}, {"probe", 7}};
    router->Run(texts::kRouterKeyTurnResult, turn);
    // Comparing the whole list also proves that the result was handed over exactly once.
    EXPECT_EQ(TurnResults(), (std::vector<std::string>{turn.dump()}));

    router->Run(texts::kRouterKeyHelperUse, Json::object());
    EXPECT_TRUE(log.Contains(texts::kHelperNoCell));

    // The snapshot command sends the snapshot's targets to their arranged places at once.
    LayoutSnapshot* snapshot = controller->layoutSnapshot.Get();
    ASSERT_NE(snapshot, nullptr);
    auto* target = GameObject::CreateUI("Target")->rectTransform();
    // Capture sets the targets, and the arranged positions are then replaced by hand, one for each
    // target, so the expected place does not depend on any layout.
    snapshot->Capture({target});
    snapshot->arrangedPositions = {Vector2(40, -20)};
    router->Run(texts::kRouterKeySnapshot, Json());
    // A single step is enough only because the command places the targets directly; a gradual
    // slide would still be on its way.
    Steps(1);
    EXPECT_EQ(target->anchoredPosition(), Vector2(40, -20));
    controller->layoutSnapshot = nullptr;
    log.Clear();
    router->Run(texts::kRouterKeySnapshot, Json());
    EXPECT_TRUE(log.Contains(texts::kRouterNoSnapshot));
    // A missing snapshot is logged as an error, unlike a wrong argument, which is only a warning.
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(Router, ThePartsCommandColoursTheImagesByKindAndOtherKindsWhite) {
    const std::vector<Image*> images = PartImages();
    ASSERT_GE(images.size(), 4u);
    const Color grey(0.5f, 0.5f, 0.5f, 1);
    // Grey serves as a marker for "not touched". It differs from the white given to other kinds,
    // so an image that was skipped can be told from one that was coloured white.
    for (Image* image : images) image->SetColor(grey);

    // Numbers pair with images by position: 2 colours the first image, while 0 and 4 are outside
    // the coloured kinds and turn the second and third white.
    router->Run(texts::kRouterKeyParts, Json::array({2, 0, 4}));
    EXPECT_EQ(images[0]->color(), ThemeCatalog::GetColorByKind(2));
    EXPECT_EQ(images[1]->color(), Color::white());
    EXPECT_EQ(images[2]->color(), Color::white());
    // A list shorter than the images leaves the rest as they were; they are not reset to white.
    for (std::size_t i = 3; i < images.size(); ++i) EXPECT_EQ(images[i]->color(), grey) << i;

    // A part that is no whole number colours nothing; more numbers than images colour every image.
    router->Run(texts::kRouterKeyParts, Json::array({1, "3"}));
    // The first number, 1, is valid, yet the image keeps the colour of kind 2 from the run before.
    // The list is checked as a whole before the first image is coloured.
    EXPECT_EQ(images[0]->color(), ThemeCatalog::GetColorByKind(2));
    // The text names the bad part by its position counted from zero, so the string "3" in second
    // place is part 1.
    EXPECT_EQ(Lines(FormatText(texts::kRouterBadPart, {texts::kRouterKeyParts, "1"})), 1u);
    // Three numbers too many must be ignored without reading past the last image.
    router->ShowPartsList(std::vector<int>(images.size() + 3, 3));
    for (Image* image : images) EXPECT_EQ(image->color(), ThemeCatalog::GetColorByKind(3));
}

// ---- Apply routine ----

TEST_F(Router, TheRoundStateRunsItsCommandsAfterTheDelayThenTheQueuedOnes) {
    // While the table is not ready, AcceptCommand queues the command instead of running it. The
    // flag has to be cleared before the call.
    controller->commandTableReady = false;
    controller->AcceptCommand(Command(texts::kRouterKeyTurnResult, Json{{"queued", 1}}));
    // Two runnable commands enclose five that are not: an unknown key, a plain 5, a name that is a
    // number, an empty name and no name at all. None of the five may end the list, so n 2 must
    // still run. The last three together give a single key-not-text line.
    const Json state{{"players", Json::array()},
                     {"commands", Json::array({Command(texts::kRouterKeyTurnResult, Json{{"n", 1}}),
                                               Command("noSuchCommand"), 5, Json{{std::string(texts::kCommandName), 7}},
                                               Command(""), Json{{std::string(texts::kCommandArgs), 1}},
                                               Command(texts::kRouterKeyTurnResult, Json{{"n", 2}})})}};
    GameObject* board = GameObject::CreateUI("Board");
    // Switched off beforehand so that the apply routine's switching it on can be seen.
    board->SetActive(false);
    controller->boardObject = board;
    router->StartRoomStep(state);
    // At 0.8 of the delay nothing may have happened yet: no command, no open table, no board.
    runtime->RunFor(CommandRouter::kApplyDelaySeconds * 0.8);
    EXPECT_TRUE(TurnResults().empty());
    EXPECT_FALSE(controller->commandTableReady);
    EXPECT_FALSE(board->activeSelf());

    // This brings the total to 1.2 times the delay, past the moment of applying but not dependent
    // on the exact frame.
    runtime->RunFor(CommandRouter::kApplyDelaySeconds * 0.4);
    // The queued command was accepted first but runs last, because the queue is emptied only after
    // the state's own list is through.
    EXPECT_EQ(TurnResults(), (std::vector<std::string>{R"({"n":1})", R"({"n":2})", R"({"queued":1})"}));
    EXPECT_TRUE(controller->commandTableReady);
    EXPECT_EQ(controller->QueuedCommands(), 0u);
    EXPECT_EQ(Lines(FormatText(texts::kRouterUnknownKey, {"noSuchCommand"})), 1u);
    EXPECT_EQ(Lines(texts::kRouterCommandNotObject), 1u);
    EXPECT_EQ(Lines(texts::kRouterKeyNotText), 1u);
    EXPECT_TRUE(board->activeSelf());
}

TEST_F(Router, AStateWithoutACommandListOrThatReadsBadlyStillOpensTheTable) {
    // The second state has the wrong type in both members. A list that is no array is reported
    // just like a missing one, and the bad players value must not stop the routine before it opens
    // the table.
    for (const Json& state : {Json{{"players", Json::array()}}, Json{{"players", 5}, {"commands", "x"}}}) {
        SCOPED_TRACE(state.dump());
        // The previous pass left the table open, so it is closed again; otherwise the queued
        // command would run at once and the test would show nothing about the routine.
        controller->commandTableReady = false;
        controller->AcceptCommand(Command(texts::kRouterKeyTurnResult, Json{{"queued", 1}}));
        log.Clear();
        router->StartRoomStep(state);
        runtime->RunFor(CommandRouter::kApplyDelaySeconds + 0.1);
        EXPECT_TRUE(controller->commandTableReady);
        EXPECT_EQ(TurnResults(), (std::vector<std::string>{R"({"queued":1})"}));
        EXPECT_EQ(Lines(texts::kRouterNoCommandList), 1u);
        EXPECT_TRUE(log.Errors().empty());
    }
    log.Clear();
    router->StartRoomStep(Json("not a state"));
    // No time is run before this check: a state that is no object is refused inside the call, not
    // after the delay.
    EXPECT_EQ(Lines(texts::kRouterStateNotObject), 1u);
}

// ---- Presenters ----

TEST_F(Router, AnEmptyListShowsOnlyThePanelGroupsAndAnEmptyStandingsLine) {
    // The groups start hidden so that the presenters must show them. A group that the scene does
    // not set is skipped here and in the check.
    for (GameObject* group : {controller->panelGroupA.Get(), controller->panelGroupB.Get(),
                              controller->panelGroupC.Get()})
        if (group) group->SetActive(false);
    RunPresenters({});
    for (GameObject* group : {controller->panelGroupA.Get(), controller->panelGroupB.Get(),
                              controller->panelGroupC.Get()})
        if (group) {
            EXPECT_TRUE(group->activeSelf());
        }
    EXPECT_EQ(Lines(texts::kRouterStandingsPrefix), 1u);
    EXPECT_TRUE(log.Contains(std::string(texts::kRouterStandingsPrefix)));
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    EXPECT_TRUE(log.Errors().empty());
}

// The order is by falling points, and equal points keep the order of the list. So a 5, c 3, b 5
// becomes a, b, c. The seats 1, 2 and 3 would put c before b if they had a say.
TEST_F(Router, EqualPointsKeepTheirListOrderInTheStandings) {
    router->ShowStandings({Entry("a", 1, 5), Entry("c", 2, 3), Entry("b", 3, 5)});
    const std::string separator(texts::kRouterStandingsSeparator);
    EXPECT_TRUE(log.Contains(std::string(texts::kRouterStandingsPrefix) + "a 5" + separator + "b 5" + separator +
                             "c 3"));
}

TEST_F(Router, ACellInSeveralListsOfOneEntryIsHighlightedAndRevealedOnce) {
    // The lists and the own cell name eight cells in all but only four different ones, so a
    // presenter that does not drop repeats would give a higher count below.
    ResultPlayerEntry entry = Entry("p", 1, 0);
    entry.cellsA = {1, 2};
    entry.cellsC = {2, 3};
    entry.cellsB = {3, 1, 4};
    entry.cell = 1;
    // Needed for the popup half of the test: without a skin the reveal would end at its no-skin
    // warning.
    entry.skin = SkinRecord{2};
    // Without the entry slots each highlight is one warning; without the popup prefab each popup one error.
    effects->entryContainer = nullptr;
    effects->popupPrefab = nullptr;
    router->HighlightEntryCells({entry});
    EXPECT_EQ(Lines(ui_texts::kBoardNoEntryContainer), 4u);  // cells 1, 2, 3 and 4
    router->RevealCellPopups({entry});
    // Cell 4 stands only in cellsB, which is highlighted but gets no popup, so three lines are due
    // here against four above.
    EXPECT_EQ(Lines(FormatText(ui_texts::kPopupNoPrefab, {"1"})), 3u);  // cells 1, 2 and 3
}

TEST_F(Router, ARevealedPieceShowsItsFigureAndFlagsOnlyOnTheMarkedCell) {
    effects->popupPrefab = nullptr;  // the pieces are placed beforehand
    ResultPlayerEntry entry = Entry("p", 2, 0);
    // Cell 5 is the plain case. Cell 6 differs from it in two ways, being listed in cellsC and
    // being the marked cell, so this test does not tell which of the two chooses the figure.
    entry.cellsA = {5};
    entry.cellsC = {6};
    entry.markedCell = 6;
    entry.skin = SkinRecord{1};
    std::map<int, GameObject*> pieces;
    for (int cell : {5, 6}) {
        GameObject* piece = GameObject::CreateUI("Piece" + std::to_string(cell));
        // The button is there to be removed: a revealed piece must no longer have one, as the last
        // check on the pieces shows.
        piece->AddComponent<Button>();
        GameObject* badge = GameObject::CreateUI(std::string(ui_texts::kBadgeChild), piece->transform());
        GameObject::CreateUI(std::string(ui_texts::kBadgeCountChild), badge->transform())
            ->AddComponent<TextMeshProUGUI>();
        for (std::string_view flag : {texts::kPartsFlag1, texts::kPartsFlag2})
            GameObject::CreateUI(std::string(flag), piece->transform());
        // Pieces are found by cell and seat together. With a piece already under that key the
        // reveal uses it and needs no prefab, so the seat here must be the entry's own.
        effects->placedItems[{cell, entry.seat}] = piece;
        pieces[cell] = piece;
    }
    router->RevealCellPopups({entry});
    Steps(1);
    auto count = [](GameObject* piece) {
        return piece->transform()->FindPath(std::string(ui_texts::kBadgeChild) + "/" +
                                            std::string(ui_texts::kBadgeCountChild))
            ->GetComponent<TextMeshProUGUI>()
            ->text();
    };
    // True only when both flags are visible, so for the plain piece one hidden flag is enough to
    // give false.
    auto flagShown = [](GameObject* piece) {
        return piece->transform()->Find(texts::kPartsFlag1)->gameObject()->activeSelf() &&
               piece->transform()->Find(texts::kPartsFlag2)->gameObject()->activeSelf();
    };
    EXPECT_EQ(count(pieces[5]), std::to_string(CommandRouter::kFigurePlain));
    EXPECT_EQ(count(pieces[6]), std::to_string(CommandRouter::kFigureListed));
    EXPECT_FALSE(flagShown(pieces[5]));
    EXPECT_TRUE(flagShown(pieces[6]));
    for (int cell : {5, 6}) EXPECT_EQ(pieces[cell]->GetComponent<Button>(), nullptr) << cell;

    // An entry without a skin reveals nothing.
    entry.skin.reset();
    log.Clear();
    router->RevealCellPopups({entry});
    EXPECT_EQ(Lines(FormatText(texts::kRouterNoSkin, {"p"})), 1u);
}

// An entry with a cell of its own does not lend its colour to listed cells; they use the colour
// carried along from the latest entry without one. Here a has cell 4, so its listed cell 5 gets
// the default colour. Then b has no cell, so cell 6 takes b's colour, and c has cell 7, so cell 8
// still takes b's colour and not its own.
TEST_F(Router, ListedCellsTakeTheColourOfTheLastEarlierEntryWithoutACell) {
    ResultPlayerEntry first = Entry("a", 1, 0);
    first.cell = 4;
    first.colour = std::string(core_texts::kKindName3);
    first.cellsC = {5};
    ResultPlayerEntry second = Entry("b", 2, 0);
    second.colour = std::string(core_texts::kKindName2);
    second.cellsC = {6};
    ResultPlayerEntry third = Entry("c", 3, 0);
    third.cell = 7;
    third.colour = std::string(core_texts::kKindName3);
    third.cellsC = {8};
    router->SlideListedCells({first, second, third});

    std::vector<std::string> colours;
    const std::string prefix(texts::kRouterColourPrefix);
    // Takes the rest of each line after the prefix, in log order, which is the order in which the
    // cells were slid.
    for (const LogEntry& line : log.Entries())
        if (const auto at = line.text.find(prefix); at != std::string::npos)
            colours.push_back(line.text.substr(at + prefix.size()));
    EXPECT_EQ(colours, (std::vector<std::string>{std::string(texts::kRouterDefaultColour),
                                                 std::string(core_texts::kKindName2),
                                                 std::string(core_texts::kKindName2)}));
    // Each listed cell is owned by the seat of the entry that lists it, whatever colour it took.
    // The own cells 4 and 7 are not entered in this map.
    EXPECT_EQ(effects->idTiersB, (std::map<int, int>{{5, 1}, {6, 2}, {8, 3}}));

    // The entry slide owns each entry's own cell by its seat, a later entry replacing an earlier owner.
    ResultPlayerEntry again = Entry("d", 2, 0);
    again.cell = 4;
    router->SlideEntryCells({first, third, again});
    // Seat 1 took cell 4 first and the later entry with seat 2 replaced it. Indexing a map adds a
    // missing key with 0, so a cell that was never entered fails the comparison instead of
    // throwing.
    EXPECT_EQ(effects->idTiers[4], 2);
    EXPECT_EQ(effects->idTiers[7], 3);
}

TEST_F(Router, CollectPartImagesReadsTheGrandchildrenInChildOrder) {
    GameObject* root = GameObject::CreateUI("Root");
    std::vector<Image*> expected;
    for (const char* group : {"G1", "G2"}) {
        GameObject* holder = GameObject::CreateUI(group, root->transform());
        for (const char* part : {"A", "B"})
            expected.push_back(GameObject::CreateUI(part, holder->transform())->AddComponent<Image>());
        // A grandchild without an image must be passed over without leaving a null pointer in the
        // list.
        GameObject::CreateUI("Plain", holder->transform());
    }
    // The root's own image is outside the expected list, which holds G1's A and B followed by G2's
    // A and B.
    root->AddComponent<Image>();
    EXPECT_EQ(CommandRouter::CollectPartImages(root->transform()), expected);
    EXPECT_TRUE(CommandRouter::CollectPartImages(nullptr).empty());
}

}  // namespace
