#pragma once
// Settings the program is launched with that stand, for that run, over what the loaded scenes hold.
#include <string>

namespace engine {

class LaunchSettings {
public:
    // The game service's origin: the web API, the socket server and the picture host all live under it.
    // Empty (the default): each component keeps its scene's own address.
    static const std::string& serviceAddress();
    static void SetServiceAddress(std::string address);
};

}  // namespace engine
