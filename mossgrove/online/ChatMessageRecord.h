#pragma once
// One chat message of a room as the server sends it. Seat 0 marks a message without a sender seat.
#include <string>

#include "engine/json/JsonRecord.h"

namespace mossgrove {

struct ChatSenderRecord {
    std::string name;  // the sender's display name
};
TERN_RECORD(ChatSenderRecord, name);

struct ChatMessageRecord {
    int seat = 0;
    std::string message;
    ChatSenderRecord sender;
};
TERN_RECORD(ChatMessageRecord, seat, message, sender);

}  // namespace mossgrove
