/*
 * Checks how a player's picture is fetched over HTTP, written to the data folder and remembered
 * per user. A loopback server gives the answers, and the tests wait by polling until a notice
 * arrives or the store changes.
 */
#include "engine/base/Notifications.h"
#include "platform/account/CommonInfo.h"
#include "progress/PlayerFixture.h"
#include "support/LoopbackServer.h"

#include <filesystem>

using engine::Files;
using tarv::CommonInfo;

namespace {

// The length is given because the text holds a zero byte, at which a plain C string would end.
const std::string Picture("\x89PNG\0\r\n", 7);

class Avatar : public PlayerFixture
{
protected:
    Avatar()
    {
        CommonInfo::m_sUserId = "ann";
        engine::notifications().observe(this, UserData::MessageHeadDownloaded, [this](void*) { ++notices; });
    }
    ~Avatar() override { engine::notifications().forgetAll(this); }

    void download(const std::string& address)
    {
        const int before = notices;
        player().loadUserHead(address);
        // Failures must send the notice too, or the wait would not succeed for a 404 or an empty
        // address.
        EXPECT_TRUE(pollHttpUntil([&] { return notices > before; }));
    }

    LoopbackServer server;
    const std::string url = server.serve("/me.png", 200, Picture);
    int notices = 0;
};

} // namespace

TEST_F(Avatar, AFailedDownloadKeepsThePictureBefore)
{
    download(url);
    download(server.serve("/gone.png", 404, "no picture"));
    download("");
    EXPECT_EQ(Files::read(player().getUserHead()), Picture);
    EXPECT_EQ(store().getString("ann_headUrl"), url);

    std::filesystem::remove(content.path("data/head_ann.png"));
    EXPECT_EQ(player().getUserHead(), "");
}

TEST_F(Avatar, AUserIdCannotLeadOutOfTheDataFolder)
{
    CommonInfo::m_sUserId = "/../../x%";
    download(url);
    // The store key holds the user id as it is, while the file name has its slashes, dots and
    // percent signs escaped.
    EXPECT_EQ(store().getString("/../../x%_headPath"), content.path("data/head_%2F%2E%2E%2F%2E%2E%2Fx%25.png"));
    EXPECT_EQ(Files::read(player().getUserHead()), Picture);
}

TEST_F(Avatar, APictureThatCannotBeWrittenIsNotRemembered)
{
    // A file below this path makes the picture's own name a folder, so that it cannot be written
    // as a file.
    content.write("data/head_ann.png/in the way", "");
    download(url);
    EXPECT_EQ(store().getString("ann_headPath"), "");
}

TEST_F(Avatar, ALateAnswerGoesQuietlyToTheUserItWasFor)
{
    player().loadUserHead(url);
    CommonInfo::m_sUserId = CommonInfo::m_sDefaultUserID;
    // No notice is expected here, so the wait watches the store instead.
    ASSERT_TRUE(pollHttpUntil([] { return !store().getString("ann_headPath").empty(); }));
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(player().getUserHead(), "");
}
