/*
 * Collects the problems found while reading a record and formats them for people. Each report
 * joins the path of the value and a message into one owned string, so nothing refers to the path
 * nodes afterwards. Reports beyond the limit are only counted.
 */
#include "engine/json/JsonRecord.h"

namespace engine {

std::string JsonReadResult::ErrorText() const {
    std::string text;
    for (const auto& error : errors) {
        if (!text.empty()) text += "; ";
        text += error;
    }
    // Two stored errors and three omitted ones read "a; b; and 3 more".
    if (omitted > 0) text += "; and " + std::to_string(omitted) + " more";
    return text;
}

namespace detail {

namespace {

void AppendPath(std::string& out, const JsonPath& path) {
    // Parents go first, so the text reads from the root down, as in items[2].name. A nameless root
    // adds nothing.
    if (path.parent) AppendPath(out, *path.parent);
    if (path.isIndex) {
        out += '[';
        out += std::to_string(path.index);
        out += ']';
    } else if (!path.name.empty()) {
        if (!out.empty()) out += '.';
        out += path.name;
    }
}

}  // namespace

void RecordReader::Report(const JsonPath& path, std::string text) {
    if (result_.errors.size() >= JsonReadResult::kMaxErrors) {
        ++result_.omitted;
        return;
    }
    std::string line;
    AppendPath(line, path);
    if (line.empty()) line = "(document)";
    line += ": ";
    line += text;
    result_.errors.push_back(std::move(line));
}

// Returns false like OutOfRange, so a caller can report and fail in one statement.
bool RecordReader::WrongKind(const JsonPath& path, std::string_view expected, const Json& found) {
    Report(path, "expected " + std::string(expected) + ", got " + found.type_name());
    return false;
}

bool RecordReader::OutOfRange(const JsonPath& path, std::string_view kind) {
    Report(path, "expected " + std::string(kind) + " that fits the field, got a number that does not");
    return false;
}

}  // namespace detail

}  // namespace engine
