#pragma once
// The requests and replies of the code-entry form's three steps, written and read as JSON by member name.
#include <string>

#include "engine/json/JsonRecord.h"

namespace mossgrove {

struct IdentifierRequest {
    std::string identifier;
};
TERN_RECORD(IdentifierRequest, identifier);

struct IdentifierReply {
    bool success = false;
    std::string message;  // the error code
};
TERN_RECORD(IdentifierReply, success, message);

struct CodeRequest {
    std::string identifier;
    std::string code;  // four characters, in box order
};
TERN_RECORD(CodeRequest, identifier, code);

// Carries the token that authorises the final step: never logged (the web client masks it).
struct CodeReply {
    bool success = false;
    std::string message;
    std::string token;
};
TERN_RECORD(CodeReply, success, message, token);

struct FinalValueRequest {
    std::string token;
    std::string value;
};
TERN_RECORD(FinalValueRequest, token, value);

struct FinalValueReply {
    bool success = false;
    std::string message;
};
TERN_RECORD(FinalValueReply, success, message);

}  // namespace mossgrove
