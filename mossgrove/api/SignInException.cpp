#include "api/SignInException.h"

#include <charconv>

#include "api/ApiTexts.h"
#include "core/TextFormat.h"

namespace mossgrove {

namespace {

// The fixed parts of the text around the code.
constexpr std::string_view kWithCode = api_texts::kSignInWithCode;
constexpr std::string_view kCodeOpen = kWithCode.substr(2, kWithCode.rfind("{}") - 2);
constexpr std::string_view kCodeClose = kWithCode.substr(kWithCode.rfind("{}") + 2);
static_assert(kWithCode.starts_with("{}") && !kCodeOpen.empty() && !kCodeClose.empty());

std::string WithCode(std::string_view message, int code) {
    return FormatText(kWithCode, {message, std::to_string(code)});
}

}  // namespace

SignInException::SignInException(int code) : SignInException(std::string(api_texts::kSignInFailed), code) {}

SignInException::SignInException(const std::string& message, int code)
    : std::runtime_error(WithCode(message, code)), code_(code) {}

std::optional<int> SignInException::CodeOf(std::string_view errorText) {
    // The code is the number in the last " (code N)" of the text, which must end there.
    std::size_t at = errorText.rfind(kCodeOpen);
    if (at == std::string_view::npos || !errorText.ends_with(kCodeClose)) return std::nullopt;
    std::string_view digits = errorText.substr(at + kCodeOpen.size());
    digits.remove_suffix(kCodeClose.size());
    int code = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return code;
}

std::string_view SignInException::MessageOf(std::string_view errorText) {
    if (!CodeOf(errorText)) return errorText;
    return errorText.substr(0, errorText.rfind(kCodeOpen));
}

}  // namespace mossgrove
