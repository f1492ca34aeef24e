#pragma once
// How web replies appear in the log: never a token. JSON is shown with every member whose name speaks of a
// token, password, secret or JWT masked (at any depth) and cut to a bounded length; text that is not JSON is
// shown by its size only.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace mossgrove {

inline constexpr std::size_t kMaxLoggedReply = 2000;  // bytes of JSON text, before the cut marker

std::string ReplyForLog(std::string_view replyText);
std::string JsonForLog(const engine::Json& value, bool indented = false);

}  // namespace mossgrove
