#pragma once
// The failure of a platform sign-in, with the platform's status code. A sign-in task that fails with it
// carries what() as its error text; CodeOf reads the code back from that text.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mossgrove {

class SignInException : public std::runtime_error {
public:
    explicit SignInException(int code);
    SignInException(const std::string& message, int code);

    int code() const { return code_; }

    // The code of a SignInException's what() text; nullopt for any other text.
    static std::optional<int> CodeOf(std::string_view errorText);
    // The message of such a text (the text before its code); the whole text when it carries no code.
    static std::string_view MessageOf(std::string_view errorText);

private:
    int code_;
};

}  // namespace mossgrove
