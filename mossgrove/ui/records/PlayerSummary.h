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
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/CoreTexts.h"
#include "engine/json/JsonRecord.h"

namespace mossgrove {

struct PlayerSummary {
    int playerId = 0;
    std::string playerName;
    int level = 0;
    std::string pictureRef{core_texts::kDefaultPictureRef};  // the picture's name
    int rank = 0;  // the presence status: 0, 1 or 2
    // Set by BuildEscaped; none until then, and none when the picture cannot be addressed.
    std::optional<std::string> pictureAddress;
    std::string date;  // the last private message, "yyyy-MM-dd HH:mm:ss"
    int badgeValue = 0;  // the picture's frame tier
    int unreadCount = 0;  // above 0: the friend row shows its unread marker

    // No address for an empty picture name; otherwise the fixed prefix and the escaped name. Never throws:
    // an escaping error writes one error line (with the player's name) and leaves no address.
    void BuildEscaped();
};
// The picture address is computed, never read from or written to JSON.
TERN_RECORD(PlayerSummary, playerId, playerName, level, pictureRef, rank, date, badgeValue, unreadCount);

// The friends list's order: highest presence status first, then the latest message date, where a date not of
// the exact form counts as the earliest; equal entries keep their order. The first `count` entries.
std::vector<PlayerSummary> InPresenceOrder(const std::vector<PlayerSummary>& list, std::size_t count);

}  // namespace mossgrove
