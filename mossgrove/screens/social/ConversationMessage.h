#pragma once
// One message of a private conversation's history reply. Its picture reference starts as the shared default
// picture, so a message without one shows the default picture. The members the chat panel does not read are
// carried as they came.
#include <string>

#include "core/CoreTexts.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"

namespace mossgrove {

struct ConversationMessage {
    engine::Json value1{};
    engine::Json value2{};
    engine::Json value3{};
    std::string text{};
    std::string timeText{};  // shown as it came
    engine::Json value6{};
    engine::Json value7{};
    std::string senderName{};
    engine::Json value9{};
    engine::Json value10{};
    int level = 0;  // first display option of the picture
    std::string pictureUrl{core_texts::kDefaultPictureRef};
    int badgeValue = 0;  // second display option of the picture
    engine::Json value14{};
    engine::Json value15{};
    engine::Json value16{};
};
TERN_RECORD(ConversationMessage, value1, value2, value3, text, timeText, value6, value7, senderName, value9,
            value10, level, pictureUrl, badgeValue, value14, value15, value16);

}  // namespace mossgrove
