#pragma once

#include "engine/base/Object.h"
#include "platform/net/NetRespond.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace tarv {

/// One HTTP GET; a subclass names its query parameters. Once sent it is kept alive until its callback has run, which
/// happens exactly once, in a later frame.
class NetRequest : public engine::Object
{
public:
    using Callback = std::function<void(NetRespond*)>;
    using Params = std::map<std::string, std::string>;

    /// The id of the next request.
    static inline int g_nNetRequestID = 0;

    NetRequest();
    ~NetRequest() override;

    virtual Params getParams() = 0;
    virtual std::string getHttpUrl() { return m_sUrl; }

    virtual void send(std::string url);
    virtual void send();
    virtual void send(Callback callback);
    virtual void setNetCallback(Callback callback) { m_pCallback = std::move(callback); }
    virtual void callHttpback();

    int getID() const { return m_nID; }
    NetRespond* getNetRespond();

    /// For the sender's own use; it is not sent.
    std::string m_sRequestTag;

protected:
    virtual std::unique_ptr<NetRespond> createNetRespond() { return std::make_unique<NetRespond>(); }

private:
    int m_nID;
    Callback m_pCallback;
    std::unique_ptr<NetRespond> m_pRespond;
    std::string m_sUrl;
};

} // namespace tarv
