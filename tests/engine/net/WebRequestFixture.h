#pragma once
// Web request tests: a manual-clock runtime plus a real HTTP server on loopback. Frames run until a request
// is done, with a bounded real-time wait on the sockets between frames (the peer is real, so its time is
// too).
#include <chrono>
#include <functional>

#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestPump.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"

namespace testing_support {

class WebRequestTest : public EngineTest {
protected:
    // Steps frames until `done()` holds; false when `limit` of real time passed first.
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            if (!done()) engine::WebRequestPump::Current().WaitForActivity(std::chrono::milliseconds(20));
        }
        return true;
    }
    // Sends and runs frames until the request is done.
    bool Complete(engine::WebRequest& request, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        auto operation = request.SendWebRequest();
        return PumpUntil([&] { return operation.IsDone(); }, limit);
    }

    HttpTestServer server;
};

}  // namespace testing_support
