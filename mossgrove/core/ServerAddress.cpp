#include "core/ServerAddress.h"

#include <algorithm>
#include <optional>

#include "engine/net/Url.h"

namespace mossgrove {

bool IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]") return true;
    if (!host.starts_with("127.")) return false;
    return std::all_of(host.begin(), host.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

bool IsAllowedServerAddress(std::string_view address) {
    std::optional<engine::Uri> uri = engine::Uri::Parse(address);
    if (!uri || uri->Host().empty()) return false;
    const std::string& scheme = uri->Scheme();
    if (scheme == "https" || scheme == "wss") return true;
    return (scheme == "http" || scheme == "ws") && IsLoopbackHost(uri->Host());
}

}  // namespace mossgrove
