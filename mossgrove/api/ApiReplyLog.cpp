/*
 * Prepares web replies for the log. ReplyForLog parses the text and hands it to JsonForLog, which
 * masks a copy, writes it out and shortens it; masking comes first, so the cut only ever sees
 * masked text.
 */
#include "api/ApiReplyLog.h"

#include <algorithm>
#include <cctype>

#include "api/ApiTexts.h"
#include "core/TextFormat.h"

namespace mossgrove {

namespace {

bool IsSecretName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(api_texts::kSecretMemberWords.begin(), api_texts::kSecretMemberWords.end(),
                       [&lower](std::string_view word) { return lower.find(word) != std::string::npos; });
}

void Mask(engine::Json& value) {
    if (value.is_object()) {
        for (auto& [name, member] : value.items()) {
            // A matching name hides the whole member, even an object or array; only members with
            // other names are searched further.
            if (IsSecretName(name))
                member = api_texts::kMasked;
            else
                Mask(member);
        }
    } else if (value.is_array()) {
        for (auto& element : value) Mask(element);
    }
}

}  // namespace

std::string JsonForLog(const engine::Json& value, bool indented) {
    engine::Json masked = value;
    Mask(masked);
    std::string text = engine::Dump(masked, indented);
    if (text.size() <= kMaxLoggedReply) return text;
    // text[cut] is the first byte dropped. If a three-byte character fills bytes 1999 to 2001,
    // byte 2000 is a continuation byte, so cut moves back to 1999 and the character is left out
    // whole.
    std::size_t cut = kMaxLoggedReply;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters only
    return FormatText(api_texts::kReplyCut,
                      {std::string_view(text).substr(0, cut), std::to_string(text.size())});
}

std::string ReplyForLog(std::string_view replyText) {
    engine::ParseResult parsed = engine::TryParse(replyText);
    // Without a parsed structure there are no member names to mask by, so only the size is given.
    if (!parsed.ok()) return FormatText(api_texts::kReplyNotJson, {std::to_string(replyText.size())});
    return JsonForLog(parsed.value);
}

}  // namespace mossgrove
