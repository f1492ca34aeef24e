/*
 * Checks full and partial matching under options for case and input length, and how a pattern that
 * does not compile is reported.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Log.h"
#include "engine/text/Pattern.h"

using namespace engine;

TEST(Pattern, MatchesCaseInsensitivelyWithinItsCap) {
    Pattern greeting("^(hello|hi)\\s+there$", {.ignoreCase = true, .maxInputBytes = 64});
    struct Case {
        std::string text;
        bool full;
    };
    const Case cases[] = {
        {"Hello there", true},
        {"HI   THERE", true},
        {"hello", false},
        {"say hello there", false},
        {"hello there" + std::string(100, ' '), false},  // over the cap: never matched
    };
    for (const Case& c : cases) EXPECT_EQ(greeting.FullMatch(c.text), c.full) << c.text;
    EXPECT_TRUE(Pattern("there").PartialMatch("hello there"));
}

TEST(Pattern, HostileInputStaysLinearAndBadPatternsAreReported) {
    // The classic catastrophic case for backtracking engines finishes at once here.
    Pattern nested("^(a+)+$", {.maxInputBytes = 1 << 20});
    // The 100001 bytes stay under the cap of 1048576, so the refusal comes from matching and not
    // from the length.
    std::string attack(100000, 'a');
    attack += 'b';
    EXPECT_FALSE(nested.FullMatch(attack));

    // The capture must exist before the pattern is built. Matching with the broken pattern gives
    // false and adds no second error.
    LogCapture log;
    Pattern broken("(unclosed");
    EXPECT_FALSE(broken.Valid());
    EXPECT_FALSE(broken.PartialMatch("unclosed"));
    EXPECT_EQ(log.Errors().size(), 1u);
}
