#pragma once

#include <functional>
#include <string>

namespace engine {

/// Seconds. `connect` includes the name lookup; `read` is for the rest of the transfer.
struct HttpTimeouts
{
    int connect = 30;
    int read = 60;
};

/// How a transfer ended.
struct HttpResult
{
    /// A whole answer arrived, whatever its status. Otherwise the status is 0 and `error` says why.
    bool completed = false;
    int status = 0;
    /// The last answer's header lines, with names spelt as in "Date" and "Content-Type".
    std::string headers;
    std::string body;
    std::string error;
};

/// Carries out the transfers of `HttpClient`. A host may supply one of its own in place of the network.
class HttpTransport
{
public:
    using Completion = std::function<void(HttpResult)>;

    virtual ~HttpTransport() = default;

    /// Calls `done` exactly once, at any time and on any thread, unless the transport is destroyed first.
    virtual void get(const std::string& url, HttpTimeouts timeouts, Completion done) = 0;
};

} // namespace engine
