/*
 * Stores an outcome as either a body or an error text; each setter leaves the other text alone, so
 * getIsSuccess() tells which applies.
 */
#include "platform/net/NetRespond.h"

namespace tarv {

void NetRespond::setSucRespond(int code, const char* data, unsigned length)
{
    m_bIsSuccess = true;
    m_nCode = code;
    if (data)
        m_sBody.assign(data, length);
}

void NetRespond::setFalseRespond(int code, const std::string& error)
{
    m_bIsSuccess = false;
    m_nCode = code;
    m_sError = error;
}

} // namespace tarv
