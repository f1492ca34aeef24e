#pragma once
// Records of the social panel: players as the web service and the real-time server list them, the search and
// conversation replies, private messages and the moderation request. Members the panel does not read are
// carried as they came. Picture references start as the shared default picture.
#include <optional>
#include <string>
#include <vector>

#include "core/CoreTexts.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "screens/social/ConversationMessage.h"
#include "ui/records/PlayerSummary.h"

namespace mossgrove {

// A player of the web service's replies and of real-time payloads.
struct PlayerEntry {
    int playerId = 0;
    std::string name{};
    engine::Json value3{};
    std::string pictureUrl{core_texts::kDefaultPictureRef};
    engine::Json value5{};
    int level = 0;  // first display option of the picture
    engine::Json value7{};
    engine::Json value8{};
    engine::Json value9{};
    engine::Json value10{};
    engine::Json value11{};
    engine::Json value12{};
    engine::Json value13{};
    engine::Json value14{};
    engine::Json value15{};
    engine::Json value16{};
    engine::Json value17{};
    engine::Json value18{};
    engine::Json value19{};
    int badgeValue = 0;  // second display option of the picture
    int status = 0;      // presence status 0, 1 or 2
    engine::Json value22{};
    std::string relation{};  // the search reply's relation of the local player to this one
};
TERN_RECORD(PlayerEntry, playerId, name, value3, pictureUrl, value5, level, value7, value8, value9, value10, value11,
            value12, value13, value14, value15, value16, value17, value18, value19, badgeValue, status, value22,
            relation);

// The records of a JSON array; elements that are not objects are left out, and members of the wrong kind keep
// their defaults (the rules of engine/json/JsonRecord.h). Anything but an array gives none.
template <typename Record>
std::vector<Record> ReadRecords(const engine::Json& array) {
    std::vector<Record> records;
    if (!array.is_array()) return records;
    for (const engine::Json& element : array) {
        if (!element.is_object()) continue;
        engine::FromJson(element, records.emplace_back());
    }
    return records;
}

// The friends list's compact form of an entry.
inline PlayerSummary SummaryOf(const PlayerEntry& entry) {
    PlayerSummary summary;
    summary.playerId = entry.playerId;
    summary.playerName = entry.name;
    summary.level = entry.level;
    summary.pictureRef = entry.pictureUrl;
    summary.badgeValue = entry.badgeValue;
    summary.rank = entry.status;
    return summary;
}

struct SearchReply {
    bool succeeded = false;
    std::string message{};
    std::optional<std::vector<PlayerEntry>> players;
};
TERN_RECORD(SearchReply, succeeded, message, players);

// One private message as the real-time event carries it.
struct PrivateMessage {
    int senderId = 0;
    int receiverId = 0;
    std::string text{};
    std::string timeText{};
    PlayerEntry sender{};
};
TERN_RECORD(PrivateMessage, senderId, receiverId, text, timeText, sender);

struct ConversationReply {
    bool succeeded = false;
    std::string message{};
    std::optional<std::vector<ConversationMessage>> messages;
};
TERN_RECORD(ConversationReply, succeeded, message, messages);

// The private message the local player emits.
struct PrivateMessagePayload {
    int receiverId = 0;
    std::string text{};
};
TERN_RECORD(PrivateMessagePayload, receiverId, text);

// A moderator's penalty for the author of a public message.
struct PenaltyDetails {
    int userId = 0;
    std::string penaltyType{};
    int amount = 0;
    std::string reason{};
};
TERN_RECORD(PenaltyDetails, userId, penaltyType, amount, reason);

// Removes one public message, with a penalty for its author or without one (no details then).
struct ModerationRequest {
    int messageId = 0;
    std::optional<PenaltyDetails> details;
    bool withPenalty = false;
};
TERN_RECORD(ModerationRequest, messageId, details, withPenalty);

}  // namespace mossgrove
