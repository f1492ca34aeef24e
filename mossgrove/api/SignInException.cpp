#include "api/SignInException.h"

#include <charconv>

#include "api/ApiTexts.h"

namespace mossgrove {

namespace {

std::string WithCode(std::string_view message, int code) {
    return std::string(message) + std::string(api_texts::kSignInCodeOpen) + std::to_string(code) +
           std::string(api_texts::kSignInCodeClose);
}

}  // namespace

SignInException::SignInException(int code) : SignInException(std::string(api_texts::kSignInFailed), code) {}

SignInException::SignInException(const std::string& message, int code)
    : std::runtime_error(WithCode(message, code)), code_(code) {}

std::optional<int> SignInException::CodeOf(std::string_view errorText) {
    // The code is the number in the last " (code N)" of the text, which must end there.
    std::size_t at = errorText.rfind(api_texts::kSignInCodeOpen);
    if (at == std::string_view::npos || !errorText.ends_with(api_texts::kSignInCodeClose))
        return std::nullopt;
    std::string_view digits = errorText.substr(at + api_texts::kSignInCodeOpen.size());
    digits.remove_suffix(api_texts::kSignInCodeClose.size());
    int code = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return code;
}

}  // namespace mossgrove
