#pragma once
// The web service's replies to the profile form and the feedback form. Read by field name; absent members keep
// their defaults.
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace mossgrove {

// The profile as the service keeps it after the form; only the picture address is read.
struct ProfileFormProfile {
    std::string name;
    std::string pictureAddress;
};
TERN_RECORD(ProfileFormProfile, name, pictureAddress);

struct ProfileFormReply {
    bool success = false;
    std::string message;
    std::vector<std::string> errors;
    ProfileFormProfile profile;
};
TERN_RECORD(ProfileFormReply, success, message, errors, profile);

struct FeedbackReply {
    bool success = false;
    std::string message;
};
TERN_RECORD(FeedbackReply, success, message);

}  // namespace mossgrove
