/*
 * Checks the bytes that a form encodes to, first in memory and then as a real server receives
 * them. Fields alone give a URL-encoded body, while one binary part turns the whole form, fields
 * included, into multipart. The content type and the body belong together, because a multipart
 * body can only be split with the boundary that the type names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WebRequestFixture.h"
#include "engine/net/WebForm.h"

using namespace engine;
using testing_support::HttpTestServer;

namespace {

// Built from a byte range, so zero bytes are kept.
std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST(WebForm, WithoutBinaryPartsIsUrlEncodedInOrder) {
    WebForm form;
    form.AddField("user name", "Ada Lovelace");
    form.AddField("level", 12);
    // The last character is two UTF-8 bytes, each escaped on its own as %C3 and %A9. A space
    // becomes + and a literal + becomes %2B, so the two stay distinct.
    form.AddField("note", "a&b=c+d/\xC3\xA9");
    form.AddField("empty", "");
    WebForm::Encoded encoded = form.Encode();
    EXPECT_FALSE(form.IsMultipart());
    EXPECT_EQ(encoded.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(AsText(encoded.body), "user+name=Ada+Lovelace&level=12&note=a%26b%3Dc%2Bd%2F%C3%A9&empty=");
}

TEST(WebForm, BinaryPartsMakeItMultipartWithFieldsInOrder) {
    WebForm form;
    form.AddField("id", "7");
    // The zero byte and the line break inside the data must pass through unchanged, while the
    // quotes in the file name become %22.
    form.AddBinaryData("avatar", {0x89, 'P', 'N', 'G', 0x00, '\r', '\n'}, "me \"x\".png", "image/png");
    form.AddField("after", "yes");
    // With no file name or type given, the part must fall back to file.dat and
    // application/octet-stream.
    form.AddBinaryData("raw", {1, 2, 3});
    WebForm::Encoded encoded = form.Encode();
    ASSERT_TRUE(form.IsMultipart());
    const std::string prefix = "multipart/form-data; boundary=";
    ASSERT_EQ(encoded.contentType.rfind(prefix, 0), 0u);
    // The encoder picks the boundary, so the expected body is built around the one it reports.
    std::string boundary = encoded.contentType.substr(prefix.size());
    ASSERT_FALSE(boundary.empty());

    // The explicit length 7 keeps the zero byte in the data; without it the string would end
    // there.
    std::string expected =
        "--" + boundary +
        "\r\nContent-Disposition: form-data; name=\"id\"\r\n"
        "Content-Type: text/plain; charset=utf-8\r\n\r\n7\r\n"
        "--" +
        boundary +
        "\r\nContent-Disposition: form-data; name=\"avatar\"; filename=\"me %22x%22.png\"\r\n"
        "Content-Type: image/png\r\n\r\n" +
        std::string("\x89PNG\0\r\n", 7) + "\r\n--" + boundary +
        "\r\nContent-Disposition: form-data; name=\"after\"\r\n"
        "Content-Type: text/plain; charset=utf-8\r\n\r\nyes\r\n"
        "--" +
        boundary +
        "\r\nContent-Disposition: form-data; name=\"raw\"; filename=\"file.dat\"\r\n"
        "Content-Type: application/octet-stream\r\n\r\n\x01\x02\x03\r\n"
        "--" +
        boundary + "--\r\n";
    EXPECT_EQ(AsText(encoded.body), expected);
}

TEST(WebForm, PartHeadersCannotBeInjected) {
    WebForm form;
    form.AddBinaryData("f\r\nX-Evil: 1", {1}, "a\r\nb", "text/plain\r\nX-Evil: 2");
    std::string body = AsText(form.Encode().body);
    // Covers the part's content type too, whose line break must not start a new header line
    // either.
    EXPECT_EQ(body.find("\r\nX-Evil"), std::string::npos);
    EXPECT_NE(body.find("name=\"f%0D%0AX-Evil: 1\"; filename=\"a%0D%0Ab\""), std::string::npos);
}

using FormPosts = testing_support::WebRequestTest;

TEST_F(FormPosts, ServerReceivesTheFormBodyAndItsContentType) {
    server.Script("/form", HttpTestServer::Text("ok"));
    for (bool multipart : {false, true}) {
        WebForm form;
        form.AddField("a", "1 2");
        if (multipart) form.AddBinaryData("file", {0, 255, 10}, "f.bin", "application/x-test");
        WebRequest request = WebRequest::Post(server.Url("/form"), form);
        ASSERT_TRUE(Complete(request));
        EXPECT_EQ(request.Result(), WebRequestResult::Success) << request.Error();
        auto received = server.Requests().back();
        EXPECT_EQ(received.method, "POST");
        auto type = received.Header("Content-Type");
        ASSERT_TRUE(type);
        if (multipart) {
            EXPECT_EQ(type->rfind("multipart/form-data; boundary=", 0), 0u);
            // The length 3 is needed because the data starts with a zero byte.
            EXPECT_NE(received.body.find(std::string("\0\xFF\n", 3)), std::string::npos);
        } else {
            EXPECT_EQ(*type, "application/x-www-form-urlencoded");
            EXPECT_EQ(received.body, "a=1+2");
        }
        EXPECT_EQ(received.Header("Content-Length"), std::to_string(received.body.size()));
    }
}

}  // namespace
