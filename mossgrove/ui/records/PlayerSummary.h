#pragma once
// A compact player entry of the lists and feeds, read from list replies or copied from the signed-in player's
// record. BuildEscaped sets the picture address from the picture name:
//
//   summary.pictureRef = "my avatar";
//   summary.BuildEscaped();   // *summary.pictureAddress == ui_texts::kPlayerPicturePrefix + "my%20avatar"
//
// The prefix is a path, so the name is escaped as one path segment (RFC 3986: a space is %20, '/', '?', '#'
// and '%' are escaped too): a '+' from form escaping would be read literally by the picture host, and a name
// can never reach another path.
#include <optional>
#include <string>

#include "core/CoreTexts.h"
#include "engine/json/JsonRecord.h"

namespace mossgrove {

struct PlayerSummary {
    int playerId = 0;
    std::string playerName;
    int level = 0;
    std::string pictureRef{core_texts::kDefaultPictureRef};  // the picture's name
    int rank = 0;
    // Set by BuildEscaped; none until then, and none when the picture cannot be addressed.
    std::optional<std::string> pictureAddress;
    std::string date;  // when the entry was made, "yyyy-MM-dd HH:mm:ss"

    // No address for an empty picture name; otherwise the fixed prefix and the escaped name. Never throws:
    // an escaping error writes one error line (with the player's name) and leaves no address.
    void BuildEscaped();
};
// The picture address is computed, never read from or written to JSON.
TERN_RECORD(PlayerSummary, playerId, playerName, level, pictureRef, rank, date);

}  // namespace mossgrove
