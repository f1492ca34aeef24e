#pragma once
// The text request's body and reply.
#include <string>

#include "engine/json/JsonRecord.h"

namespace mossgrove {

struct TextRequest {
    std::string text;
};
TERN_RECORD(TextRequest, text);

struct TextRequestReply {
    bool success = false;
    std::string code;
    std::string value;
};
TERN_RECORD(TextRequestReply, success, code, value);

}  // namespace mossgrove
