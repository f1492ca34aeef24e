#pragma once
// The web service client: the base address, request addresses, and the three request routines every web
// call of the game goes through, with the access-token refresh behind them.
//
//   ApiService* api = ApiService::Instance();
//   api->StartCoroutine(api->SendJson<RewardReply>("rewards/claim", RewardBody{slot},
//       [](const RewardReply& reply) { ... },
//       [](const std::string& error) { ... }));
//
// The factories only create the routine; the caller starts it (as a rule on the service) and may wait for
// it: the routine ends after its callback ran. Each routine ends in exactly one call of one of its two
// callbacks (an empty callback is skipped):
//   - success: the reply text parsed into T (a TERN_RECORD struct, or engine::Json for the whole document).
//     Members of the wrong kind keep their defaults (one warning line); a reply that is not a JSON object
//     (not JSON at all, for Json) goes to the error callback with a fixed prefix and the parser's message;
//   - error: a text made of the transport's error and the response code (0 on a time-out or no answer).
//     PostForm passes the transport's error text only.
// A 401 reply to SendGet or SendJson starts the access-token refresh (one refresh at a time; see
// UnauthorizedRoutine). After a successful refresh the request is sent once more with the new token; a
// failed refresh, or a second 401, ends it in the error callback. No request is sent more than twice.
//
// Headers: SendGet sends the bearer token only when one is stored, SendJson always (with a bare prefix when
// none is), PostForm only with a stored token, together with the service header. The token is read from the
// player store at each send and never logged; replies are logged with token and password members masked.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "api/ApiReplyRecords.h"
#include "api/ApiRequestBodies.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "engine/net/WebForm.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "ui/records/PlayerSummary.h"

namespace engine {
class TMP_InputField;
}  // namespace engine

namespace mossgrove {

struct ModerationRequest;
struct RankedListsReply;
class FeedListPanel;
class OnlineGameController;
class PlayerListView;
class TabScreenController;

class ApiService : public engine::MonoBehaviour {
public:
    using ErrorCallback = std::function<void(const std::string& error)>;
    template <typename T>
    using SuccessCallback = std::function<void(const T& reply)>;
    using RefreshCallback = std::function<void(bool refreshed)>;

    // Whole-request time-outs in seconds (0: none).
    struct Timeouts {
        int get = 20;
        int json = 10;
        int form = 30;
        int refresh = 10;
    };

    static constexpr int kMaxAttempts = 2;

    static void Reflect(engine::TypeBuilder& type);

    static ApiService* Instance();
    static void SetInstance(ApiService* service);
    // Set when the first service wakes (its baseAddress, else the fixed default); readable without a live
    // service. A plain-http address off the loopback host is refused: one error, and no address is kept.
    static const std::string& BaseAddress();
    static void SetBaseAddress(std::string_view address);
    // The base address, "/", and `path` without its leading slashes.
    static std::string BuildUrl(std::string_view path);
    static const Timeouts& timeouts();
    static void SetTimeouts(const Timeouts& timeouts);

    // ---- Request routines ----

    template <typename T>
    engine::Routine SendGet(std::string path, SuccessCallback<T> onSuccess, ErrorCallback onError) {
        return Create(Transport::Get, std::move(path), {}, {}, ReaderFor<T>(std::move(onSuccess)),
                      std::move(onError));
    }
    template <typename T, typename Body>
    engine::Routine SendJson(std::string path, const Body& body, SuccessCallback<T> onSuccess,
                             ErrorCallback onError) {
        return Create(Transport::Json, std::move(path), BodyText(body), {},
                      ReaderFor<T>(std::move(onSuccess)), std::move(onError));
    }
    // No service is kept: a form post has no refresh path and runs without a live service.
    template <typename T>
    static engine::Routine PostForm(std::string path, engine::WebForm form, SuccessCallback<T> onSuccess,
                                    ErrorCallback onError) {
        return CreateForm(std::move(path), std::move(form), ReaderFor<T>(std::move(onSuccess)),
                          std::move(onError));
    }

    // ---- Ranked lists ----

    // The ranking request of one category: a GET of "rankings/<key>" (the key escaped as one path segment).
    // Ends in onReply with the parsed reply, or in onFailure (after one log line with the error).
    engine::Routine ItemSpawnerRoutine(std::string categoryKey,
                                       std::function<void(const RankedListsReply&)> onReply,
                                       std::function<void()> onFailure);

    // ---- Notice confirmation ----

    // The notice panel's confirmation: an empty JSON object to the notice path. On failure it logs one error
    // (a fixed prefix and the error text) before the error callback.
    engine::Routine NoticeRoutine(SuccessCallback<NoticeReply> onSuccess, ErrorCallback onError);

    // ---- Registry and collection requests ----
    // Routines the caller starts on its own component. Each sends its request through the client (the
    // routine waits for it) and ends in exactly one call of one of its two callbacks; when the client is
    // gone, or the request ends unanswered, the error callback gets a fixed text. When the calling routine is
    // stopped (its component destroyed, a newer request started), an answer arriving later is dropped.

    // The registry list (GET). Errors are logged with a fixed prefix before the error callback.
    static engine::Routine FetchAllRoutine(engine::Ref<ApiService> client,
                                           SuccessCallback<RegistryListReply> onSuccess,
                                           ErrorCallback onError);
    // Claims the reward of one registry entry (JSON body with the id); the reply is logged indented.
    static engine::Routine FetchByIdRoutine(engine::Ref<ApiService> client, int id,
                                            SuccessCallback<RegistryEntryReply> onSuccess,
                                            ErrorCallback onError);
    // The collection of the player (GET, the path filled with the request number), through Instance().
    static engine::Routine CollectionGridLoadRoutine(int requestNumber,
                                                     SuccessCallback<CollectionResponse> onReply,
                                                     ErrorCallback onError);
    // Equips an item into a slot (JSON body: slot type, then item id), through Instance().
    static engine::Routine CollectionGridRoutine(int slotType, int itemId,
                                                 SuccessCallback<EquipResponse> onReply,
                                                 ErrorCallback onError);

    // ---- Quantity request ----

    // Sends the chosen quantity (PopupBody) as JSON; the reply's result is read by the caller
    // (ReadQuantityResult). Created, not started: the popup starts it on itself.
    engine::Routine PopupRoutine(int quantity, SuccessCallback<QuantityReply> onReply,
                                 ErrorCallback onFailure);

    // ---- Request catalogue (ApiServiceCatalogue.cpp) ----
    // One request method per server operation. Each returns a routine that does nothing until the caller
    // starts it (on any component); when run it logs its start line, runs its SendJson or SendGet on this
    // service, and ends after the request, in exactly one of its two callbacks. Standard handlers: the reply
    // is logged as indented JSON (secrets masked) before the success callback; an error is logged after the
    // request's own prefix before the error callback. "Forwarded" replies are passed on without the log.

    engine::Routine ProfileListRoutine(int id, SuccessCallback<ProfileListReply> onSuccess, ErrorCallback onError);
    engine::Routine RecordListRoutineA(int mode, SuccessCallback<ModeListReply> onSuccess, ErrorCallback onError);
    // Sends one fixed text.
    engine::Routine RecordListRoutineB(SuccessCallback<SingleStringReply> onSuccess, ErrorCallback onError);
    // Sends a selection body left at 0.
    engine::Routine RecordListRoutineC(SuccessCallback<SelectionListReply> onSuccess, ErrorCallback onError);
    engine::Routine SubmitSelectionRoutine(int count, SuccessCallback<SelectionReply> onSuccess,
                                           ErrorCallback onError);
    engine::Routine RecordListRoutineD(std::string text1, std::string text2, std::string text3, int value,
                                       std::string text4, SuccessCallback<FourTextReplyA> onSuccess,
                                       ErrorCallback onError);
    engine::Routine FeedListRoutine(int playerId, SuccessCallback<FeedListReply> onSuccess, ErrorCallback onError);
    engine::Routine RecordListRoutineE(std::string text1, std::string text2, std::string text3, int value,
                                       std::string text4, SuccessCallback<FourTextReplyB> onSuccess,
                                       ErrorCallback onError);
    // GET, path logged; forwarded.
    engine::Routine RecordListRoutineF(SuccessCallback<ListReplyF> onSuccess, ErrorCallback onError);
    // GET; logs the reply's flag and the reply; a count other than 0 is kept by the record list screen.
    engine::Routine RecordListRoutineG(SuccessCallback<ListReplyG> onSuccess, ErrorCallback onError);
    // Sends an empty four-text body.
    engine::Routine RecordListRoutineH(SuccessCallback<ListReplyH> onSuccess, ErrorCallback onError);
    // GET; the reply's panel becomes the tab screen's current panel and the only one left shown.
    engine::Routine TabScreenRoutine(engine::Ref<TabScreenController> screen,
                                     SuccessCallback<TabScreenReply> onSuccess, ErrorCallback onError);
    engine::Routine ProfileListRoutineB(SuccessCallback<ProfileListReplyB> onSuccess, ErrorCallback onError);
    engine::Routine ModeSwitchRoutine(int mode, SuccessCallback<ModeSwitchReply> onSuccess, ErrorCallback onError);
    // GET; logs the flag, the message and the reply; a successful reply's five data members become the record
    // list screen's shared settings (a group of kind 1 locks its main button).
    engine::Routine SharedListRoutine(SuccessCallback<SharedListReply> onSuccess, ErrorCallback onError);
    // GET; forwarded.
    engine::Routine PlainGetRoutine(SuccessCallback<PlainGetReply> onSuccess, ErrorCallback onError);
    // GET; logs the key, the message and the reply, makes the key the feed panel's current key and restarts
    // its refresh.
    engine::Routine FeedRefreshRoutine(engine::Ref<FeedListPanel> panel, SuccessCallback<FeedRefreshReply> onSuccess,
                                       ErrorCallback onError);
    engine::Routine RecordListRoutineI(int mode, SuccessCallback<ModeListReply> onSuccess, ErrorCallback onError);
    engine::Routine RecordListRoutineJ(int groupId, SuccessCallback<ReplyJ> onSuccess, ErrorCallback onError);
    // Sends {}.
    engine::Routine RecordListRoutineK(SuccessCallback<ReplyK> onSuccess, ErrorCallback onError);
    // Sends the mode by its lower-cased name, then the id.
    engine::Routine RecordListRoutineL(int id, RecordListMode mode, SuccessCallback<ModeNameReply> onSuccess,
                                       ErrorCallback onError);
    engine::Routine RecordListRoutineM(int playerId, std::int64_t value, std::string text,
                                       SuccessCallback<ValueTextReply> onSuccess, ErrorCallback onError);
    engine::Routine ProfileListRoutineC(int id, SuccessCallback<ProfileListReplyC> onSuccess, ErrorCallback onError);
    // GET with a query of the six arguments (each escaped); path logged; forwarded.
    engine::Routine RecordSubmitRoutine(std::string name, int first, int second, int third, std::string kind,
                                        std::string note, SuccessCallback<RecordSubmitReply> onSuccess,
                                        ErrorCallback onError);
    // A blank text, or in the checked mode a blank input (or fewer than four inputs), goes to the error
    // callback with a fixed text when run; nothing is sent.
    engine::Routine ProfileScreenRoutine(std::string text, std::vector<engine::Ref<engine::TMP_InputField>> inputs,
                                         std::string mode, std::string categoryKey, std::string detail,
                                         SuccessCallback<ProfileScreenReply> onSuccess, ErrorCallback onError);
    engine::Routine RewardRoutine(int slot, SuccessCallback<RewardReply> onSuccess, ErrorCallback onError);
    engine::Routine UpgradeSlotRoutine(int slot, SuccessCallback<UpgradeSlotReply> onSuccess, ErrorCallback onError);

    // ---- Self-driven requests (ApiServiceSelfDriven.cpp) ----
    // Requests that read their replies themselves, with the same headers and the same 401 handling as
    // SendGet: one token refresh, then one more send with the new token. Each logs its start and its address;
    // a failure is logged once and reaches the error callback (a failed refresh too, with
    // api_texts::kSessionRefreshFailed), so a caller waiting on the routine always hears. Created, not started.

    // GET of the player list (a JSON array of PlayerSummary); each entry's picture address is built before
    // the list reaches onSuccess. A reply that is not an array goes to onError.
    engine::Routine PlayerListQueryRoutine(SuccessCallback<std::vector<PlayerSummary>> onSuccess,
                                           ErrorCallback onError);
    // GET of the feed entries; a 401 warns with its own line.
    engine::Routine AuthorizedQueryRoutine(SuccessCallback<AuthorizedQueryReply> onSuccess, ErrorCallback onError);
    // Form post of `text` after a socket event. On the reply's next frame the controller applies the reply's
    // session record from `start` (ApplySessionPayloadFrom), then onSuccess gets the reply.
    engine::Routine SocketContinuationRoutine(engine::Ref<OnlineGameController> controller, std::string text,
                                              SuccessCallback<SessionContinuationReply> onSuccess,
                                              ErrorCallback onError, int start);

    // ---- User-id requests (ApiServiceUserIdRequests.cpp) ----
    // Started at once on this service; an id of 0 logs a warning and sends nothing. The id goes into one
    // field of UserIdBody (A: third, B and D: first, C: second). A reply whose status is not the success text,
    // or whose error flag is set, shows its message in an error toast; otherwise the endpoint's socket event
    // is emitted with the id, and A also adds the player to the feed panel (its list keeps 20 at most). The
    // ForItem forms take the id of the listView entry shown by `item`.

    void UserIdRequestA(int userId);
    void UserIdRequestAForItem(engine::GameObject* item);
    void UserIdRequestB(int userId);
    void UserIdRequestBForItem(engine::GameObject* item);
    void UserIdRequestC(int userId);
    void UserIdRequestD(int userId);
    void UserIdRequestDForItem(engine::GameObject* item);
    // The same requests with a callback for when they fail (an id of 0, a refused reply, an error), so a
    // caller can put back what it changed before the answer.
    void UserIdRequestA(int userId, std::function<void()> onFailed);
    void UserIdRequestB(int userId, std::function<void()> onFailed);
    void UserIdRequestC(int userId, std::function<void()> onFailed);
    void UserIdRequestD(int userId, std::function<void()> onFailed);
    // Sends `body` to the reply path; the reply goes to `onReply`, an error only to the log.
    void SendWithReplyCallback(SuccessCallback<ReplyCallbackReply> onReply, const ReplyCallbackBody& body);
    // A moderation request to the reply path: a confirmation toast when it worked (one text for a removal with
    // a penalty, one without); a refused reply (one warning) or an error (one error line) calls onFailed.
    void SendWithReplyCallback(const ModerationRequest& request, std::function<void()> onFailed);

    // The scene's service address; empty: the fixed default. Plain http is refused (one error, no address)
    // unless the host is loopback.
    std::string baseAddress;
    // The player list whose items the ForItem requests read.
    engine::Ref<PlayerListView> listView;

    // ---- Marked entries (ApiServiceMarkedEntries.cpp) ----
    // Scene-wired. The two submits collect the label texts of the entries whose marker is active, in order,
    // joined with one separator (empty when none is marked: the event or request still goes), and turn every
    // marker off, marked or not. By socket: needs a session text in the session data store (else one error,
    // nothing sent); hides markedEntryPanel's object and emits the marked-entry event with the session text and
    // the joined text. By API: hides markedEntryApiPanel and posts the local seat and the joined text.

    void SubmitMarkedEntriesBySocket();
    void SubmitMarkedEntriesByApi();
    // Asks for the details of `entry` by its place among its siblings (from 1), with a busy row (UiEffects'
    // row prefab) under entryDetailsContent's slot until the reply; the reply's rows are built by UiEffects.
    void RequestEntryDetails(engine::GameObject* entry);
    // The collecting step of both submits, on any panel object.
    static std::string CollectMarkedEntries(engine::GameObject* panel);

    engine::Ref<engine::Component> markedEntryPanel;
    engine::Ref<engine::GameObject> markedEntryApiPanel;
    engine::Ref<engine::GameObject> entryDetailsContent;

    // ---- Access-token refresh ----

    // Refreshes the access token with the stored refresh token and calls `onComplete` once: true after the
    // new token is stored, false otherwise. While a refresh is under way a second caller sends nothing, waits
    // for it and gets false. The refresh request has its own time-out, and the in-progress flag clears on
    // every outcome, also when the routine is stopped. A 401 or 403 reply to the refresh, and only that,
    // clears the stored session (HandleSessionStatus).
    engine::Routine UnauthorizedRoutine(RefreshCallback onComplete);
    void ResetRefreshState();
    // A refresh token is stored (an error line when not).
    bool CanRefresh() const;
    // An access token is stored (a warning when not).
    bool HasAccessToken() const;
    void LogRefreshState() const;
    int refreshAttempt() const { return refreshAttempt_; }
    bool refreshInProgress() const { return refreshInProgress_; }

    // ---- Session status and the sign-in fallback ----

    // Clears the stored session when `status` names a session-ending word, and on the next frame shows the
    // sign-in panels with a toast. Other statuses are only logged.
    void HandleSessionStatus(std::string_view status);
    bool IsSignInPanelOpen() const;
    // Hides hideOnSignIn and shows showOnSignIn, unless the sign-in panel is already open.
    void ShowSignInPanels();
    void ShowSessionExpired();
    // Shows the sign-in panels when the player store cannot restore a session (and the panel is closed).
    void EnsureSessionOrSignIn();
    // The same, whether or not the sign-in panel is open.
    void RestoreSessionOrSignIn();

    // Scene references: the component that owns the sign-in panel (open while its object is active) and
    // the objects the sign-in fallback hides and shows, in order.
    engine::Ref<engine::Component> signInPanel;
    std::vector<engine::Ref<engine::GameObject>> hideOnSignIn;
    std::vector<engine::Ref<engine::GameObject>> showOnSignIn;

protected:
    void Awake() override;

private:
    enum class Transport { Get, Json, Form, AuthorizedForm };
    // Parses a reply into the caller's record; on success returns the call that hands it to the success
    // callback, otherwise an empty function and the parser's message in `error`.
    using ReplyReader = std::function<std::function<void()>(std::string_view text, std::string& error)>;
    struct Request;
    struct RetrySlot;
    class RefreshInFlight;

    template <typename T>
    static ReplyReader ReaderFor(SuccessCallback<T> onSuccess) {
        return [onSuccess = std::move(onSuccess)](std::string_view text,
                                                  std::string& error) -> std::function<void()> {
            auto record = std::make_shared<T>();
            if (!ReadReply(text, *record, error)) return {};
            return [onSuccess, record] {
                if (onSuccess) onSuccess(*record);
            };
        };
    }
    template <typename T>
    static bool ReadReply(std::string_view text, T& record, std::string& error) {
        engine::ParseResult parsed = engine::TryParse(text);
        if (!parsed.ok()) {
            error = std::move(parsed.error);
            return false;
        }
        if constexpr (std::is_same_v<T, engine::Json>) {
            record = std::move(parsed.value);
            return true;
        } else {
            engine::JsonReadResult read = engine::FromJson(parsed.value, record);
            if (!parsed.value.is_object()) {
                error = read.ErrorText();
                return false;
            }
            if (!read.ok()) WarnMembersIgnored(read);
            return true;
        }
    }
    template <typename Body>
    static std::string BodyText(const Body& body) {
        if constexpr (std::is_same_v<Body, engine::Json>)
            return engine::Dump(body);
        else
            return engine::ToJsonText(body);
    }
    static void WarnMembersIgnored(const engine::JsonReadResult& read);

    // `unauthorizedLine`: the warning a 401 writes (empty: the shared one).
    engine::Routine Create(Transport transport, std::string path, std::string body, engine::WebForm form,
                           ReplyReader read, ErrorCallback onError, std::string_view unauthorizedLine = {});
    static engine::Routine CreateForm(std::string path, engine::WebForm form, ReplyReader read,
                                      ErrorCallback onError);
    static engine::Routine RequestRoutine(engine::Ref<ApiService> owner, std::shared_ptr<Request> request,
                                          int attempt);
    static engine::Routine RefreshRoutine(engine::Ref<ApiService> self, RefreshCallback onComplete);
    // The continuations a request hands to the refresh: send again on a new token, else end in the error
    // callback.
    static RefreshCallback RetrySendJsonAfterRefresh(engine::Ref<ApiService> owner,
                                                     std::shared_ptr<Request> request, int attempt,
                                                     std::shared_ptr<RetrySlot> slot);
    static RefreshCallback RetrySendGetAfterRefresh(engine::Ref<ApiService> owner,
                                                    std::shared_ptr<Request> request, int attempt,
                                                    std::shared_ptr<RetrySlot> slot);
    static RefreshCallback RetryAfterRefresh(std::string_view retryLine, engine::Ref<ApiService> owner,
                                             std::shared_ptr<Request> request, int attempt,
                                             std::shared_ptr<RetrySlot> slot);

    int refreshAttempt_ = 0;
    bool refreshInProgress_ = false;
};

}  // namespace mossgrove
