#pragma once

#include "core/base/Singleton.h"

#include <map>

namespace engine {
struct HttpResponse;
}

namespace tarv {

class NetRequest;

/// Sends `NetRequest`s through the engine's HTTP client and leads each answer back to its request by id.
class NetCenter : public Singleton<NetCenter>
{
public:
    /// A request is listed from its construction to its destruction. False for null, or when nothing changes.
    bool addNetRequest(NetRequest* request);
    bool removeNetRequest(NetRequest* request);

    void sendNet(NetRequest* request);
    void httpCallback(const engine::HttpResponse& response);

private:
    std::map<int, NetRequest*> m_mapRequests;
};

} // namespace tarv
