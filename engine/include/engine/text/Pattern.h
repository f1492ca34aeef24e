#pragma once
// Regular expressions for text that comes from outside (chat, names): matching takes time linear in the input
// (RE2), so no text can make a match hang or exhaust the stack. Inputs longer than a cap never match.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Pattern {
public:
    struct Options {
        bool ignoreCase = false;
        std::size_t maxInputBytes = 4096;  // longer inputs are not matched at all
    };

    explicit Pattern(std::string_view expression);
    Pattern(std::string_view expression, Options options);
    ~Pattern();
    Pattern(Pattern&&) noexcept;
    Pattern& operator=(Pattern&&) noexcept;

    // False for a pattern that did not compile (its error is in the log and in Error()).
    bool Valid() const;
    const std::string& Error() const { return error_; }

    // The whole input matches.
    bool FullMatch(std::string_view text) const;
    // Some part of the input matches.
    bool PartialMatch(std::string_view text) const;

private:
    struct Compiled;
    std::unique_ptr<Compiled> compiled_;
    std::string error_;
    Options options_;
};

}  // namespace engine
