/*
 * Sends requests over HTTP to a local server and checks the answer and the address that arrives
 * there. The helper get() sends one request, gives up its own hold on it and polls until the
 * request is destroyed, so the returned text holds whatever was delivered in its lifetime.
 */
#include "platform/net/NetCenter.h"

#include "platform/net/NetRequest.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

using namespace tarv;

class NetCenterTest : public testing::Test
{
protected:
    struct Request : NetRequest
    {
        Request(Params params, bool& destroyed) : params(std::move(params)), destroyed(destroyed) {}
        ~Request() override { destroyed = true; }
        Params getParams() override { return params; }

        Params params;
        bool& destroyed;
    };

    /// Lets go of the request straight after sending it.
    static std::string get(const std::string& url, NetRequest::Params params = {})
    {
        bool destroyed = false;
        std::string outcome;
        auto* request = engine::make<Request>(std::move(params), destroyed);
        request->setNetCallback([&](NetRespond* answer) {
            EXPECT_EQ(answer->getRequestID(), answer->getRequest()->getID());
            // The text is appended rather than assigned, so a callback that ran twice would spoil
            // the comparison.
            outcome += std::to_string(answer->getCode()) + " " +
                       (answer->getIsSuccess() ? "body " + answer->getContents() : "error " + answer->getError());
        });
        request->send(url);
        // Draining the pool drops the caller's hold. The request must survive this while it is
        // under way, or its callback would be lost.
        engine::drainAutoreleasePool();
        EXPECT_FALSE(destroyed);
        EXPECT_TRUE(pollHttpUntil([&] { return destroyed; }));
        return outcome;
    }

    LoopbackServer server;
};

TEST_F(NetCenterTest, OnlyStatus200IsASuccess)
{
    EXPECT_EQ(get(server.serve("/a", 200, "picture")), "200 body picture");
    EXPECT_EQ(get(server.serve("/b", 200, "")), "200 body ");
    EXPECT_EQ(get(server.serve("/c", 404, "gone")), "404 error gone");
    EXPECT_THAT(get(""), testing::MatchesRegex("-1 error .+"));
}

TEST_F(NetCenterTest, ParametersFollowOneQuestionMarkInKeyOrder)
{
    const std::string url = server.serve("/a", 200, "");
    get(url + "?");
    get(url, {{"b", "2"}, {"a", "1"}});
    get(url + "?", {{"a", "1"}});
    // A trailing question mark is dropped when no parameters follow and is not doubled when some
    // do.
    EXPECT_THAT(server.requests(), testing::ElementsAre("/a", "/a?a=1&b=2", "/a?a=1"));
}
