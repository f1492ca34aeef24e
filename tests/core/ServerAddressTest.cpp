// Which server addresses the game may talk to.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/ServerAddress.h"

using namespace mossgrove;

namespace {

// Scheme names are compared without regard to case, and loopback covers localhost, [::1] and other
// 127 addresses such as 127.9.0.1. The whole host must match, so 127.0.0.1.example.com is refused
// even though it begins like one. A missing scheme or an empty host is refused too.
TEST(ServerAddress, SecureSchemesGoAnywhereAndPlainOnesOnlyToALoopbackHost) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"https://api.example.com", true},
        {"wss://play.example.com:8443/x", true},
        {"WSS://Play.Example.com", true},
        {"http://127.0.0.1:4100", true},
        {"ws://localhost:4100", true},
        {"http://[::1]:80", true},
        {"ws://127.9.0.1", true},
        {"http://play.example.com", false},
        {"ws://10.0.0.2:4100", false},
        {"http://127.0.0.1.example.com", false},
        {"http://localhost.example.com", false},
        {"ftp://127.0.0.1", false},
        {"file:///tmp/socket", false},
        {"127.0.0.1:4100", false},
        {"", false},
        {"https://", false},
    };
    for (const auto& [address, allowed] : cases)
        EXPECT_EQ(IsAllowedServerAddress(address), allowed) << address;
}

}  // namespace
