/*
 * Nested captures show that the inner one takes the entries while it lives and hands the sink back
 * to the outer one when destroyed.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Log.h"

using namespace engine;

TEST(Log, CaptureSeesEveryLevelAndRestoresTheSink) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Info("one");
        Log::Warning("two");
        Log::Error("three");
        Log::Exception(std::runtime_error("four"));
        ASSERT_EQ(inner.Entries().size(), 4u);
        // Log::Error and Log::Exception both count.
        EXPECT_EQ(inner.Errors().size(), 2u);
        EXPECT_TRUE(inner.Contains("four"));
    }
    Log::Info("after");
    ASSERT_EQ(outer.Entries().size(), 1u);
    EXPECT_EQ(outer.Entries()[0].text, "after");
}
