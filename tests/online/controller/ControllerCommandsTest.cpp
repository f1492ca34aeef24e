/*
 * Checks how the controller takes in server commands: AcceptCommand holds them in a queue until
 * MarkCommandTableReady, which runs the queue in order, and from then on passes them straight to
 * the router. The router's turn-result command writes its argument to the log, and the tests read
 * the order and number of runs back from there. Controller and router point at each other, and the
 * fixture must set both links before a command is sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "online/router/CommandRouter.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "support/EngineTest.h"
#include "support/TurnResultTrace.h"

using namespace engine;
using namespace mossgrove;
namespace texts = online_texts;

namespace {

// A null argument leaves the args key out altogether, while an empty object is kept as args, so
// the two make different commands.
Json Command(const std::string& name, Json args = Json()) {
    Json command{{std::string(texts::kCommandName), name}};
    if (!args.is_null()) command[std::string(texts::kCommandArgs)] = std::move(args);
    return command;
}

// A controller and its router. The turn-result command logs its argument, so the log shows what ran.
class Commands : public testing_support::EngineTest {
protected:
    Commands() {
        GameObject* host = GameObject::Create("controller");
        controller = host->AddComponent<OnlineGameController>();
        router = host->AddComponent<CommandRouter>();
        controller->commandRouter = router;
        router->controller = controller;
        log.Clear();
    }

    static Json TurnResult(Json args = Json()) { return Command(std::string(texts::kRouterKeyTurnResult), args); }
    std::vector<std::string> Ran() const { return testing_support::TurnResultsIn(log); }

    OnlineGameController* controller = nullptr;
    CommandRouter* router = nullptr;
};

TEST_F(Commands, CommandsBeforeTheTableIsReadyWaitAndRunInArrivalOrder) {
    controller->AcceptCommand(TurnResult(Json{{"x", 1}}));
    controller->AcceptCommand(TurnResult(Json{{"x", 2}}));
    controller->AcceptCommand(TurnResult(Json{{"x", 3}}));
    EXPECT_TRUE(Ran().empty());
    // Nothing has run at this point; the count shows that the commands are held and not dropped.
    EXPECT_EQ(controller->QueuedCommands(), 3u);
    controller->MarkCommandTableReady();
    EXPECT_EQ(Ran(), (std::vector<std::string>{R"({"x":1})", R"({"x":2})", R"({"x":3})"}));
    EXPECT_EQ(controller->QueuedCommands(), 0u);
    // Once the table is ready a command runs within the call.
    controller->AcceptCommand(TurnResult(Json{{"x", 4}}));
    EXPECT_EQ(Ran().back(), R"({"x":4})");
}

TEST_F(Commands, EmptyUnknownAndMalformedCommandsRunNothing) {
    controller->MarkCommandTableReady();
    // The list holds an empty name, no name, an unknown name, an array, a plain string and a name
    // that is a number.
    for (const Json& command : {Command(""), Json{{"args", 1}}, Command("nope"), Json::array({"a"}), Json("a"),
                                Json{{std::string(texts::kCommandName), 5}}}) {
        SCOPED_TRACE(command.dump());
        controller->AcceptCommand(command);
    }
    EXPECT_TRUE(Ran().empty());
    EXPECT_TRUE(log.Errors().empty());
    // A well-formed command follows, so the missing router is the only reason it doesn't run.
    controller->commandRouter = nullptr;
    controller->AcceptCommand(TurnResult(Json::object()));
    EXPECT_TRUE(Ran().empty());
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 3u);  // two not objects, no router; an unknown name is silent
}

}  // namespace
