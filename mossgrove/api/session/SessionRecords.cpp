#include "api/session/SessionRecords.h"

#include <utility>

namespace mossgrove {

std::shared_ptr<UserDataRecord> UserRecordFrom(const SignInUser& user, std::string accessToken,
                                               std::string refreshToken, std::optional<PlayerCounters> prices,
                                               std::optional<std::vector<OwnedItemRecord>> items) {
    auto record = std::make_shared<UserDataRecord>();
    record->playerId = user.playerId;
    record->playerName = user.playerName;
    record->extraText1 = user.extraText1;
    record->pictureRef = user.pictureRef;
    record->profileText = user.profileText;
    record->level = user.level;
    record->xp = static_cast<float>(user.xp);
    record->nextLevelXp = static_cast<float>(user.nextLevelXp);
    record->extraValue1 = user.extraValue1;
    record->extraValue2 = user.extraValue2;
    record->extraValue3 = user.extraValue3;
    record->extraText2 = user.extraText2;
    record->extraValue4 = user.extraValue4;
    record->extraValue5 = user.extraValue5;
    record->extraText3 = user.extraText3;
    record->extraValue6 = user.extraValue6;
    record->extraValue7 = user.extraValue7;
    record->extraValue8 = user.extraValue8;
    record->currentItemKind = user.currentItemKind;
    record->currentItemCount = user.currentItemCount;
    record->accessToken = std::move(accessToken);
    record->refreshToken = std::move(refreshToken);
    record->prices = std::make_shared<PlayerCounters>(prices.value_or(PlayerCounters{}));
    record->items = items ? std::move(*items) : user.items;
    record->extraValue9 = user.extraValue9;
    return record;
}

}  // namespace mossgrove
