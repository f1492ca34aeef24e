/*
 * Checks which characters count as decimal digits across scripts, and the fixed UTC date forms. A
 * character without a decimal digit value gives -1, and dates are whole seconds since 1970,
 * written out and parsed back.
 */
#include <gtest/gtest.h>

#include "engine/text/Invariant.h"

using namespace engine;

TEST(Invariant, DecimalDigitsOfEveryScriptHaveTheirValue) {
    struct Case {
        char32_t c;
        int value;
    };
    const Case cases[] = {
        {U'0', 0},      {U'9', 9},      {U'\u0660', 0}, {U'\u0669', 9},  // Arabic-Indic
        {U'\u06F4', 4}, {U'\u0967', 1}, {U'\uFF15', 5},                  // extended Arabic-Indic, Devanagari, full width
        {U'\U0001D7CE', 0}, {U'\U0001D7FF', 9},                          // mathematical digits, first and last
        {U'/', -1},     {U':', -1},     {U'a', -1},     {U'\u066A', -1},  // around the runs; Arabic percent sign
        {U'\u00B2', -1}, {U'\u2155', -1}, {U'\u19DA', -1},               // superscript, fraction: numbers, not digits
        {U'\U0010FFFF', -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecimalDigitValue(c.c), c.value) << std::hex << static_cast<unsigned>(c.c);
        // The value 0 still means a digit; only a negative one means none.
        EXPECT_EQ(IsDecimalDigit(c.c), c.value >= 0);
    }
}

TEST(Invariant, DatesAreWrittenInTheFixedFormsAndReadBack) {
    constexpr std::int64_t kLastSecondOf2026 = 1'798'761'599;
    EXPECT_EQ(FormatUtcDateTime(kLastSecondOf2026), "2026-12-31T23:59:59Z");
    EXPECT_EQ(FormatUtcDay(kLastSecondOf2026), "2026-12-31");
    EXPECT_EQ(FormatUtcDay(kLastSecondOf2026 + 1), "2027-01-01");
    // Times before 1970 must round down to the day: -1 is second 86399 of the day before, not a
    // part of day 0.
    EXPECT_EQ(FormatUtcDateTime(-1), "1969-12-31T23:59:59Z");
    EXPECT_EQ(ParseUtcDate(FormatUtcDateTime(kLastSecondOf2026)), kLastSecondOf2026);
    EXPECT_EQ(ParseUtcDate("12/31/2026 11:59:59 PM"), kLastSecondOf2026);
    // The day form is written but not read back: without a time the parser gives nullopt.
    EXPECT_EQ(ParseUtcDate("2026-12-31"), std::nullopt);
}
