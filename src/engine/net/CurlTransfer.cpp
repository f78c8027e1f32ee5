#include "engine/net/CurlTransfer.h"

#include <cctype>

namespace engine {
namespace {

constexpr std::size_t largestPart = 8 << 20;
constexpr long mostRedirects = 8;
constexpr const char* protocols = "http,https";

/// HTTP/2 sends "date" and "content-type".
std::string withCapitalisedName(std::string line)
{
    const std::size_t colon = line.find(':');
    for (std::size_t i = 0; colon != std::string::npos && i < colon; ++i) {
        const auto letter = static_cast<unsigned char>(line[i]);
        line[i] = static_cast<char>(i == 0 || line[i - 1] == '-' ? std::toupper(letter) : std::tolower(letter));
    }
    return line;
}

/// Taking fewer bytes than were offered makes libcurl give up.
std::size_t appendBounded(std::string& received, std::string_view bytes)
{
    if (received.size() + bytes.size() > largestPart)
        return 0;
    received += bytes;
    return bytes.size();
}

} // namespace

CurlTransfer::CurlTransfer(const std::string& url, HttpTimeouts timeouts, HttpTransport::Completion done)
    : m_handle(curl_easy_init()), m_done(std::move(done))
{
    curl_easy_setopt(m_handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(m_handle, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(m_handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_handle, CURLOPT_MAXREDIRS, mostRedirects);
    curl_easy_setopt(m_handle, CURLOPT_USERAGENT, "Tablewren");
    curl_easy_setopt(m_handle, CURLOPT_ACCEPT_ENCODING, "");

    curl_easy_setopt(m_handle, CURLOPT_CONNECTTIMEOUT, long{timeouts.connect});
    curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_TIME, long{timeouts.read});
    curl_easy_setopt(m_handle, CURLOPT_TIMEOUT, long{timeouts.connect} + timeouts.read);
    curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a time-out, and quitting, would wait for a name lookup that hangs.
    curl_easy_setopt(m_handle, CURLOPT_QUICK_EXIT, 1L);

    curl_easy_setopt(m_handle, CURLOPT_HEADERFUNCTION, receiveHeader);
    curl_easy_setopt(m_handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, receiveBody);
    curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, this);
}

CurlTransfer::~CurlTransfer()
{
    curl_easy_cleanup(m_handle);
}

void CurlTransfer::finish(CURLcode code)
{
    if (code != CURLE_OK) {
        m_done({.error = curl_easy_strerror(code)});
        return;
    }

    long status = 0;
    curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
    m_result.completed = true;
    m_result.status = static_cast<int>(status);
    m_done(std::move(m_result));
}

std::size_t CurlTransfer::receiveHeader(char* bytes, std::size_t, std::size_t count, void* transfer)
{
    std::string& headers = static_cast<CurlTransfer*>(transfer)->m_result.headers;
    const std::string line(bytes, count);
    if (!line.starts_with("HTTP/"))
        return appendBounded(headers, withCapitalisedName(line));

    // A new status line: what came before belonged to a redirect.
    headers = line;
    return count;
}

std::size_t CurlTransfer::receiveBody(char* bytes, std::size_t, std::size_t count, void* transfer)
{
    return appendBounded(static_cast<CurlTransfer*>(transfer)->m_result.body, {bytes, count});
}

} // namespace engine
