// The group screen's reply codes: one ordered table per reply, looked up by exact, case-sensitive equality;
// the first equal code wins and a code none lists gets the table's fallback. The same code may mean different
// toasts in different replies.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/TextFormat.h"
#include "screens/ScreensTexts.h"
#include "screens/group/RecordListScreen.h"
#include "ui/effects/UiEffects.h"

namespace mossgrove {

namespace texts = screens_texts;

namespace {

using Table = RecordListScreen::CodeTable;

// One reply code and the toast text for it. Both members are views that own nothing, so the
// characters behind them must outlive the tables; here both come from the constants in
// screens_texts.
struct CodeRow {
    std::string_view code;
    std::string_view message;
};

// What ToastForCode does with a code that no row of the table lists. None and Code do not read
// fallbackText, which is why the tables using them pass {} for it.
enum class Fallback {
    None,    // nothing shown
    Prefix,  // the fallback text with the code in its hole
    Fixed,   // the fallback text alone
    Code,    // the code itself
};

// The rules for one reply. rowsAreErrors marks the toasts of listed codes and fallbackIsError the
// toast of an unlisted one, and the two are independent: Create shows a listed code as an error
// but its fallback as an ordinary toast, while Claim marks both as errors. rows is a span over one
// of the arrays below, so those arrays must keep static storage.
struct CodeTableDef {
    Table table;
    std::span<const CodeRow> rows;
    bool rowsAreErrors;
    Fallback fallback;
    std::string_view fallbackText;
    bool fallbackIsError;
};

// kSelectionRows repeats the first two rows, and both tables use kGroupMessage15 as their
// fallback, so changing one of those texts changes two replies.
constexpr CodeRow kCreateRows[] = {
    {texts::kGroupCode01, texts::kGroupMessage01},
    {texts::kGroupCode02, texts::kGroupMessage02},
    {texts::kGroupCode03, texts::kGroupMessage03},
    {texts::kGroupCode04, texts::kGroupMessage04},
    {texts::kGroupCode05, texts::kGroupMessage05},
    {texts::kGroupCode06, texts::kGroupMessage06},
    {texts::kGroupCode07, texts::kGroupMessage07},
    {texts::kGroupCode08, texts::kGroupMessage08},
    {texts::kGroupCode09, texts::kGroupMessage09},
    {texts::kGroupCode10, texts::kGroupMessage10},
    {texts::kGroupCode11, texts::kGroupMessage11},
    {texts::kGroupCode12, texts::kGroupMessage12},
    {texts::kGroupCode13, texts::kGroupMessage13},
    {texts::kGroupCode14, texts::kGroupMessage14},
};
// Eight of these rows give the same message as kCreateRows. kGroupCode17 has its own wording here:
// the request list, decision and role change tables map it to three other messages, so rows cannot
// simply be merged across replies.
constexpr CodeRow kEditRows[] = {
    {texts::kGroupCode15, texts::kGroupMessage16},
    {texts::kGroupCode04, texts::kGroupMessage04},
    {texts::kGroupCode02, texts::kGroupMessage02},
    {texts::kGroupCode03, texts::kGroupMessage03},
    {texts::kGroupCode13, texts::kGroupMessage13},
    {texts::kGroupCode14, texts::kGroupMessage14},
    {texts::kGroupCode05, texts::kGroupMessage05},
    {texts::kGroupCode06, texts::kGroupMessage06},
    {texts::kGroupCode16, texts::kGroupMessage17},
    {texts::kGroupCode17, texts::kGroupMessage18},
    {texts::kGroupCode09, texts::kGroupMessage09},
};
// kGroupCode07 gives kGroupMessage20 here but kGroupMessage07 in kCreateRows. This table's
// fallback is Fixed, so the player does not see the text of an unlisted code.
constexpr CodeRow kJoinFailureRows[] = {
    {texts::kGroupCode07, texts::kGroupMessage20},
    {texts::kGroupCode21, texts::kGroupMessage21},
    {texts::kGroupCode22, texts::kGroupMessage22},
    {texts::kGroupCode23, texts::kGroupMessage23},
    {texts::kGroupCode24, texts::kGroupMessage24},
    {texts::kGroupCode25, texts::kGroupMessage25},
};
// The one table whose rows are not errors. Any code other than this one gives no toast, because
// its fallback is None.
constexpr CodeRow kLeaveNoticeRows[] = {
    {texts::kGroupCode26, texts::kGroupMessage27},
};
// The fallback text, kGroupMessage33, is shared with the role change table.
constexpr CodeRow kLeaveFailureRows[] = {
    {texts::kGroupCode27, texts::kGroupMessage28},
    {texts::kGroupCode28, texts::kGroupMessage29},
    {texts::kGroupCode29, texts::kGroupMessage30},
    {texts::kGroupCode30, texts::kGroupMessage31},
    {texts::kGroupCode31, texts::kGroupMessage32},
};
// Both rows also stand in kEditRows with the same messages; a code outside these two shows
// nothing.
constexpr CodeRow kOwnGroupNoticesRows[] = {
    {texts::kGroupCode15, texts::kGroupMessage16},
    {texts::kGroupCode16, texts::kGroupMessage17},
};
// An unlisted code still produces a toast, built from kGroupMessage36 with the code in it.
constexpr CodeRow kRequestListFailureRows[] = {
    {texts::kGroupCode32, texts::kGroupMessage34},
    {texts::kGroupCode17, texts::kGroupMessage35},
};
// The fallback is Code, so a reply text that no row matches reaches the player as it came, in a
// toast that is not marked as an error.
constexpr CodeRow kDecisionRows[] = {
    {texts::kGroupCode33, texts::kGroupMessage37},
    {texts::kGroupCode34, texts::kGroupMessage38},
    {texts::kGroupCode16, texts::kGroupMessage17},
    {texts::kGroupCode35, texts::kGroupMessage20},
    {texts::kGroupCode36, texts::kGroupMessage39},
    {texts::kGroupCode17, texts::kGroupMessage40},
    {texts::kGroupCode25, texts::kGroupMessage25},
    {texts::kGroupCode37, texts::kGroupMessage41},
    {texts::kGroupCode38, texts::kGroupMessage42},
};
// Different codes may share a message: kGroupCode34 and kGroupCode42 both give kGroupMessage46,
// and kGroupCode33 and kGroupCode48 both give kGroupMessage45. In kDecisionRows the codes 33 and
// 34 have other messages.
constexpr CodeRow kRoleChangeRows[] = {
    {texts::kGroupCode39, texts::kGroupMessage43},
    {texts::kGroupCode40, texts::kGroupMessage44},
    {texts::kGroupCode33, texts::kGroupMessage45},
    {texts::kGroupCode34, texts::kGroupMessage46},
    {texts::kGroupCode41, texts::kGroupMessage47},
    {texts::kGroupCode42, texts::kGroupMessage46},
    {texts::kGroupCode43, texts::kGroupMessage48},
    {texts::kGroupCode44, texts::kGroupMessage49},
    {texts::kGroupCode45, texts::kGroupMessage50},
    {texts::kGroupCode17, texts::kGroupMessage51},
    {texts::kGroupCode46, texts::kGroupMessage52},
    {texts::kGroupCode47, texts::kGroupMessage53},
    {texts::kGroupCode48, texts::kGroupMessage45},
    {texts::kGroupCode49, texts::kGroupMessage54},
    {texts::kGroupCode50, texts::kGroupMessage55},
    {texts::kGroupCode51, texts::kGroupMessage56},
    {texts::kGroupCode52, texts::kGroupMessage57},
    {texts::kGroupCode53, texts::kGroupMessage58},
};
// Listed and unlisted codes are both shown as errors here; an unlisted one is put into
// kGroupMessage63.
constexpr CodeRow kClaimRows[] = {
    {texts::kGroupCode54, texts::kGroupMessage59},
    {texts::kGroupCode55, texts::kGroupMessage60},
    {texts::kGroupCode56, texts::kGroupMessage61},
    {texts::kGroupCode57, texts::kGroupMessage62},
};
// kGroupCode25 and kGroupCode49 are worded differently here than in the join and role change
// tables. Unlisted codes stay silent.
constexpr CodeRow kInvitationRows[] = {
    {texts::kGroupCode58, texts::kGroupMessage64},
    {texts::kGroupCode46, texts::kGroupMessage52},
    {texts::kGroupCode59, texts::kGroupMessage65},
    {texts::kGroupCode60, texts::kGroupMessage66},
    {texts::kGroupCode49, texts::kGroupMessage67},
    {texts::kGroupCode25, texts::kGroupMessage68},
    {texts::kGroupCode61, texts::kGroupMessage69},
};
// Keep these in step with the first two rows of kCreateRows if both replies are to read the same.
constexpr CodeRow kSelectionRows[] = {
    {texts::kGroupCode01, texts::kGroupMessage01},
    {texts::kGroupCode02, texts::kGroupMessage02},
};

// clang-format off
constexpr CodeTableDef kTables[] = {
    {Table::Create, kCreateRows, true, Fallback::Prefix, texts::kGroupMessage15, false},
    {Table::Edit, kEditRows, true, Fallback::Prefix, texts::kGroupMessage19, false},
    {Table::JoinFailure, kJoinFailureRows, true, Fallback::Fixed, texts::kGroupMessage26, true},
    {Table::LeaveNotice, kLeaveNoticeRows, false, Fallback::None, {}, false},
    {Table::LeaveFailure, kLeaveFailureRows, true, Fallback::Prefix, texts::kGroupMessage33, false},
    {Table::OwnGroupNotices, kOwnGroupNoticesRows, true, Fallback::None, {}, false},
    {Table::RequestListFailure, kRequestListFailureRows, true, Fallback::Prefix, texts::kGroupMessage36, false},
    {Table::Decision, kDecisionRows, true, Fallback::Code, {}, false},
    {Table::RoleChange, kRoleChangeRows, true, Fallback::Prefix, texts::kGroupMessage33, false},
    {Table::Claim, kClaimRows, true, Fallback::Prefix, texts::kGroupMessage63, true},
    {Table::Invitation, kInvitationRows, true, Fallback::None, {}, false},
    {Table::Selection, kSelectionRows, true, Fallback::Prefix, texts::kGroupMessage15, false},
};
// clang-format on
const CodeTableDef* Find(Table table) {
    // A linear scan over a dozen entries; the order of kTables does not matter as long as a table
    // appears once.
    for (const CodeTableDef& def : kTables)
        if (def.table == table) return &def;
    // Reached for a Table value without an entry in kTables. ToastForCode then returns no toast,
    // so a new enumerator stays silent until its entry is added.
    return nullptr;
}

}  // namespace

// Turns a code into a toast without showing it. The texts are copied into std::string, so the
// result does not depend on how long the caller's code view lives. An empty optional means nothing
// is to be shown.
std::optional<RecordListScreen::CodeToast> RecordListScreen::ToastForCode(CodeTable table, std::string_view code) {
    const CodeTableDef* def = Find(table);
    if (!def) return std::nullopt;
    // Rows come before the fallback, so a listed code gets its own message whatever fallback the
    // table has.
    for (const CodeRow& row : def->rows)
        if (row.code == code) return CodeToast{std::string(row.message), def->rowsAreErrors};
    // Example: an unlisted code "x" gives kGroupMessage15 with "x" filled in for Create,
    // kGroupMessage26 unchanged for JoinFailure, "x" itself for Decision, and no toast for
    // Invitation.
    switch (def->fallback) {
        case Fallback::None: return std::nullopt;
        case Fallback::Prefix: return CodeToast{FormatText(def->fallbackText, {code}), def->fallbackIsError};
        case Fallback::Fixed: return CodeToast{std::string(def->fallbackText), def->fallbackIsError};
        case Fallback::Code: return CodeToast{std::string(code), def->fallbackIsError};
    }
    // The four cases above all return, so this is reached only by a value outside the enumerators;
    // it also gives every path a return value.
    return std::nullopt;
}

// Shows the toast if the table yields one and otherwise does nothing, so callers need not check
// the code first.
void RecordListScreen::ShowCodeToast(CodeTable table, std::string_view code) const {
    if (std::optional<CodeToast> toast = ToastForCode(table, code)) Toast(toast->text, toast->isError);
}

// Codes outside the two rows of this table are dropped without a toast.
void RecordListScreen::ShowRequestError(std::string_view code) const {
    ShowCodeToast(CodeTable::OwnGroupNotices, code);
}

// Looks only in the failure table; the code in LeaveNotice is not known here and would get the
// fallback text.
void RecordListScreen::ShowLeaveError(std::string_view code) const {
    ShowCodeToast(CodeTable::LeaveFailure, code);
}

// An unlisted code is shown word for word.
void RecordListScreen::ShowDecisionError(std::string_view code) const {
    ShowCodeToast(CodeTable::Decision, code);
}

// An unlisted code is shown inside kGroupMessage33.
void RecordListScreen::ShowRoleChangeError(std::string_view code) const {
    ShowCodeToast(CodeTable::RoleChange, code);
}

}  // namespace mossgrove
