// The latency label: pings sent through the socket manager on its timer, the pong of the Socket.IO test peer
// measured across the network thread and shown in its threshold colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/controller/OnlineGameController.h"
#include "online/OnlineTexts.h"
#include "support/SocketManagerFixture.h"
#include "ui/room/ThresholdColorLabel.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = mossgrove::ui_texts;

namespace {

// Follows a ping from the label's timer to the socket peer and the pong back to the label's text
// and colour. PingWatch is static and links the two halves: sending a ping starts it, and the pong
// stops it and reads the elapsed time. Some tests use a connected socket, while others call
// SetValue or the pong handler directly. MakeLabel must run after any connection a test needs,
// since the first ping is due two seconds later.
class ThresholdColorLabelTest : public testing_support::SocketManagerTest {
protected:
    // A fresh label, started; its ping timer counts from now.
    void MakeLabel() {
        GameObject* object = GameObject::CreateUI("Latency");
        // The object is inactive while the text is attached, so the label first wakes with
        // latencyText already set.
        object->SetActive(false);
        label = object->AddComponent<ThresholdColorLabel>();
        text = GameObject::CreateUI("Text", object->transform())->AddComponent<TextMeshProUGUI>();
        label->latencyText = text;
        object->SetActive(true);
        Step();
    }

    static bool SameColour(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

    ThresholdColorLabel* label = nullptr;
    TextMeshProUGUI* text = nullptr;
};

TEST_F(ThresholdColorLabelTest, TheValueIsShownWithTheSuffixInItsThresholdColour) {
    MakeLabel();
    const Color green(0.43f, 0.88f, 0, 1), amber(0.88f, 0.75f, 0, 1), red(1, 0, 0, 1);
    // The pairs sit on both sides of each threshold: 99 is still green and 100 amber, 199 still
    // amber and 200 red.
    const std::vector<std::pair<std::int64_t, Color>> cases{{0, green},   {99, green}, {100, amber},
                                                            {199, amber}, {200, red},  {4000, red}};
    for (const auto& [ms, colour] : cases) {
        label->SetValue(ms);
        EXPECT_EQ(text->text(), std::to_string(ms) + " ms");
        EXPECT_TRUE(SameColour(text->color(), colour)) << ms;
    }
}

TEST_F(ThresholdColorLabelTest, PingsStartAfterTwoSecondsAndRepeatEveryThree) {
    ConnectSocket();
    MakeLabel();
    // 1.9 s and then 2.1 s in total lie on either side of the first ping at 2 s.
    runtime->RunFor(1.9);
    EXPECT_FALSE(ThresholdColorLabel::PingWatch().IsRunning());
    runtime->RunFor(0.2);
    EXPECT_TRUE(ThresholdColorLabel::PingWatch().IsRunning());
    ASSERT_TRUE(WaitReceived(std::string(texts::kEvtPing), 1));
    const PeerJson args = Received(std::string(texts::kEvtPing)).at(0);
    ASSERT_EQ(args.size(), 1u);
    EXPECT_TRUE(args[0].is_number());
    EXPECT_GE(args[0].get<double>(), 2.0);

    // This brings the total to 5.1 s, just past the second ping at 5 s.
    runtime->RunFor(3.0);
    EXPECT_TRUE(WaitReceived(std::string(texts::kEvtPing), 2));
}

TEST_F(ThresholdColorLabelTest, ThePeersPongShowsTheRoundTripOnTheMainThread) {
    ConnectSocket();
    // Without this subscription the peer's pong would have no handler to pass it on to the label.
    OnlineGameController::SubscribeSocketEvents(*socket);
    MakeLabel();
    // The watch must be running before the peer answers, or the pong would count as one with no
    // ping outstanding.
    ASSERT_TRUE(PumpUntil([&] { return ThresholdColorLabel::PingWatch().IsRunning(); }));
    ASSERT_TRUE(WaitReceived(std::string(texts::kEvtPing), 1));

    peer->Post("/emit",
               {{"event", std::string(mossgrove::online_texts::kEvtPong)}, {"args", PeerJson::array({1})}});
    ASSERT_TRUE(PumpUntil([&] { return !text->text().empty(); }));
    EXPECT_FALSE(ThresholdColorLabel::PingWatch().IsRunning());
    const std::string shown = text->text();
    ASSERT_TRUE(shown.ends_with(" ms")) << shown;
    // Cuts the three characters of " ms" from the end, so "12 ms" is read as 12.
    const std::int64_t ms = std::stoll(shown.substr(0, shown.size() - 3));
    EXPECT_GE(ms, 0);
    // The real round trip varies from run to run, so the expected colour is worked out from the
    // number shown.
    EXPECT_TRUE(SameColour(text->color(), ThresholdColorLabel::ColourFor(ms)));
}

TEST_F(ThresholdColorLabelTest, APongWithNoPingOutstandingChangesNothing) {
    MakeLabel();
    label->SetValue(42);
    ThresholdColorLabel::PingWatch().Stop();
    OnlineGameController::OnPongEvent({});
    // Frames are run so that an update queued for the main thread would have had its chance to
    // change the text.
    Steps(2);
    EXPECT_EQ(text->text(), "42 ms");

    // A pong counts once: the second of two reads nothing.
    ThresholdColorLabel::PingWatch().Restart();
    EXPECT_TRUE(ThresholdColorLabel::PingWatch().Stop().has_value());
    EXPECT_FALSE(ThresholdColorLabel::PingWatch().Stop().has_value());
}

TEST_F(ThresholdColorLabelTest, OfflineThePingsWaitWithOneLineAndNoWarning) {
    MakeLabel();
    runtime->RunFor(9.0);  // three ping times
    int waiting = 0;
    for (const LogEntry& entry : log.Entries())
        waiting += entry.text.ends_with(texts::kLatencyWaiting) ? 1 : 0;
    // Pings fall due at 2, 5 and 8 s, but the waiting line is logged for the first alone and not
    // repeated.
    EXPECT_EQ(waiting, 1);
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    EXPECT_FALSE(ThresholdColorLabel::PingWatch().IsRunning());
    EXPECT_TRUE(text->text().empty());
}

}  // namespace
