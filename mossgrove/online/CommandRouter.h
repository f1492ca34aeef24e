#pragma once
// The table of the server's commands: a command name to the action that runs it with the command's argument
// part. The online controller looks names up here (OnlineGameController::DispatchCommand).
//
//   router->Register("showBanner", [](const engine::Json& args) { ... });
//   if (const auto* action = router->Find(name)) (*action)(args);
//
// For now the table holds only what is registered; the actions of the game's commands come with the router's
// presenters. Main thread only.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/object/Behaviour.h"

namespace mossgrove {

class CommandRouter : public engine::MonoBehaviour {
public:
    using Action = std::function<void(const engine::Json& args)>;
    static void Reflect(engine::TypeBuilder& type);

    // Adds or replaces the action of `name`.
    void Register(std::string name, Action action);
    // The action of `name`, or null.
    const Action* Find(std::string_view name) const;
    // The room step with the server's room record, in its least form until the router's room presenters are
    // built: the record is kept.
    void StartRoomStep(const engine::Json& room) { lastRoom = room; }
    engine::Json lastRoom;

private:
    std::map<std::string, Action, std::less<>> actions_;
};

}  // namespace mossgrove
