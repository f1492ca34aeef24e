#pragma once
// Records of the session client's exchanges with the web service; the field names are the wire format.
#include <optional>
#include <string>
#include <vector>

#include "core/UserDataRecord.h"
#include "engine/json/JsonRecord.h"

namespace mossgrove {

struct VersionCheckRequest {
    std::string platform;  // the engine's platform name
    std::string version;
};
TERN_RECORD(VersionCheckRequest, platform, version);

struct VersionCheckReply {
    bool isCurrent = false;
    bool updateRequired = false;
};
TERN_RECORD(VersionCheckReply, isCurrent, updateRequired);

struct ServiceStatusReply {
    int code = 0;    // not read
    int status = 0;  // 1: show the service's notice
};
TERN_RECORD(ServiceStatusReply, code, status);

// The player as a sign-in reply carries it.
struct SignInUser {
    int playerId = 0;
    std::string playerName;
    std::string extraText1;
    std::string pictureRef;
    std::string profileText;
    int level = 0;
    int xp = 0;
    int nextLevelXp = 0;
    int extraValue1 = 0;
    int extraValue2 = 0;
    int extraValue3 = 0;
    std::string extraText2;
    int extraValue4 = 0;
    int extraValue5 = 0;
    std::string extraText3;
    int extraValue6 = 0;
    int extraValue7 = 0;
    int extraValue8 = 0;
    int currentItemKind = 0;
    int currentItemCount = 0;
    int extraValue9 = 0;
    std::vector<OwnedItemRecord> items;
};
TERN_RECORD(SignInUser, playerId, playerName, extraText1, pictureRef, profileText, level, xp, nextLevelXp,
            extraValue1, extraValue2, extraValue3, extraText2, extraValue4, extraValue5, extraText3, extraValue6,
            extraValue7, extraValue8, currentItemKind, currentItemCount, extraValue9, items);

// Secret members: read, never logged (the reply log masks them by name).
struct SignInReply {
    std::string result;
    std::string message;  // not read
    int code = 0;         // not read
    std::string accessToken;
    std::string refreshToken;
    std::optional<SignInUser> user;
};
TERN_RECORD(SignInReply, result, message, code, accessToken, refreshToken, user);

}  // namespace mossgrove
