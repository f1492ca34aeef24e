#pragma once
// Which server addresses the game may talk to: the secure schemes (https, wss) with any host, the plain ones
// (http, ws) only on a loopback host, where tests run their peers.
//
//   IsAllowedServerAddress("wss://play.example.com")  -> true
//   IsAllowedServerAddress("ws://127.0.0.1:4100")     -> true
//   IsAllowedServerAddress("http://play.example.com") -> false
#include <string_view>

namespace mossgrove {

// localhost, [::1] or a dotted 127.x address.
bool IsLoopbackHost(std::string_view host);
// False too for a text that is not an absolute address, or another scheme.
bool IsAllowedServerAddress(std::string_view address);

}  // namespace mossgrove
