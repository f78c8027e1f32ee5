/*
 * Gives each request an id and lists it with NetCenter for its whole life. The base send overloads
 * lead to send(url), which must store the address first, because NetCenter reads it back through
 * getHttpUrl().
 */
#include "platform/net/NetRequest.h"

#include "platform/net/NetCenter.h"

namespace tarv {

NetRequest::NetRequest() : m_nID(g_nNetRequestID++)
{
    NetCenter::getInstance()->addNetRequest(this);
}

NetRequest::~NetRequest()
{
    NetCenter::getInstance()->removeNetRequest(this);
}

void NetRequest::send(std::string url)
{
    m_sUrl = std::move(url);
    NetCenter::getInstance()->sendNet(this);
}

void NetRequest::send()
{
    send(getHttpUrl());
}

void NetRequest::send(Callback callback)
{
    setNetCallback(std::move(callback));
    send();
}

void NetRequest::callHttpback()
{
    // A copy, since the callback may send this request again with another.
    if (const Callback callback = m_pCallback)
        callback(getNetRespond());
}

NetRespond* NetRequest::getNetRespond()
{
    // Made on first use, since a subclass's createNetRespond() cannot be reached from the base
    // constructor. Later sends fill the same object.
    if (!m_pRespond) {
        m_pRespond = createNetRespond();
        m_pRespond->m_nRequestID = m_nID;
        m_pRespond->m_pRequest = this;
    }
    return m_pRespond.get();
}

} // namespace tarv
