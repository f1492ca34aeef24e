#include "engine/net/WebForm.h"

#include <algorithm>
#include <random>
#include <string_view>

#include "engine/net/Url.h"

namespace engine {

namespace {

// Names and file names go inside quotes of a part header: escape what would end the quote or the line.
std::string QuotedHeaderText(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '"') {
            out += "%22";
        } else if (c == '\r') {
            out += "%0D";
        } else if (c == '\n') {
            out += "%0A";
        } else {
            out += c;
        }
    }
    return out;
}

std::string HeaderToken(std::string_view text, std::string_view fallback) {
    std::string out;
    for (char c : text) {
        if (c != '\r' && c != '\n') out += c;
    }
    return out.empty() ? std::string(fallback) : out;
}

std::string RandomBoundary() {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof(kAlphabet)) - 2);
    std::string boundary = "----TernwickFormBoundary";
    for (int i = 0; i < 24; ++i) boundary += kAlphabet[pick(device)];
    return boundary;
}

void Append(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

void WebForm::AddField(std::string name, std::string value) {
    fields_.push_back(
        Field{std::move(name), std::vector<std::uint8_t>(value.begin(), value.end()), false, {}, {}});
}

void WebForm::AddField(std::string name, int value) {
    AddField(std::move(name), std::to_string(value));
}

void WebForm::AddBinaryData(std::string name, std::vector<std::uint8_t> data, std::string fileName,
                            std::string mimeType) {
    fields_.push_back(
        Field{std::move(name), std::move(data), true, std::move(fileName), std::move(mimeType)});
}

bool WebForm::IsMultipart() const {
    return std::any_of(fields_.begin(), fields_.end(), [](const Field& field) { return field.binary; });
}

WebForm::Encoded WebForm::Encode() const {
    Encoded encoded;
    if (!IsMultipart()) {
        encoded.contentType = "application/x-www-form-urlencoded";
        std::string body;
        for (const auto& field : fields_) {
            if (!body.empty()) body += '&';
            body += EscapeUrl(field.name);
            body += '=';
            body += EscapeUrl(
                std::string_view(reinterpret_cast<const char*>(field.data.data()), field.data.size()));
        }
        Append(encoded.body, body);
        return encoded;
    }

    std::string boundary;
    auto occurs = [&](const std::string& candidate) {
        return std::any_of(fields_.begin(), fields_.end(), [&](const Field& field) {
            return std::search(field.data.begin(), field.data.end(), candidate.begin(), candidate.end()) !=
                   field.data.end();
        });
    };
    do {
        boundary = RandomBoundary();
    } while (occurs(boundary));

    encoded.contentType = "multipart/form-data; boundary=" + boundary;
    for (const auto& field : fields_) {
        std::string head = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" +
                           QuotedHeaderText(field.name) + "\"";
        if (field.binary) {
            head += "; filename=\"" + QuotedHeaderText(field.fileName) +
                    "\"\r\nContent-Type: " + HeaderToken(field.mimeType, "application/octet-stream");
        } else {
            head += "\r\nContent-Type: text/plain; charset=utf-8";
        }
        head += "\r\n\r\n";
        Append(encoded.body, head);
        encoded.body.insert(encoded.body.end(), field.data.begin(), field.data.end());
        Append(encoded.body, "\r\n");
    }
    Append(encoded.body, "--" + boundary + "--\r\n");
    return encoded;
}

}  // namespace engine
