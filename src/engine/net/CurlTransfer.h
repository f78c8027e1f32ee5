#pragma once

#include "engine/net/HttpTransport.h"

#include <curl/curl.h>

namespace engine {

/// One GET as a libcurl handle, and what it has received so far.
class CurlTransfer
{
public:
    CurlTransfer(const std::string& url, HttpTimeouts timeouts, HttpTransport::Completion done);
    ~CurlTransfer();

    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* handle() const { return m_handle; }

    /// Reports the result.
    void finish(CURLcode code);

private:
    static std::size_t receiveHeader(char* bytes, std::size_t, std::size_t count, void* transfer);
    static std::size_t receiveBody(char* bytes, std::size_t, std::size_t count, void* transfer);

    CURL* m_handle;
    HttpTransport::Completion m_done;
    HttpResult m_result;
};

} // namespace engine
