#pragma once
// One public chat message, as the real-time event and the history reply carry it. Its picture reference starts
// as the shared default picture. The members the chat panel does not read are carried as they came.
#include <string>

#include "core/CoreTexts.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"

namespace mossgrove {

struct PublicChatMessage {
    int messageId = 0;  // key of the message's row
    int authorId = 0;
    std::string authorName{};
    std::string text{};      // shown for a message that arrives live
    std::string timeText{};  // shown as it came
    engine::Json value6{};
    engine::Json value7{};
    int removedFlag = 0;  // 1: removed by a moderator
    engine::Json value9{};
    engine::Json value10{};
    std::string nameSuffix{};
    engine::Json value12{};
    engine::Json value13{};
    engine::Json value14{};
    std::string displayText{};  // shown when the history is drawn
    engine::Json value16{};
    std::string pictureUrl{core_texts::kDefaultPictureRef};
    int level = 0;       // first display option of the picture
    int badgeValue = 0;  // second display option of the picture
};
TERN_RECORD(PublicChatMessage, messageId, authorId, authorName, text, timeText, value6, value7, removedFlag, value9,
            value10, nameSuffix, value12, value13, value14, displayText, value16, pictureUrl, level, badgeValue);

}  // namespace mossgrove
