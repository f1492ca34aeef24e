#pragma once
// What a WebRequest and the pump share. Main thread only.
#include <curl/curl.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"

namespace engine {
class WebRequestPump;
}

namespace engine::detail {

struct WebRequestState {
    // Settings.
    std::string url;
    std::string method;
    std::vector<WebRequest::Header> requestHeaders;
    bool hasUpload = false;
    std::vector<std::uint8_t> upload;
    std::string uploadContentType;
    int timeout = 0;
    int redirectLimit = 32;
    std::size_t downloadLimit = 0;
    WebRequest::DownloadDecoder decoder;

    // Progress and outcome.
    bool sent = false;
    bool done = false;
    bool disposed = false;
    WebRequestResult result = WebRequestResult::InProgress;
    std::int64_t responseCode = 0;
    std::string error;
    std::string statusLine;
    std::vector<WebRequest::Header> responseHeaders;
    std::vector<std::uint8_t> body;
    bool overLimit = false;
    std::any content;

    // Completion.
    WebRequest* owner = nullptr;  // the handle that owns this state, kept current across moves
    std::vector<WebRequestAsyncOperation::Callback> callbacks;
    bool notificationQueued = false;

    // The transfer, while in flight.
    WebRequestPump* pump = nullptr;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

}  // namespace engine::detail
