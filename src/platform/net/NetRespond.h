#pragma once

#include <string>

namespace tarv {

class NetRequest;

/// The answer to a `NetRequest`. Only status 200 is a success; the code is -1 when no answer arrived at all.
class NetRespond
{
public:
    virtual ~NetRespond() = default;

    virtual void setSucRespond(int code, const char* data, unsigned length);
    virtual void setFalseRespond(int code, const std::string& error);

    bool getIsSuccess() const { return m_bIsSuccess; }
    int getCode() const { return m_nCode; }
    const char* getData() const { return m_sBody.data(); }
    unsigned getDataLenght() const { return static_cast<unsigned>(m_sBody.size()); }
    const std::string& getContents() const { return m_sBody; }
    const std::string& getError() const { return m_sError; }

    int getRequestID() const { return m_nRequestID; }
    NetRequest* getRequest() const { return m_pRequest; }

private:
    friend class NetRequest;

    bool m_bIsSuccess = false;
    int m_nCode = -1;
    int m_nRequestID = -1;
    NetRequest* m_pRequest = nullptr;
    std::string m_sBody;
    std::string m_sError;
};

} // namespace tarv
