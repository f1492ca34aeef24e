#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "online/CommandRouter.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace mossgrove;
namespace texts = online_texts;

namespace {

Json Command(const std::string& name, Json args = Json()) {
    Json command{{std::string(texts::kCommandName), name}};
    if (!args.is_null()) command[std::string(texts::kCommandArgs)] = std::move(args);
    return command;
}

// A controller and its router, whose actions "a" and "b" record each run with its arguments.
class Commands : public testing_support::EngineTest {
protected:
    Commands() {
        GameObject* host = GameObject::Create("controller");
        controller = host->AddComponent<OnlineGameController>();
        router = host->AddComponent<CommandRouter>();
        controller->commandRouter = router;
        for (const char* name : {"a", "b"})
            router->Register(name, [this, name](const Json& args) { ran.push_back(name + (":" + args.dump())); });
        log.Clear();
    }

    OnlineGameController* controller = nullptr;
    CommandRouter* router = nullptr;
    std::vector<std::string> ran;
};

TEST_F(Commands, CommandsBeforeTheTableIsReadyWaitAndRunInArrivalOrder) {
    controller->AcceptCommand(Command("b", 1));
    controller->AcceptCommand(Command("a", Json{{"x", 2}}));
    controller->AcceptCommand(Command("b"));
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(controller->QueuedCommands(), 3u);
    controller->MarkCommandTableReady();
    EXPECT_EQ(ran, (std::vector<std::string>{"b:1", R"(a:{"x":2})", "b:null"}));
    EXPECT_EQ(controller->QueuedCommands(), 0u);
    controller->AcceptCommand(Command("a", 3));
    EXPECT_EQ(ran.back(), "a:3");
}

TEST_F(Commands, EmptyUnknownAndMalformedCommandsRunNothing) {
    controller->MarkCommandTableReady();
    for (const Json& command : {Command(""), Json{{"args", 1}}, Command("nope"), Json::array({"a"}), Json("a"),
                                Json{{std::string(texts::kCommandName), 5}}}) {
        SCOPED_TRACE(command.dump());
        controller->AcceptCommand(command);
    }
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(log.Errors().empty());
    controller->commandRouter = nullptr;
    controller->AcceptCommand(Command("a"));
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 4u);  // unknown, two not objects, no router
}

}  // namespace
