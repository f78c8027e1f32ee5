/*
 * Sends one message over the shared bus to three readers and compares the letters they leave in
 * g_heard. A reader joins the bus when it is built, and its react lets a test change the bus in
 * the middle of a broadcast.
 */
#include "core/bus/DataCenter.h"

#include "core/base/Singleton.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tarv;

namespace {

constexpr auto kNews = DATA_MSG_ID{1};
std::string g_heard;

struct Reader : engine::Object
{
    Reader(char name, int priority) : letter(name)
    {
        data->addListener(kNews, DataListener::create(&Reader::hear, this));
        Singleton<DataCenter>::getInstance()->addData(data.get(), DATA_PRIORITY{priority});
    }

    void hear(engine::Object* /*payload*/)
    {
        g_heard += letter;
        react();
    }

    char letter;
    std::unique_ptr<Data> data = std::make_unique<Data>();
    std::function<void()> react = [] {};
};

struct Bus : testing::Test
{
    std::string broadcast()
    {
        g_heard.clear();
        bus.broadCastAll(kNews, nullptr);
        return std::exchange(g_heard, {});
    }

    DataCenter& bus = *Singleton<DataCenter>::getInstance();
    // This reader arrives first but has the highest number, so arrival alone would give cab, not
    // abc.
    Reader c{'c', 2};
    Reader a{'a', 1};
    Reader b{'b', 1};
};

} // namespace

TEST_F(Bus, ServesByPriorityThenArrivalOrTheAddressedFirst)
{
    EXPECT_EQ(broadcast(), "abc");
    // The addressed c goes before a and b, then b is served alone; once removed, b gets nothing.
    bus.broadCastTo(kNews, c.data.get(), nullptr);
    bus.sendTo(kNews, b.data.get(), nullptr);
    bus.removeData(b.data.get());
    bus.broadCastTo(kNews, b.data.get(), nullptr);
    EXPECT_EQ(g_heard, "cabb");
}

TEST_F(Bus, WhoLeavesDuringABroadcastStillGetsItAndMayJoinAgain)
{
    a.react = [&] {
        bus.removeData(c.data.get());
        a.data->removeListener(kNews, &a);
    };
    EXPECT_EQ(broadcast(), "abc");
    EXPECT_EQ(broadcast(), "b");
    bus.addData(c.data.get(), DATA_PRIORITY{0});
    EXPECT_EQ(broadcast(), "cb");
}

TEST_F(Bus, AReceiverDestroyedDuringABroadcastIsSkipped)
{
    a.react = [&] {
        // The data goes away while its own listener runs; react belongs to the Reader, which lives
        // on.
        a.data.reset();
        b.data.reset();
    };
    EXPECT_EQ(broadcast(), "ac");
    EXPECT_EQ(broadcast(), "c");
}
