/*
 * Stands in for the network by completing each request within `get` itself, with either the
 * virtual time in a Date header or an error.
 */
#include "drive/VirtualNetwork.h"

#include "engine/base/Clock.h"

#include <array>
#include <ctime>

namespace drive {
namespace {

std::string dateHeader()
{
    // The clock counts milliseconds and `time_t` seconds: 1,772,445,600,000 becomes 1,772,445,600.
    const std::time_t seconds = engine::Clock::now() / 1000;
    std::tm calendar{};
    gmtime_r(&seconds, &calendar);
    std::array<char, 64> line{};
    std::strftime(line.data(), line.size(), "Date: %a, %d %b %Y %T GMT\r\n", &calendar);
    return line.data();
}

} // namespace

void VirtualNetwork::get(const std::string& url, engine::HttpTimeouts /*timeouts*/, Completion done)
{
    if (url == kTimeHost && !m_offline)
        done({.completed = true, .status = 200, .headers = dateHeader()});
    else
        done({.error = "There is no network"});
}

} // namespace drive
