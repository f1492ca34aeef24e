// A suite's shared peer that cannot start fails the tests that reach it, naming the peer's own error, so a
// machine without the peers' packages never reports their tests as passed.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/Peer.h"

using engine::test::SuitePeer;

namespace {

std::string ErrorOf(const SuitePeer& peer) {
    try {
        peer->HttpUrl();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

}  // namespace

TEST(SuitePeer, APeerThatCannotStartFailsEveryUseWithItsOwnError) {
    SuitePeer peer;
    peer.Start({}, "no-such-peer.js");
    std::string error = ErrorOf(peer);
    EXPECT_NE(error.find("did not start"), std::string::npos) << error;
    EXPECT_NE(error.find("no-such-peer.js"), std::string::npos) << error;
    EXPECT_EQ(ErrorOf(peer), error) << "every later use fails the same way";
}

TEST(SuitePeer, APeerNeverStartedOrStoppedIsNoPeer) {
    SuitePeer peer;
    EXPECT_FALSE(ErrorOf(peer).empty());
    peer.Start();
    EXPECT_TRUE(ErrorOf(peer).empty());
    peer.Stop();
    EXPECT_FALSE(ErrorOf(peer).empty());
}
