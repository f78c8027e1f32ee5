#pragma once

#include "engine/net/HttpTransport.h"

namespace drive {

/// A network on which nothing can be reached but one site that tells the time of the engine's clock.
class VirtualNetwork : public engine::HttpTransport
{
public:
    static constexpr const char* kTimeHost = "https://time.invalid/";

    explicit VirtualNetwork(bool offline) : m_offline(offline) {}

    void get(const std::string& url, engine::HttpTimeouts timeouts, Completion done) override;

private:
    bool m_offline;
};

} // namespace drive
