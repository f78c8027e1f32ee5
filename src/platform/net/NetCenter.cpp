/*
 * Carries a request to HttpClient and its answer back. The request's id travels as the text tag,
 * and httpCallback() looks it up in the map to find the request again. The map holds plain
 * pointers and owns nothing; requests enter and leave it by themselves. The respond object is
 * filled before callHttpback(), so the callback sees a finished answer.
 */
#include "platform/net/NetCenter.h"

#include "core/text/StringTools.h"
#include "engine/base/Ref.h"
#include "engine/net/HttpClient.h"
#include "platform/net/NetRequest.h"

using namespace engine;

namespace tarv {
namespace {

constexpr HttpTimeouts kTimeouts{.connect = 10, .read = 10};
constexpr int kStatusOk = 200;
constexpr int kNoAnswer = -1;

// Appends the parameters in key order: "page?" with a=1 and b=2 gives "page?a=1&b=2", and with
// none gives "page".
std::string withQuery(std::string url, const NetRequest::Params& params)
{
    if (url.ends_with('?'))
        url.pop_back();

    char separator = '?';
    for (const auto& [key, value] : params) {
        url += separator;
        url += key;
        url += '=';
        url += value;
        separator = '&';
    }
    return url;
}

// For a status other than 200 the body is stored as the error text, not as contents.
void fill(NetRespond& respond, const HttpResponse& response)
{
    if (!response.completed)
        respond.setFalseRespond(kNoAnswer, response.error);
    else if (response.status != kStatusOk)
        respond.setFalseRespond(response.status, response.body);
    else
        respond.setSucRespond(kStatusOk, response.body.data(), static_cast<unsigned>(response.body.size()));
}

} // namespace

// An id already listed keeps its first request, since emplace does not replace.
bool NetCenter::addNetRequest(NetRequest* request)
{
    return request && m_mapRequests.emplace(request->getID(), request).second;
}

bool NetCenter::removeNetRequest(NetRequest* request)
{
    return request && m_mapRequests.erase(request->getID()) > 0;
}

void NetCenter::sendNet(NetRequest* request)
{
    if (!request)
        return;

    HttpClient::shared().setTimeouts(kTimeouts);
    // The captured Ref keeps the request alive, and so listed, while the client holds the handler.
    HttpClient::shared().send({
        .url = withQuery(request->getHttpUrl(), request->getParams()),
        .tag = StringTools::toString(request->getID()),
        .onResponse = [this, inFlight = Ref<NetRequest>(request)](const auto& response) { httpCallback(response); },
    });
}

void NetCenter::httpCallback(const HttpResponse& response)
{
    const auto found = m_mapRequests.find(StringTools::toInt(response.request.tag));
    if (found == m_mapRequests.end())
        return;

    fill(*found->second->getNetRespond(), response);
    found->second->callHttpback();
}

} // namespace tarv
