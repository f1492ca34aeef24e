#pragma once
// The records of the server's lists that the list rows show (ui/rows/RecordRowView.h and its sibling rows). Read
// from JSON by field name; absent members keep their defaults, members of the wrong kind are reported and
// keep them too (engine/json/JsonRecord.h).
#include <cstdint>
#include <string>

#include "engine/json/JsonRecord.h"

namespace mossgrove {

// An entry of an activity list: a member entry (entry kind 1) or a status entry (entry kind 2).
struct ActivityRecord {
    int playerId = 0;
    std::string statusText{};
    std::string note{};  // null in the reply reads as empty
    std::string name{};
    std::string pictureName{};
    std::string entryKind{};
    std::string badgeKind{};
};
TERN_RECORD(ActivityRecord, playerId, statusText, note, name, pictureName, entryKind, badgeKind);

struct ActivityRecordCompact {
    int playerId = 0;
    std::string subtitle{};
    std::string title{};
    std::string pictureName{};
};
TERN_RECORD(ActivityRecordCompact, playerId, subtitle, title, pictureName);

struct PictureValueRecord {
    std::string name{};
    int value = 0;
    std::string pictureName{};
};
TERN_RECORD(PictureValueRecord, name, value, pictureName);

// A player of a players list. dateText is a date and time in one of the forms of ui/UiTexts.h, in UTC.
struct PlayerRowRecord {
    int playerId = 0;
    std::string badgeKind{};
    std::string dateText{};
    std::string name{};
    std::string pictureName{};
    std::int64_t value4 = 0;
    int value1 = 0;
    int value2 = 0;
    std::int64_t value5 = 0;
    std::int64_t value3 = 0;
};
TERN_RECORD(PlayerRowRecord, playerId, badgeKind, dateText, name, pictureName, value4, value1, value2, value5,
            value3);

// A task with its progress. progressJson and goalJson are JSON objects of whole numbers; the first one counts.
struct TaskRecord {
    int id = 0;
    std::string taskKind{};
    std::string progressJson{};
    int completed = 0;  // 1: done, the reward can be claimed
    int claimed = 0;    // 1: the reward was claimed
    std::string title{};
    std::string rewardKind{};
    int rewardAmount = 0;
    std::string goalJson{};
};
TERN_RECORD(TaskRecord, id, taskKind, progressJson, completed, claimed, title, rewardKind, rewardAmount,
            goalJson);

struct TypedStatRecord {
    std::string name{};
    int secondCount = 0;
    int firstCount = 0;
    int thirdCount = 0;
    int iconNumber = 0;  // 1 to 7 select an icon; anything else shows none
};
TERN_RECORD(TypedStatRecord, name, secondCount, firstCount, thirdCount, iconNumber);

// A row of the statistics lists. The three mode values are what the list's mode chooses between; a position
// of -1 means none.
struct StatRecord {
    std::string name{};
    int modeValue1 = 0;
    int modeValue2 = 0;
    int modeValue3 = 0;
    int secondCount = 0;
    int firstCount = 0;
    int positionBefore = -1;
    int positionNow = -1;
};
TERN_RECORD(StatRecord, name, modeValue1, modeValue2, modeValue3, secondCount, firstCount, positionBefore,
            positionNow);

}  // namespace mossgrove
