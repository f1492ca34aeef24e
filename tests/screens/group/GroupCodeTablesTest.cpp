// The group screen's reply codes as tables: each reply's listed codes, their order where codes repeat, and the
// fallbacks, looked up exactly.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/TextFormat.h"
#include "screens/ScreensTexts.h"
#include "screens/group/RecordListScreen.h"

using namespace mossgrove;
namespace texts = mossgrove::screens_texts;
using Table = RecordListScreen::CodeTable;
using Toast = RecordListScreen::CodeToast;

namespace {

// One lookup and its outcome. The code is a view, so it has to refer to text that outlives the
// table, as the constants do.
struct Case {
    Table table;
    std::string_view code;
    // An empty optional means that the lookup yields no toast at all, which is different from a
    // toast with empty text.
    std::optional<Toast> expected;
};

// The second member is the error flag. It takes part in the comparison, so the right text with the
// wrong flag still fails.
Toast Error(std::string_view text) { return {std::string(text), true}; }
Toast Info(std::string_view text) { return {std::string(text), false}; }
// The expectation is built with the pattern and the code together, so a row checks which pattern
// was chosen and that the code was put into it, not the final wording.
Toast WithCode(std::string_view pattern, std::string_view code, bool isError) {
    return {FormatText(pattern, {code}), isError};
}

// This must stay different from every listed code. If it matched one, the fallback rows would find
// a listed entry and no longer exercise the fallback.
constexpr std::string_view kUnlisted = "not_a_group_code";

}  // namespace

// Every row runs the same static lookup, so neither a screen nor a connection is needed. The rows
// are samples of each table, and several reuse one code across tables to show that the table
// decides the meaning: code 17 gives message 18 for an edit, 35 for a request list failure and 40
// for a decision.
TEST(GroupCodeTables, EachReplyMapsItsCodesAndFallsBackAsItsTableSays) {
    // Three kinds of fallback appear below: no toast, a fixed or prefixed text, and the bare code.
    // When a table changes its fallback, both the text and the error flag of its unlisted row have
    // to follow. Code 01 shows the separation: it is an error with message 01 for a create, but
    // for an edit it is unlisted and lands in message 19 as information.
    const std::vector<Case> cases = {
        // Create: listed codes are errors; the rest show the create prefix with the code, as information.
        {Table::Create, texts::kGroupCode01, Error(texts::kGroupMessage01)},
        {Table::Create, texts::kGroupCode07, Error(texts::kGroupMessage07)},
        {Table::Create, texts::kGroupCode08, Error(texts::kGroupMessage08)},
        {Table::Create, texts::kGroupCode14, Error(texts::kGroupMessage14)},
        {Table::Create, kUnlisted, WithCode(texts::kGroupMessage15, kUnlisted, false)},
        // Edit shares codes with create and has its own.
        {Table::Edit, texts::kGroupCode15, Error(texts::kGroupMessage16)},
        {Table::Edit, texts::kGroupCode04, Error(texts::kGroupMessage04)},
        {Table::Edit, texts::kGroupCode17, Error(texts::kGroupMessage18)},
        {Table::Edit, texts::kGroupCode01, WithCode(texts::kGroupMessage19, texts::kGroupCode01, false)},
        // Join failure: the same code as create means another toast; unlisted codes get one fixed error.
        {Table::JoinFailure, texts::kGroupCode07, Error(texts::kGroupMessage20)},
        {Table::JoinFailure, texts::kGroupCode25, Error(texts::kGroupMessage25)},
        {Table::JoinFailure, kUnlisted, Error(texts::kGroupMessage26)},
        {Table::LeaveNotice, texts::kGroupCode26, Info(texts::kGroupMessage27)},
        {Table::LeaveNotice, kUnlisted, std::nullopt},
        {Table::LeaveFailure, texts::kGroupCode31, Error(texts::kGroupMessage32)},
        {Table::LeaveFailure, kUnlisted, WithCode(texts::kGroupMessage33, kUnlisted, false)},
        {Table::OwnGroupNotices, texts::kGroupCode15, Error(texts::kGroupMessage16)},
        {Table::OwnGroupNotices, texts::kGroupCode16, Error(texts::kGroupMessage17)},
        {Table::OwnGroupNotices, kUnlisted, std::nullopt},
        {Table::RequestListFailure, texts::kGroupCode17, Error(texts::kGroupMessage35)},
        {Table::RequestListFailure, kUnlisted, WithCode(texts::kGroupMessage36, kUnlisted, false)},
        // Decision: an unlisted code is shown as it came.
        {Table::Decision, texts::kGroupCode17, Error(texts::kGroupMessage40)},
        {Table::Decision, texts::kGroupCode33, Error(texts::kGroupMessage37)},
        {Table::Decision, kUnlisted, Info(kUnlisted)},
        // Role change: two pairs of codes share a toast.
        {Table::RoleChange, texts::kGroupCode33, Error(texts::kGroupMessage45)},
        {Table::RoleChange, texts::kGroupCode48, Error(texts::kGroupMessage45)},
        {Table::RoleChange, texts::kGroupCode34, Error(texts::kGroupMessage46)},
        {Table::RoleChange, texts::kGroupCode42, Error(texts::kGroupMessage46)},
        {Table::RoleChange, texts::kGroupCode49, Error(texts::kGroupMessage54)},
        {Table::RoleChange, texts::kGroupCode53, Error(texts::kGroupMessage58)},
        {Table::RoleChange, kUnlisted, WithCode(texts::kGroupMessage33, kUnlisted, false)},
        // Claim: its prefix fallback is an error.
        {Table::Claim, texts::kGroupCode57, Error(texts::kGroupMessage62)},
        {Table::Claim, kUnlisted, WithCode(texts::kGroupMessage63, kUnlisted, true)},
        {Table::Invitation, texts::kGroupCode58, Error(texts::kGroupMessage64)},
        {Table::Invitation, texts::kGroupCode49, Error(texts::kGroupMessage67)},
        {Table::Invitation, texts::kGroupCode25, Error(texts::kGroupMessage68)},
        {Table::Invitation, kUnlisted, std::nullopt},
        {Table::Selection, texts::kGroupCode02, Error(texts::kGroupMessage02)},
        {Table::Selection, kUnlisted, WithCode(texts::kGroupMessage15, kUnlisted, false)},
    };
    // A failed expectation does not end the loop, so one run reports every wrong row. The table is
    // printed as its number, followed by the code, to identify the row.
    for (const Case& c : cases)
        EXPECT_EQ(RecordListScreen::ToastForCode(c.table, c.code), c.expected)
            << static_cast<int>(c.table) << " / " << c.code;
}

// Both variants are tried on tables whose fallbacks differ, so that a miss can be told apart from
// a hit.
TEST(GroupCodeTables, CodesMatchExactlySoCaseVariantsAndEmptyCodesFallBack) {
    std::string upper(texts::kGroupCode07);
    // The cast to unsigned char is needed because toupper has undefined behaviour for negative
    // values other than EOF, and plain char may be signed.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // If the code held no lower case letters, the upper case copy would be the same text and the
    // next lookup would prove nothing, so the test stops here.
    ASSERT_NE(upper, texts::kGroupCode07);
    // The exact code gives message 20 in this table, so message 26 shows that the variant was
    // treated as unlisted.
    EXPECT_EQ(RecordListScreen::ToastForCode(Table::JoinFailure, upper), Error(texts::kGroupMessage26));
    // An empty code is not rejected early: it takes the normal fallback, with nothing put in the
    // place of the code.
    EXPECT_EQ(RecordListScreen::ToastForCode(Table::Create, ""), WithCode(texts::kGroupMessage15, "", false));
    // This table has no fallback toast, so the empty code yields nothing.
    EXPECT_EQ(RecordListScreen::ToastForCode(Table::Invitation, ""), std::nullopt);
}

TEST(GroupCodeTables, DifferentCodesAndMessagesAreDifferentTexts) {
    // The set compares views by their characters, not by address, so two constants with equal text
    // collapse into one entry.
    const std::set<std::string_view> codes = {
        texts::kGroupCode01, texts::kGroupCode02, texts::kGroupCode03, texts::kGroupCode04, texts::kGroupCode05,
        texts::kGroupCode06, texts::kGroupCode07, texts::kGroupCode08, texts::kGroupCode09, texts::kGroupCode10,
        texts::kGroupCode11, texts::kGroupCode12, texts::kGroupCode13, texts::kGroupCode14, texts::kGroupCode15,
        texts::kGroupCode16, texts::kGroupCode17, texts::kGroupCode18, texts::kGroupCode19, texts::kGroupCode20,
        texts::kGroupCode21, texts::kGroupCode22, texts::kGroupCode23, texts::kGroupCode24, texts::kGroupCode25,
        texts::kGroupCode26, texts::kGroupCode27, texts::kGroupCode28, texts::kGroupCode29, texts::kGroupCode30,
        texts::kGroupCode31, texts::kGroupCode32, texts::kGroupCode33, texts::kGroupCode34, texts::kGroupCode35,
        texts::kGroupCode36, texts::kGroupCode37, texts::kGroupCode38, texts::kGroupCode39, texts::kGroupCode40,
        texts::kGroupCode41, texts::kGroupCode42, texts::kGroupCode43, texts::kGroupCode44, texts::kGroupCode45,
        texts::kGroupCode46, texts::kGroupCode47, texts::kGroupCode48, texts::kGroupCode49, texts::kGroupCode50,
        texts::kGroupCode51, texts::kGroupCode52, texts::kGroupCode53, texts::kGroupCode54, texts::kGroupCode55,
        texts::kGroupCode56, texts::kGroupCode57, texts::kGroupCode58, texts::kGroupCode59, texts::kGroupCode60,
        texts::kGroupCode61};
    // There are 61 constants in the list, and a single repeated text would leave 60. A code added
    // to the list needs this number raised with it.
    EXPECT_EQ(codes.size(), 61u);
}
