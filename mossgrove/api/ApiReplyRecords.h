#pragma once
// Reply records of the web service, read from the reply's JSON by field name. Absent members keep their
// defaults; a member of the wrong kind keeps its default too and is reported (see engine/json/JsonRecord.h).
//
// Most replies begin with a success flag and a message (or error code) text. Members whose inner layout
// belongs to the screens that show them (lists of rows, nested records) are kept as JSON values here and read
// with the tolerant helpers of engine/json/Json.h.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/CoreTexts.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"

namespace mossgrove {

// The reply of requests that answer only whether they worked, and why not.
struct StatusReply {
    bool success = false;
    std::string message;
};
TERN_RECORD(StatusReply, success, message);

// The same with one JSON value whose layout belongs to the screen that shows it.
struct DataReply {
    bool success = false;
    std::string message;
    engine::Json data;
};
TERN_RECORD(DataReply, success, message, data);

// The feed entries of the signed-in player (an array of player summaries).
struct AuthorizedQueryReply {
    std::string message;
    engine::Json entries;
};
TERN_RECORD(AuthorizedQueryReply, message, entries);

using FeedListReply = StatusReply;

struct FeedRefreshReply {
    std::string message;
    std::string key;  // the feed's current key
    engine::Json entries;
};
TERN_RECORD(FeedRefreshReply, message, key, entries);

struct FetchAllReply {
    bool success = false;
    std::string message;
    engine::Json entries;
};
TERN_RECORD(FetchAllReply, success, message, entries);

struct FetchByIdReply {
    bool success = false;
    std::string message;
    engine::Json entry;
};
TERN_RECORD(FetchByIdReply, success, message, entry);

struct FourTextReplyA {
    bool success = false;
    std::string message;
    int value1 = 0;
    int value2 = 0;
    std::string text1;
    std::string text2;
    engine::Json data;
};
TERN_RECORD(FourTextReplyA, success, message, value1, value2, text1, text2, data);

struct FourTextReplyB {
    bool success = false;
    std::string message;
    std::string name;  // as stored by the service
};
TERN_RECORD(FourTextReplyB, success, message, name);

struct GridLoadReply {
    bool success = false;
    std::string message;
    engine::Json ownedItems;
    engine::Json slots;
    engine::Json currentItem;
};
TERN_RECORD(GridLoadReply, success, message, ownedItems, slots, currentItem);

using GridPageReply = StatusReply;

struct ItemSpawnerReply {
    bool success = false;
    engine::Json firstList;
    engine::Json secondList;
    engine::Json thirdList;
};
TERN_RECORD(ItemSpawnerReply, success, firstList, secondList, thirdList);

struct ListReplyF {
    bool success = false;
    std::string message;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    int value4 = 0;
    engine::Json data1;
    int value5 = 0;
    int value6 = 0;
    int value7 = 0;
    int value8 = 0;
    engine::Json data2;
    int value9 = 0;
};
TERN_RECORD(ListReplyF, success, message, value1, value2, value3, value4, data1, value5, value6, value7,
            value8, data2, value9);

struct ListReplyG {
    bool success = false;
    int count = 0;
    std::string message;
    engine::Json members;
};
TERN_RECORD(ListReplyG, success, count, message, members);

struct ListReplyH {
    bool success = false;
    std::string message;
    engine::Json requests;
};
TERN_RECORD(ListReplyH, success, message, requests);

using ModeListReply = StatusReply;

struct ModeNameReply {
    bool success = false;
    std::string message;
    engine::Json data1;
    engine::Json data2;
};
TERN_RECORD(ModeNameReply, success, message, data1, data2);

using ModeSwitchReply = DataReply;

using NoticeReply = StatusReply;

using PlainGetReply = DataReply;

struct PopupReply {
    bool success = false;
    std::string status;
    engine::Json result;
};
TERN_RECORD(PopupReply, success, status, result);

using ProfileListReply = StatusReply;

struct ProfileListReplyB {
    bool success = false;
    std::string message;
    engine::Json entriesA;
    engine::Json entriesB;
};
TERN_RECORD(ProfileListReplyB, success, message, entriesA, entriesB);

using ProfileListReplyC = StatusReply;

using ProfileScreenReply = StatusReply;

struct RecordSubmitReply {
    bool success = false;
    std::string message;
    engine::Json groups;
};
TERN_RECORD(RecordSubmitReply, success, message, groups);

using ReplyCallbackReply = StatusReply;

struct ReplyJ {
    bool success = false;
    std::string message;
    int value1 = 0;
    int value2 = 0;
    std::string text1;
    std::string text2;
    engine::Json data;
};
TERN_RECORD(ReplyJ, success, message, value1, value2, text1, text2, data);

using ReplyK = StatusReply;

using RewardReply = StatusReply;

struct SelectionListReply {
    bool success = false;
    std::string message;
    engine::Json reward;
};
TERN_RECORD(SelectionListReply, success, message, reward);

struct SelectionReply {
    bool success = false;
    std::string message;
    std::string counterName;
    int delta = 0;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
};
TERN_RECORD(SelectionReply, success, message, counterName, delta, value1, value2, value3);

struct SessionContinuationReply {
    engine::Json session;
};
TERN_RECORD(SessionContinuationReply, session);

struct SharedListReply {
    bool success = false;
    std::string message;
    engine::Json group;
    engine::Json members;
    engine::Json messages;
    engine::Json progress;
    engine::Json groups;
};
TERN_RECORD(SharedListReply, success, message, group, members, messages, progress, groups);

struct SingleStringReply {
    bool success = false;
    std::string message;
    std::string text1;
    int amount = 0;
    int value = 0;
    std::string text2;
    std::string text3;
    engine::Json data;
    int period = 0;
};
TERN_RECORD(SingleStringReply, success, message, text1, amount, value, text2, text3, data, period);

struct TabScreenReply {
    bool success = false;
    std::string message;
    std::string panel;  // the tab screen's current panel
};
TERN_RECORD(TabScreenReply, success, message, panel);

using UpgradeSlotReply = DataReply;

// Failed when `status` is not the service's success text or `error` is set.
struct UserIdReply {
    std::string status{core_texts::kRecordDefaultText};
    bool error = false;
    std::string message{core_texts::kRecordDefaultText};
    engine::Json user;
};
TERN_RECORD(UserIdReply, status, error, message, user);

using ValueTextReply = StatusReply;

// ---- Collection grid and asset registry replies ----

// One collectible item, as the collection reply and the user data list them.
struct CollectionItemRecord {
    int id = 0;
    std::string text;  // the grid puts its fixed default text here in the records it makes itself
    std::string name;
    float bonus = 0.0f;
};
TERN_RECORD(CollectionItemRecord, id, text, name, bonus);

// The equipped item id of each of the six equipment slots (0 or less: empty); `reserved` is not read.
struct EquipSlotsRecord {
    static constexpr int kSlotCount = 6;

    int reserved = 0;
    int slot1 = 0;
    int slot2 = 0;
    int slot3 = 0;
    int slot4 = 0;
    int slot5 = 0;
    int slot6 = 0;

    static bool IsSlotType(int slotType) { return slotType >= 1 && slotType <= kSlotCount; }
    // The id in slot type 1 to 6; 0 for any other type.
    int Get(int slotType) const;
    // Sets slot type 1 to 6; false (nothing changed) for any other type.
    bool Set(int slotType, int itemId);
    friend bool operator==(const EquipSlotsRecord&, const EquipSlotsRecord&) = default;
};
TERN_RECORD(EquipSlotsRecord, reserved, slot1, slot2, slot3, slot4, slot5, slot6);

struct CollectionResponse {
    bool success = false;
    std::string message;
    std::vector<CollectionItemRecord> ownedItems;
    EquipSlotsRecord slots;
    std::optional<CollectionItemRecord> currentItem;
};
TERN_RECORD(CollectionResponse, success, message, ownedItems, slots, currentItem);

using EquipResponse = StatusReply;

// One entry of the registry list: a progress towards a goal, a reward status and the key of its numbered
// pictures. The two JSON members and `extraValue` are carried but not read.
struct RegistryEntry {
    int serial = 0;
    int id = 0;
    int progress = 0;
    int number = 0;
    int status = 0;   // 1: the reward can be claimed
    int claimed = 0;  // not 0: the reward has been claimed
    std::string title;
    engine::Json extraA;
    engine::Json extraB;
    std::string itemKey;
    int extraValue = 0;
    int goal = 0;
    int altGoal = 0;  // the goal when `goal` is 0 or less
};
TERN_RECORD(RegistryEntry, serial, id, progress, number, status, claimed, title, extraA, extraB, itemKey,
            extraValue, goal, altGoal);

struct RegistryListReply {
    bool success = false;
    std::string message;
    std::vector<RegistryEntry> entries;
};
TERN_RECORD(RegistryListReply, success, message, entries);

struct RegistryEntryReply {
    bool success = false;
    std::string message;
    std::optional<RegistryEntry> entry;
};
TERN_RECORD(RegistryEntryReply, success, message, entry);

// ---- Reward claim ----

// The reply to a reward claim: whether it was granted, why not, the counter's new value as the upgrade
// slots show it, and the amount granted.
struct RewardClaimReply {
    bool success = false;
    std::string message;
    std::string newValue;
    int amount = 0;
};
TERN_RECORD(RewardClaimReply, success, message, newValue, amount);

// ---- Quantity request ----

// One reward the service granted: a counter key and the amount to add to it.
struct RewardEntry {
    std::string kind;
    int amount = 0;
};
TERN_RECORD(RewardEntry, kind, amount);

// What an accepted quantity request brings: the outcome (it names the result animation) and the rewards.
struct QuantityResult {
    std::string outcome;
    std::vector<RewardEntry> rewards;
};
TERN_RECORD(QuantityResult, outcome, rewards);

// The quantity reply keeps its result as JSON, so the popup can tell a missing or unreadable result from an
// empty one before it changes any counter (see ReadQuantityResult).
using QuantityReply = PopupReply;

// True when `result` is an object that reads without error into `out` (out is changed only then).
inline bool ReadQuantityResult(const engine::Json& result, QuantityResult& out) {
    if (!result.is_object()) return false;
    QuantityResult read;
    if (!engine::FromJson(result, read).ok()) return false;
    out = std::move(read);
    return true;
}

}  // namespace mossgrove
