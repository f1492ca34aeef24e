#pragma once
// Request bodies of the web service: each request method sends one of these as its JSON body. Members are
// written in declaration order under the field names, which are the wire format; a field a request leaves
// unset goes out as its default (0 or "").
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace mossgrove {

// The list screen's decisions; sent by their lower-cased names (ModeNameBody), never as numbers.
enum class RecordListMode : int { Accept = 0, Reject = 1 };
// "accept", "reject"; an unknown value gives its number as text.
std::string LowerCaseName(RecordListMode mode);

struct SingleStringRequestBody {
    std::string text;
};
TERN_RECORD(SingleStringRequestBody, text);

// The user-id requests put the id into one of the three fields and leave the others 0.
struct UserIdBody {
    int firstId = 0;
    int secondId = 0;
    int thirdId = 0;
};
TERN_RECORD(UserIdBody, firstId, secondId, thirdId);

struct ModeNameBody {
    std::string mode;  // LowerCaseName of a RecordListMode
    int id = 0;
};
TERN_RECORD(ModeNameBody, mode, id);

struct FourTextBodyA {
    std::string name;
    std::string description;
    std::string optionText;
    std::string joinType;
    int optionValue = 0;
};
TERN_RECORD(FourTextBodyA, name, description, optionText, joinType, optionValue);

struct FourTextBodyB {
    std::string name;
    std::string description;
    std::string optionText;
    std::string joinType;
    int optionValue = 0;
};
TERN_RECORD(FourTextBodyB, name, description, optionText, joinType, optionValue);

struct GridPageBody {
    int slotType = 0;
    int itemId = 0;
};
TERN_RECORD(GridPageBody, slotType, itemId);

struct ValueTextBody {
    int playerId = 0;
    std::string value;  // the value's text form
    std::string text;
};
TERN_RECORD(ValueTextBody, playerId, value, text);

struct ProfileScreenBody {
    std::string text;
    std::string categoryKey;
    std::string kind;
    std::string detail;
    std::vector<std::string> extraTexts;  // the form's input fields, in order
};
TERN_RECORD(ProfileScreenBody, text, categoryKey, kind, detail, extraTexts);

struct ReplyCallbackBody {
    std::string kind;
    std::string key;
    std::string text;
};
TERN_RECORD(ReplyCallbackBody, kind, key, text);

// Bodies of one int.
struct ProfileListBody {
    int id = 0;
};
TERN_RECORD(ProfileListBody, id);

struct ModeBody {
    int mode = 0;
};
TERN_RECORD(ModeBody, mode);

struct IdBody {
    int id = 0;
};
TERN_RECORD(IdBody, id);

struct SelectionBody {
    int count = 0;
};
TERN_RECORD(SelectionBody, count);

struct FeedListBody {
    int playerId = 0;
};
TERN_RECORD(FeedListBody, playerId);

struct SingleIntBodyJ {
    int groupId = 0;
};
TERN_RECORD(SingleIntBodyJ, groupId);

struct PopupBody {
    int quantity = 0;
};
TERN_RECORD(PopupBody, quantity);

struct ProfileListBodyC {
    int id = 0;
};
TERN_RECORD(ProfileListBodyC, id);

struct RewardBody {
    int slot = 0;
};
TERN_RECORD(RewardBody, slot);

struct UpgradeSlotBody {
    int slot = 0;
};
TERN_RECORD(UpgradeSlotBody, slot);

// Written as {}.
struct EmptyBodyK {};
TERN_RECORD(EmptyBodyK);

}  // namespace mossgrove
