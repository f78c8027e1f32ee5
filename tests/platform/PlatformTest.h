#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Notifications.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Stage.h"
#include "platform/JniAbout.h"
#include "support/RecordingJava.h"

#include <gmock/gmock.h>

/// The platform services between a Java layer that only takes notes and a network that tells the time or fails.
class PlatformTest : public testing::Test
{
protected:
    struct Network : engine::HttpTransport
    {
        void get(const std::string&, engine::HttpTimeouts, Completion done) override
        {
            ++requests;
            done({.completed = works, .status = works ? 200 : 0, .headers = "Date: Thu, 01 Jan 2026 00:00:00 GMT\r\n"});
        }

        bool works = true;
        int requests = 0;
    };

    PlatformTest() { engine::HttpClient::shared().setTransport(std::unique_ptr<Network>(network)); }
    ~PlatformTest() override { engine::notifications().forgetAll(this); }

    static void frames(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            engine::stage().step(1.0f / 60);
    }

    void startHub()
    {
        hub.init();
        frames(2);
        java.takeCalls();
    }

    /// Has each post of the message appear among the Java calls, to show their order.
    void note(const char* message)
    {
        engine::notifications().observe(this, message, [this, message](void* object) {
            java.call({.method = message, .arguments = {object ? *static_cast<int*>(object) : engine::JavaValue()}});
        });
    }

    Network* network = new Network();
    RecordingJava& java = RecordingJava::install();
    tarv::JniAbout& hub = *tarv::JniAbout::getInstance();
};

#define EXPECT_CALLS(...) EXPECT_THAT(java.takeCalls(), testing::ElementsAre(__VA_ARGS__))
