#pragma once
// A form to post with WebRequest::Post(url, form): fields in the order added, optionally binary parts.
//
//   WebForm form;
//   form.AddField("name", "Ada Lovelace");
//   form.AddBinaryData("avatar", pngBytes, "me.png", "image/png");
//   WebRequest request = WebRequest::Post(url, form);
//
// Without binary parts the body is application/x-www-form-urlencoded (names and values escaped with
// EscapeUrl); with any binary part it is multipart/form-data, every field a part in the order added.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class WebForm {
public:
    struct Encoded {
        std::string contentType;  // with the boundary when multipart
        std::vector<std::uint8_t> body;
    };

    void AddField(std::string name, std::string value);
    void AddField(std::string name, int value);
    void AddBinaryData(std::string name, std::vector<std::uint8_t> data, std::string fileName = "file.dat",
                       std::string mimeType = "application/octet-stream");

    bool IsMultipart() const;
    bool Empty() const { return fields_.empty(); }
    // The body and its content type. Each multipart encoding picks a fresh boundary that occurs in no part.
    Encoded Encode() const;

private:
    struct Field {
        std::string name;
        std::vector<std::uint8_t> data;
        bool binary = false;
        std::string fileName;
        std::string mimeType;
    };
    std::vector<Field> fields_;
};

}  // namespace engine
