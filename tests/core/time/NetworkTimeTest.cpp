/*
 * Asks local HTTP servers for the time and checks the clock offset learnt from their Date header.
 * The device clock is fixed, so the offset is exact. Hosts, offset and clock source are static and
 * outlive a test, while the server and its request list are new for each one.
 */
#include "core/time/TimeTools.h"
#include "engine/base/Clock.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

using tarv::TimeTools;
using testing::ElementsAre;

namespace {

constexpr long long DeviceTime = 1700000000000;
// The same instant as DateLine, in milliseconds; the two must change together.
constexpr long long ServerTime = 1811851200000;
constexpr const char* DateLine = "Date: Tue, 01 Jun 2027 12:00:00 GMT\r\n";
// Relies on nothing listening on port 1, so that the connection fails.
constexpr const char* ClosedPort = "http://127.0.0.1:1/";

using Answer = std::pair<bool, long long>;
constexpr Answer Learnt{true, ServerTime - DeviceTime};

class NetworkTime : public testing::Test
{
protected:
    NetworkTime()
    {
        engine::Clock::setSource([] { return DeviceTime; });
    }

    // Returns the answers given to one request, so a list of one also shows that the callback ran
    // once. It must not be called from inside asynNetTime, only while HTTP is polled.
    static std::vector<Answer> ask(const std::string& firstHost, const std::string& secondHost)
    {
        std::vector<Answer> answers;
        TimeTools::setNetTimeHosts(firstHost, secondHost);
        TimeTools::asynNetTime([&](bool ok, long long offset) { answers.emplace_back(ok, offset); });
        EXPECT_TRUE(answers.empty());
        pollHttpUntil([&] { return !answers.empty(); });
        return answers;
    }

    LoopbackServer server;
    // Must stay below server, since members are initialised in the order they are declared.
    const std::string goodHost = server.serve("/good", 200, "", DateLine);
};

} // namespace

TEST_F(NetworkTime, TheFirstHostCorrectsTheClock)
{
    // Holds only while no earlier request has left an offset behind.
    EXPECT_EQ(TimeTools::getTimestamp(), DeviceTime);
    EXPECT_THAT(ask(goodHost, server.url("/second")), ElementsAre(Learnt));
    EXPECT_EQ(TimeTools::getTimestamp(), ServerTime);
    EXPECT_EQ(TimeTools::getLocalTimestamp(), DeviceTime);
    // After a good first answer the second host is not asked.
    EXPECT_THAT(server.requests(), ElementsAre("/good"));
}

TEST_F(NetworkTime, TheSecondHostStandsInForAFirstThatFails)
{
    for (const std::string& firstHost : {
             std::string(ClosedPort),
             server.serve("/busy", 503, "", "Date: Mon, 21 Dec 2026 00:16:41 GMT\r\n"),
             server.serve("/dateless", 200, ""),
             server.serve("/garbled", 200, "", "Date: Tue, 01 Jun year 12:00:00 GMT\r\n"),
         })
        EXPECT_THAT(ask(firstHost, goodHost), ElementsAre(Learnt)) << firstHost;
}

TEST_F(NetworkTime, WithBothHostsDownTheLastOffsetStays)
{
    ask(goodHost, goodHost);
    // Failure is reported together with the offset learnt before.
    EXPECT_THAT(ask(ClosedPort, server.serve("/busy", 503, "")), ElementsAre(Answer{false, Learnt.second}));
    EXPECT_EQ(TimeTools::getTimestamp(), ServerTime);
    EXPECT_THAT(server.requests(), ElementsAre("/good", "/busy"));
}
