/*
 * Wraps an RE2 expression that is compiled once in the constructor and then matched against UTF-8
 * text. A bad expression does not throw: it is logged, kept in error_, and makes both match
 * methods return false.
 */
#include "engine/text/Pattern.h"

#include <re2/re2.h>

#include "engine/runtime/Log.h"

namespace engine {

struct Pattern::Compiled {
    explicit Compiled(std::string_view expression, const RE2::Options& options) : re(expression, options) {}
    RE2 re;
};

Pattern::Pattern(std::string_view expression) : Pattern(expression, Options{}) {}

Pattern::Pattern(std::string_view expression, Options options) : options_(options) {
    RE2::Options reOptions;
    reOptions.set_case_sensitive(!options.ignoreCase);
    // RE2's own logging is off because the failure is reported through Log below.
    reOptions.set_log_errors(false);
    reOptions.set_encoding(RE2::Options::EncodingUTF8);
    compiled_ = std::make_unique<Compiled>(expression, reOptions);
    if (!compiled_->re.ok()) {
        error_ = compiled_->re.error();
        Log::Error("A text pattern does not compile: " + error_);
    }
}

// Defaulted here, where Compiled is a complete type, as unique_ptr needs to delete it.
Pattern::~Pattern() = default;
Pattern::Pattern(Pattern&&) noexcept = default;
Pattern& Pattern::operator=(Pattern&&) noexcept = default;

bool Pattern::Valid() const {
    // compiled_ is null after a move.
    return compiled_ && compiled_->re.ok();
}

bool Pattern::FullMatch(std::string_view text) const {
    // Over-long input counts as no match, so false alone does not say why.
    if (!Valid() || text.size() > options_.maxInputBytes) return false;
    return RE2::FullMatch(text, compiled_->re);
}

bool Pattern::PartialMatch(std::string_view text) const {
    if (!Valid() || text.size() > options_.maxInputBytes) return false;
    return RE2::PartialMatch(text, compiled_->re);
}

}  // namespace engine
