#pragma once
// The records of the group screen, read from the web service's replies and the live group-message event by
// field name (engine/json/JsonRecord.h: absent members keep their defaults). Only the members the screen
// reads are declared; the rest are ignored.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "screens/GroupMemberRecord.h"

namespace mossgrove {

// A request of a player to join the own group.
struct JoinRequestRecord {
    int id = 0;
    std::string timeText{};
    std::string playerName{};
    int level = 0;
    int points = 0;
    std::string pictureAddress{};
    int pictureStyle = 0;
};
TERN_RECORD(JoinRequestRecord, id, timeText, playerName, level, points, pictureAddress, pictureStyle);

// The player's own group. The service sends id -1 when the player has none; the screen keeps 0 then.
struct OwnGroupRecord {
    std::string description{};
    int id = 0;
    int level = 0;
    int xp = 0;
    int standing = 0;
    int previousStanding = 0;
    std::string name{};
    std::string joinType{};
    int optionValue = 0;
    int optionChoice = 0;  // counted from 1
    std::int64_t seasonEnd = 0;  // Unix seconds
    int nameLocked = 0;  // not 0: the name can no longer be edited
    std::vector<int> markedPlayerIds{};
    std::vector<JoinRequestRecord> joinRequests{};
};
TERN_RECORD(OwnGroupRecord, description, id, level, xp, standing, previousStanding, name, joinType, optionValue,
            optionChoice, seasonEnd, nameLocked, markedPlayerIds, joinRequests);

inline constexpr int kNoGroupId = -1;  // the reply's id when the player has no group

// A message of the own group's feed.
struct GroupMessageRecord {
    int senderId = 0;
    std::string text{};
    std::string timeText{};
    std::string senderName{};
    std::string senderPicture{};
    std::string kind{};        // one of the two message kinds
    std::string senderRole{};  // one of the five roles
};
TERN_RECORD(GroupMessageRecord, senderId, text, timeText, senderName, senderPicture, kind, senderRole);

// The payload of the live group-message event.
struct GroupMessageSender {
    int playerId = 0;
    std::string role{};
    std::string name{};
    std::string picture{};
};
TERN_RECORD(GroupMessageSender, playerId, role, name, picture);

struct GroupMessageBody {
    std::string text{};
    std::string kind{};
    std::string timeText{};
};
TERN_RECORD(GroupMessageBody, text, kind, timeText);

struct GroupMessageEvent {
    GroupMessageSender sender{};
    GroupMessageBody message{};
};
TERN_RECORD(GroupMessageEvent, sender, message);

// A group offered by the browser or the rankings.
struct GroupRecord {
    int id = 0;
    std::string name{};
    int level = 0;
    std::string description{};
    int memberCount = 0;
    std::string joinType{};
    std::vector<GroupMemberRecord> members{};
    // What a ranking row shows of the group: its points of the three rankings and its places (-1: none).
    int totalPoints = 0;
    int weekPoints = 0;
    int seasonPoints = 0;
    int previousPlace = -1;
    int place = -1;
};
TERN_RECORD(GroupRecord, id, name, level, description, memberCount, joinType, members, totalPoints, weekPoints,
            seasonPoints, previousPlace, place);

// An entry of the own group's task lists. The row shows it as a task record read from the same object.
struct GroupTaskRecord {
    int id = 0;
    std::string status{};  // one of the two task statuses
    int order = 0;
};
TERN_RECORD(GroupTaskRecord, id, status, order);

// The own group's goal: the count reached and the count required.
struct GroupGoalRecord {
    int current = 0;
    int required = 0;
};
TERN_RECORD(GroupGoalRecord, current, required);

// The own group's progress. `reward` names one amount per counter name, in the service's order (an object
// of names to numbers); `contributors` is counted only. A reply without an object, list or number keeps the
// member's default.
struct GroupProgressRecord {
    engine::Json tasks = engine::Json::array();
    GroupGoalRecord goal{};
    float percent = 0.0f;
    engine::Json reward = engine::Json::object();
    engine::Json contributors = engine::Json::array();
    std::string status{};
    int requiredContributors = 0;
};
TERN_RECORD(GroupProgressRecord, tasks, goal, percent, reward, contributors, status, requiredContributors);

// One entry of the merged feed: a message (kind 0) or a join request (kind 1).
struct FeedItem {
    static constexpr int kMessage = 0;
    static constexpr int kRequest = 1;
    int kind = kMessage;
    std::string timeText;
    std::optional<GroupMessageRecord> message;
    std::optional<JoinRequestRecord> request;
};

// Reads a reply member as a record; anything but an object gives the record's defaults.
template <typename T>
T ReadGroupRecord(const engine::Json& json) {
    T value{};
    if (json.is_object()) engine::FromJson(json, value);
    return value;
}

// The readable objects of a reply's list; anything else in it, or a member that is no list, is left out.
template <typename T>
std::vector<T> ReadGroupList(const engine::Json& json) {
    std::vector<T> list;
    if (!json.is_array()) return list;
    for (const engine::Json& element : json)
        if (element.is_object()) list.push_back(ReadGroupRecord<T>(element));
    return list;
}

}  // namespace mossgrove
