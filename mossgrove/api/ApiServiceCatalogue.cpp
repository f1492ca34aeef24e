// The request catalogue: one method per server operation, each in the common form of api/ApiRequestFamily.h.
#include <string>
#include <utility>
#include <vector>

#include "api/ApiReplyLog.h"
#include "api/ApiRequestBodies.h"
#include "api/ApiRequestFamily.h"
#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "core/TextFormat.h"
#include "engine/net/Url.h"
#include "engine/runtime/Log.h"
#include "engine/ui/InputField.h"
#include "screens/social/FeedListPanel.h"
#include "screens/group/RecordListScreen.h"
#include "screens/ScreensTexts.h"
#include "screens/TabScreenController.h"

namespace mossgrove {

namespace texts = api_texts;
using api_family::GetRequest;
using api_family::JsonRequest;
using api_family::LoggedReply;
using engine::Log;
using engine::Ref;

namespace {

std::string GetLine(std::string_view path) {
    return FormatText(texts::kGetPrefix, {path});
}

std::string FlagLine(bool flag) {
    return FormatText(texts::kReplyFlag, {flag ? texts::kTrue : texts::kFalse});
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

// ---- JSON requests ----

engine::Routine ApiService::ProfileListRoutine(int id, SuccessCallback<ProfileListReply> onSuccess,
                                               ErrorCallback onError) {
    return JsonRequest<ProfileListReply>(Ref<ApiService>(this), texts::kProfileListStart,
                                         std::string(texts::kProfileListPath), ProfileListBody{id},
                                         texts::kProfileListFailed, std::move(onSuccess), std::move(onError));
}

engine::Routine ApiService::RecordListRoutineA(int mode, SuccessCallback<ModeListReply> onSuccess,
                                               ErrorCallback onError) {
    return JsonRequest<ModeListReply>(Ref<ApiService>(this), texts::kModeListStart,
                                      std::string(texts::kModeListPath), ModeBody{mode}, texts::kModeListFailed,
                                      std::move(onSuccess), std::move(onError));
}

engine::Routine ApiService::RecordListRoutineB(SuccessCallback<SingleStringReply> onSuccess,
                                               ErrorCallback onError) {
    return JsonRequest<SingleStringReply>(
        Ref<ApiService>(this), texts::kSingleStringStart, std::string(texts::kSingleStringPath),
        SingleStringRequestBody{std::string(texts::kSingleStringText)}, texts::kSingleStringFailed,
        std::move(onSuccess), std::move(onError));
}

engine::Routine ApiService::RecordListRoutineC(SuccessCallback<SelectionListReply> onSuccess,
                                               ErrorCallback onError) {
    return JsonRequest<SelectionListReply>(Ref<ApiService>(this), texts::kSelectionListStart,
                                           std::string(texts::kSelectionListPath), SelectionBody{},
                                           texts::kSelectionListFailed, std::move(onSuccess), std::move(onError));
}

engine::Routine ApiService::SubmitSelectionRoutine(int count, SuccessCallback<SelectionReply> onSuccess,
                                                   ErrorCallback onError) {
    return JsonRequest<SelectionReply>(Ref<ApiService>(this), texts::kSubmitSelectionStart,
                                       std::string(screens_texts::kSelectionPath), SelectionBody{count},
                                       texts::kSubmitSelectionFailed, std::move(onSuccess), std::move(onError));
}

engine::Routine ApiService::RecordListRoutineD(std::string text1, std::string text2, std::string text3,
                                               int value, std::string text4,
                                               SuccessCallback<FourTextReplyA> onSuccess, ErrorCallback onError) {
    FourTextBodyA body{std::move(text1), std::move(text2), std::move(text3), std::move(text4), value};
    return JsonRequest<FourTextReplyA>(Ref<ApiService>(this), texts::kRecordStart,
                                       std::string(texts::kRecordCreatePath), std::move(body),
                                       texts::kRecordCreateFailed, std::move(onSuccess), std::move(onError));
}

engine::Routine ApiService::FeedListRoutine(int playerId, SuccessCallback<FeedListReply> onSuccess,
                                            ErrorCallback onError) {
    return JsonRequest<FeedListReply>(Ref<ApiService>(this), texts::kFeedListStart,
                                      std::string(texts::kFeedListPath), FeedListBody{playerId},
                                      texts::kFeedListFailed, std::move(onSuccess), std::move(onError));
}

engine::Routine ApiService::RecordListRoutineE(std::string text1, std::string text2, std::string text3,
                                               int value, std::string text4,
                                               SuccessCallback<FourTextReplyB> onSuccess, ErrorCallback onError) {
    FourTextBodyB body{std::move(text1), std::move(text2), std::move(text3), std::move(text4), value};
    return JsonRequest<FourTextReplyB>(Ref<ApiService>(this), texts::kRecordStart,
                                       std::string(texts::kRecordUpdatePath), std::move(body),
                                       texts::kRecordUpdateFailed, std::move(onSuccess), std::move(onError));
}

engine::Routine ApiService::RecordListRoutineH(SuccessCallback<ListReplyH> onSuccess, ErrorCallback onError) {
    return JsonRequest<ListReplyH>(Ref<ApiService>(this), texts::kRecordRequestsStart,
                                   std::string(texts::kRecordRequestsPath), FourTextBodyB{},
                                   texts::kRecordRequestsFailed, std::move(onSuccess), std::move(onError));
}

engine::Routine ApiService::RecordListRoutineI(int mode, SuccessCallback<ModeListReply> onSuccess,
                                               ErrorCallback onError) {
    return JsonRequest<ModeListReply>(Ref<ApiService>(this), texts::kModeListStart,
                                      std::string(texts::kOtherModeListPath), ModeBody{mode},
                                      texts::kOtherModeListFailed, std::move(onSuccess), std::move(onError));
}

engine::Routine ApiService::RecordListRoutineJ(int groupId, SuccessCallback<ReplyJ> onSuccess,
                                               ErrorCallback onError) {
    // Its failure line names the group, so the prefix of the family does not fit.
    ErrorCallback failed = [groupId, onError = std::move(onError)](const std::string& error) {
        Log::Error(FormatText(texts::kRecordGroupFailed, {std::to_string(groupId), error}));
        if (onError) onError(error);
    };
    return JsonRequest<ReplyJ>(Ref<ApiService>(this), texts::kRecordStart, std::string(texts::kRecordGroupPath),
                               SingleIntBodyJ{groupId}, {}, std::move(onSuccess), std::move(failed));
}

engine::Routine ApiService::RecordListRoutineK(SuccessCallback<ReplyK> onSuccess, ErrorCallback onError) {
    return JsonRequest<ReplyK>(Ref<ApiService>(this), texts::kRecordStatusStart,
                               std::string(texts::kRecordStatusPath), EmptyBodyK{}, texts::kRecordStatusFailed,
                               std::move(onSuccess), std::move(onError));
}

engine::Routine ApiService::RecordListRoutineL(int id, RecordListMode mode,
                                               SuccessCallback<ModeNameReply> onSuccess, ErrorCallback onError) {
    return JsonRequest<ModeNameReply>(Ref<ApiService>(this), texts::kRecordStart,
                                      std::string(texts::kRecordDecisionPath), ModeNameBody{LowerCaseName(mode), id},
                                      texts::kRecordDecisionFailed, std::move(onSuccess), std::move(onError));
}

engine::Routine ApiService::RecordListRoutineM(int playerId, std::int64_t value, std::string text,
                                               SuccessCallback<ValueTextReply> onSuccess, ErrorCallback onError) {
    return JsonRequest<ValueTextReply>(Ref<ApiService>(this), texts::kRecordValueStart,
                                       std::string(texts::kRecordValuePath),
                                       ValueTextBody{playerId, std::to_string(value), std::move(text)},
                                       texts::kRecordValueFailed, std::move(onSuccess), std::move(onError));
}

engine::Routine ApiService::ProfileListRoutineC(int id, SuccessCallback<ProfileListReplyC> onSuccess,
                                                ErrorCallback onError) {
    return JsonRequest<ProfileListReplyC>(Ref<ApiService>(this), texts::kProfileListCStart,
                                          std::string(texts::kProfileListCPath), ProfileListBodyC{id},
                                          texts::kProfileListCFailed, std::move(onSuccess), std::move(onError));
}

engine::Routine ApiService::RewardRoutine(int slot, SuccessCallback<RewardReply> onSuccess, ErrorCallback onError) {
    return JsonRequest<RewardReply>(Ref<ApiService>(this), texts::kRewardStart, std::string(texts::kRewardPath),
                                    RewardBody{slot}, texts::kRewardFailed, std::move(onSuccess),
                                    std::move(onError));
}

engine::Routine ApiService::UpgradeSlotRoutine(int slot, SuccessCallback<UpgradeSlotReply> onSuccess,
                                               ErrorCallback onError) {
    return JsonRequest<UpgradeSlotReply>(Ref<ApiService>(this), texts::kUpgradeSlotStart,
                                         std::string(texts::kUpgradeSlotPath), UpgradeSlotBody{slot},
                                         texts::kUpgradeSlotFailed, std::move(onSuccess), std::move(onError));
}

engine::Routine ApiService::ProfileScreenRoutine(std::string text,
                                                 std::vector<Ref<engine::TMP_InputField>> inputs,
                                                 std::string mode, std::string categoryKey, std::string detail,
                                                 SuccessCallback<ProfileScreenReply> onSuccess,
                                                 ErrorCallback onError) {
    // The checks run when the routine runs, like the request they guard.
    if (IsBlank(text)) {
        if (onError) onError(std::string(texts::kProfileScreenNoText));
        co_return;
    }
    std::vector<std::string> values;
    for (const auto& input : inputs) values.push_back(input ? input->text() : std::string());
    bool checked = mode == texts::kProfileScreenCheckedMode;
    bool missing = values.size() < texts::kProfileScreenInputs;
    for (std::size_t i = 0; i < values.size() && i < texts::kProfileScreenInputs; ++i)
        missing = missing || IsBlank(values[i]);
    if (checked && missing) {
        if (onError) onError(std::string(texts::kProfileScreenMissingInput));
        co_return;
    }
    if (values.size() > texts::kProfileScreenInputs) values.resize(texts::kProfileScreenInputs);
    ProfileScreenBody body{std::move(text), std::move(categoryKey), std::move(mode), std::move(detail),
                           std::move(values)};
    engine::Routine send = JsonRequest<ProfileScreenReply>(
        Ref<ApiService>(this), texts::kProfileScreenStart, std::string(texts::kProfileScreenPath),
        std::move(body), texts::kProfileScreenFailed, std::move(onSuccess), std::move(onError));
    co_await std::move(send);
}

// ---- GET requests ----

engine::Routine ApiService::RecordListRoutineF(SuccessCallback<ListReplyF> onSuccess, ErrorCallback onError) {
    return GetRequest<ListReplyF>(Ref<ApiService>(this), {GetLine(texts::kRecordSummaryPath)},
                                  std::string(texts::kRecordSummaryPath), texts::kRecordSummaryFailed,
                                  std::move(onSuccess), std::move(onError));
}

engine::Routine ApiService::RecordListRoutineG(SuccessCallback<ListReplyG> onSuccess, ErrorCallback onError) {
    auto handle = [onSuccess = std::move(onSuccess)](const ListReplyG& reply) {
        Log::Info(FlagLine(reply.success));
        Log::Info(JsonForLog(engine::ToJson(reply), true));
        if (reply.count != 0) {
            if (RecordListScreen* screen = RecordListScreen::Instance()) screen->memberCount = reply.count;
        }
        if (onSuccess) onSuccess(reply);
    };
    return GetRequest<ListReplyG>(Ref<ApiService>(this), {std::string(texts::kRecordMembersStart)},
                                  std::string(texts::kRecordMembersPath), texts::kRecordMembersFailed,
                                  std::move(handle), std::move(onError));
}

engine::Routine ApiService::TabScreenRoutine(Ref<TabScreenController> screen,
                                             SuccessCallback<TabScreenReply> onSuccess, ErrorCallback onError) {
    auto handle = [screen, onSuccess = std::move(onSuccess)](const TabScreenReply& reply) {
        Log::Info(JsonForLog(engine::ToJson(reply), true));
        if (TabScreenController* tabs = screen.Get()) {
            tabs->currentPanel = reply.panel;
            tabs->HideAllPanels(reply.panel);
        }
        if (onSuccess) onSuccess(reply);
    };
    return GetRequest<TabScreenReply>(Ref<ApiService>(this), {std::string(texts::kTabScreenStart)},
                                      std::string(texts::kTabScreenPath), texts::kTabScreenFailed,
                                      std::move(handle), std::move(onError));
}

engine::Routine ApiService::ProfileListRoutineB(SuccessCallback<ProfileListReplyB> onSuccess,
                                                ErrorCallback onError) {
    return GetRequest<ProfileListReplyB>(Ref<ApiService>(this), {std::string(texts::kProfileListBStart)},
                                         std::string(texts::kProfileListBPath), texts::kProfileListBFailed,
                                         LoggedReply<ProfileListReplyB>(std::move(onSuccess)), std::move(onError));
}

engine::Routine ApiService::ModeSwitchRoutine(int mode, SuccessCallback<ModeSwitchReply> onSuccess,
                                              ErrorCallback onError) {
    return GetRequest<ModeSwitchReply>(Ref<ApiService>(this), {std::string(texts::kModeSwitchStart)},
                                       FormatText(texts::kModeSwitchPath, {std::to_string(mode)}),
                                       texts::kModeSwitchFailed, LoggedReply<ModeSwitchReply>(std::move(onSuccess)),
                                       std::move(onError));
}

engine::Routine ApiService::SharedListRoutine(SuccessCallback<SharedListReply> onSuccess, ErrorCallback onError) {
    auto handle = [onSuccess = std::move(onSuccess)](const SharedListReply& reply) {
        Log::Info(FlagLine(reply.success));
        Log::Info(FormatText(texts::kReplyMessage, {reply.message}));
        Log::Info(JsonForLog(engine::ToJson(reply), true));
        if (reply.success) {
            if (RecordListScreen* screen = RecordListScreen::Instance())
                screen->ApplySharedSettings({reply.group, reply.members, reply.messages, reply.progress,
                                             reply.groups});
        }
        if (onSuccess) onSuccess(reply);
    };
    return GetRequest<SharedListReply>(Ref<ApiService>(this), {std::string(texts::kSharedListStart)},
                                       std::string(texts::kSharedListPath), texts::kSharedListFailed,
                                       std::move(handle), std::move(onError));
}

engine::Routine ApiService::PlainGetRoutine(SuccessCallback<PlainGetReply> onSuccess, ErrorCallback onError) {
    return GetRequest<PlainGetReply>(Ref<ApiService>(this), {}, std::string(texts::kPlainGetPath),
                                     texts::kPlainGetFailed, std::move(onSuccess), std::move(onError));
}

engine::Routine ApiService::FeedRefreshRoutine(Ref<FeedListPanel> panel, SuccessCallback<FeedRefreshReply> onSuccess,
                                               ErrorCallback onError) {
    auto handle = [panel, onSuccess = std::move(onSuccess)](const FeedRefreshReply& reply) {
        Log::Info(FormatText(texts::kReplyFlag, {reply.key}));
        Log::Info(FormatText(texts::kReplyMessage, {reply.message}));
        Log::Info(JsonForLog(engine::ToJson(reply), true));
        if (FeedListPanel* feed = panel.Get()) {
            feed->publicMessages = ReadRecords<PublicChatMessage>(reply.entries);
            feed->RestartRefresh();
        }
        if (onSuccess) onSuccess(reply);
    };
    return GetRequest<FeedRefreshReply>(Ref<ApiService>(this), {std::string(texts::kFeedRefreshStart)},
                                        std::string(texts::kFeedRefreshPath), texts::kFeedRefreshFailed,
                                        std::move(handle), std::move(onError));
}

engine::Routine ApiService::RecordSubmitRoutine(std::string name, int first, int second, int third,
                                                std::string kind, std::string note,
                                                SuccessCallback<RecordSubmitReply> onSuccess, ErrorCallback onError) {
    const std::string values[] = {name, std::to_string(first), std::to_string(second), std::to_string(third),
                                  kind, note};
    std::string path = std::string(texts::kRecordSubmitPath) + std::string(texts::kQueryMark);
    for (std::size_t i = 0; i < texts::kRecordSubmitNames.size(); ++i) {
        if (i > 0) path += texts::kQuerySeparator;
        path += std::string(texts::kRecordSubmitNames[i]) + std::string(texts::kQueryAssign) +
                engine::EscapeUrl(values[i]);
    }
    std::string line = GetLine(path);
    return GetRequest<RecordSubmitReply>(Ref<ApiService>(this), {std::move(line)}, std::move(path),
                                         texts::kRecordSubmitFailed, std::move(onSuccess), std::move(onError));
}

}  // namespace mossgrove
