/*
 * Requests go to a small server on this machine, and their answers are collected by polling.
 * Callbacks run from poll(), not from send(), so a test has to keep polling until its answer
 * arrives. Success, failure and time-out all come back through the same callback.
 */
#include "engine/net/HttpClient.h"

#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <optional>

using namespace engine;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;

class HttpClientTest : public testing::Test
{
protected:
    static HttpResponse get(const std::string& url)
    {
        std::vector<HttpResponse> answers;
        HttpClient::shared().send({url, "tag", 42, [&](const HttpResponse& answer) { answers.push_back(answer); }});
        // The callback must not run inside send(). The extra poll() after the wait would bring out
        // a second answer to the same request.
        EXPECT_TRUE(answers.empty());
        pollHttpUntil([&] { return !answers.empty(); });
        HttpClient::shared().poll();
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    LoopbackServer server;
};

TEST_F(HttpClientTest, FollowsRedirectsAndAnswersWithTheRequestAsGiven)
{
    // The s suffix keeps the zero byte in the body. Header names come back in one spelling,
    // whatever the server wrote, while their values stay untouched. Headers of the redirect itself
    // are dropped, and the request in the answer keeps the first address, not the one it was led
    // to.
    server.serve("/there", 200, "a\0b"s, "date: Mon, 21 Dec\r\nCONTENT-type: Text/Plain\r\n");
    const std::string url = server.serve("/here", 302, "moved", "Location: /there\r\nDate: earlier\r\n");

    const HttpResponse answer = get(url);
    EXPECT_TRUE(answer.completed);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "a\0b"s);
    EXPECT_THAT(answer.headers, HasSubstr("\nDate: Mon, 21 Dec\r\nContent-Type: Text/Plain\r\n"));
    EXPECT_THAT(answer.headers, Not(HasSubstr("earlier")));
    EXPECT_EQ(answer.request.url, url);
    EXPECT_EQ(answer.request.tag, "tag");
    EXPECT_EQ(answer.request.userValue, 42);
}

TEST_F(HttpClientTest, WhateverGoesWrongIsAnsweredOnceAsAFailure)
{
    // The failures lie at different stages: the address, the connection, the scheme (also when
    // reached by a redirect), an endless redirect, a body of nine mebibytes, and a body that ends
    // after 5 of its 100 promised bytes. Even where the server sent 200, the status is 0 and no
    // partial body is handed over.
    const std::string urls[] = {
        "",
        "http://[not an address",
        "http://127.0.0.1:1/",
        "file:///etc/passwd",
        server.serve("/escape", 302, "", "Location: file:///etc/passwd\r\n"),
        server.serve("/circle", 302, "", "Location: /circle\r\n"),
        server.serve("/huge", 200, std::string(9 << 20, 'x')),
        server.serveRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort"),
    };
    for (const std::string& url : urls) {
        const HttpResponse answer = get(url);
        EXPECT_FALSE(answer.completed) << url;
        EXPECT_EQ(answer.status, 0) << url;
        EXPECT_TRUE(answer.body.empty()) << url;
        EXPECT_NE(answer.error, "") << url;
    }
}

TEST_F(HttpClientTest, ASilentServerRunsIntoTheTimeOut)
{
    HttpClient::shared().setTimeouts({.connect = 1, .read = 1});
    EXPECT_THAT(get(server.url("/silent")).error, HasSubstr("Timeout"));
}

TEST_F(HttpClientTest, AWaitingRequestHoldsUpNeitherOthersNorQuitting)
{
    // The optional lets the test choose when the client is destroyed.
    std::optional<HttpClient> client(std::in_place);
    client->setTimeouts({.connect = 3600, .read = 3600});
    int status = 0;
    client->send({.url = server.url("/silent")});
    client->send(
        {.url = server.serve("/absent", 404, ""), .onResponse = [&](auto& answer) { status = answer.status; }});

    // This client is not the shared one, so the condition polls it itself. The 404 has to arrive
    // while the silent request before it is still waiting.
    EXPECT_TRUE(pollHttpUntil([&] {
        client->poll();
        return status == 404;
    }));
    // Destroying the client must return although that request is unanswered.
    client.reset();
}
