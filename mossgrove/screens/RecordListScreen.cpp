/*
 * Holds the state that other code hands to the record list screen and sends selections to the web
 * service. The shared-list steps only record their arguments in steps_, where sharedListSteps
 * exposes them; ApplySharedSettings also acts on the main button. SubmitSelection runs its request
 * as a coroutine of this screen and reports through the caller's answer.
 */
#include "screens/RecordListScreen.h"

#include <memory>
#include <string>

#include "api/ApiReplyRecords.h"
#include "api/ApiRequestBodies.h"
#include "api/ApiService.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "match/MatchTexts.h"
#include "match/ModeSwitchView.h"
#include "screens/ScreensTexts.h"
#include "ui/panels/ExpandableTab.h"

namespace mossgrove {

namespace texts = screens_texts;

void RecordListScreen::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("firstTabs", &RecordListScreen::firstTabs);
    type.Field("secondTabs", &RecordListScreen::secondTabs);
    type.Field("mainButton", &RecordListScreen::mainButton);
}

void RecordListScreen::StartFirstVisit(const engine::Json& list) {
    ++steps_.firstVisits;
    steps_.firstVisitList = list;
}

void RecordListScreen::StartRefreshRoutines(const std::string& key, const engine::Json& list) {
    ++steps_.refreshes;
    steps_.refreshKey = key;
    steps_.refreshList = list;
}

void RecordListScreen::FillProfileView(const engine::Json& record, const std::string& text) {
    steps_.profileRecord = record;
    steps_.profileText = text;
}

void RecordListScreen::ShowRequestError(bool success, const std::string& message) {
    // Success stores an empty text rather than no value, so a reported success differs from a step
    // that has not run.
    steps_.requestError = success ? std::string() : message;
}

TERNWICK_COMPONENT(RecordListScreen)

RecordListScreen* RecordListScreen::Instance() {
    return Singleton<RecordListScreen>::Get();
}

RecordListScreen* RecordListScreen::GetInstance() {
    return Instance();
}

void RecordListScreen::Awake() {
    Singleton<RecordListScreen>::Claim(this, WakeRule::PersistentKeepFirst);
}

void RecordListScreen::ApplySharedSettings(SharedSettings settings) {
    // The kind is read before the move below, which takes the group out of settings. A missing
    // kind counts as 0 and leaves the button alone.
    bool locked = engine::GetInt(settings.group, "kind", 0) == 1;
    shared_ = std::move(settings);
    if (locked && mainButton) mainButton->SetInteractable(false);
}

void RecordListScreen::SubmitSelection(int id, SubmitAnswer answer) {
    ApiService* api = ApiService::Instance();
    // The request runs on this screen: an inactive one could not start it and would never answer.
    const std::string_view problem = !api                    ? texts::kSelectionNoApi
                                     : !isActiveAndEnabled() ? texts::kSelectionInactive
                                                             : std::string_view{};
    if (!problem.empty()) {
        engine::Log::Warning(problem, this);
        // This answer arrives before SubmitSelection returns, so a caller must be ready for it at
        // the time of the call.
        if (answer) answer(false, std::string(texts::kSelectionRefused));
        return;
    }
    engine::Log::Info(FormatText(texts::kSelectionSending, {std::to_string(id)}), this);
    // One answer, shared by the two callbacks.
    auto shared = std::make_shared<SubmitAnswer>(std::move(answer));
    // The callbacks capture the shared answer and the id but not the screen, so they touch none of
    // its members.
    StartCoroutine(api->SendJson<StatusReply>(
        std::string(texts::kSelectionPath), IdBody{id},
        [shared, id](const StatusReply& reply) {
            if (!reply.success)
                engine::Log::Warning(FormatText(texts::kSelectionDeclined, {std::to_string(id)}));
            // The caller may pass an empty function; calling that would throw, hence the test
            // before each answer.
            if (*shared)
                (*shared)(reply.success,
                          reply.success ? std::string() : std::string(texts::kSelectionRefused));
        },
        [shared, id](const std::string& error) {
            engine::Log::Warning(FormatText(texts::kSelectionFailed, {std::to_string(id), error}));
            if (*shared) (*shared)(false, std::string(texts::kSelectionRefused));
        }));
}

// The comparison is exact, including case, and the rank is the position in kGroupRoles: a text
// equal to entry 2 ranks 2.
int RecordListScreen::RoleRank(std::string_view role) {
    for (int rank = 0; rank < 5; ++rank)
        if (role == screens_texts::kGroupRoles[rank]) return rank;
    return screens_texts::kUnknownRoleRank;
}

void RecordListScreen::SwitchToInviteModeA(int playerId) {
    engine::Log::Info(FormatText(screens_texts::kInviteSwitched, {std::to_string(playerId), "A"}), this);
    // The log line above is written even when no card exists; only the mode switch depends on one.
    if (ModeSwitchView* card = ModeSwitchView::Instance()) card->SetModeByName(match_texts::kInviteModeA, playerId);
}

void RecordListScreen::SwitchToInviteModeB(int playerId) {
    engine::Log::Info(FormatText(screens_texts::kInviteSwitched, {std::to_string(playerId), "B"}), this);
    if (ModeSwitchView* card = ModeSwitchView::Instance()) card->SetModeByName(match_texts::kInviteModeB, playerId);
}

void RecordListScreen::ShowListPanel() {
    engine::Log::Info(screens_texts::kListPanelShown, this);
}

}  // namespace mossgrove
