#include "support/ChildProcess.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

using testing::ContainsRegex;
using testing::EndsWith;

namespace {

std::string playSession(const TemporaryDirectory& folder, const std::string& name,
                        std::vector<std::string> arguments = {"--save", "balance", "--seed", "5", "--frames", "8000",
                                                              "--check-every", "3000"})
{
    arguments.insert(arguments.begin(), TABLEWREN_MONKEY);
    ChildProcess session(arguments, folder.path(name));
    EXPECT_EQ(session.waitForStatus(), 0) << session.output();
    return session.output();
}

// A failing seed is worth something only if it fails again: the same arguments give the same inputs, the same game and
// the same log.
TEST(MonkeySession, IsPlayedAlikeByTheSameArguments)
{
    const TemporaryDirectory folder;
    const std::string first = playSession(folder, "first");

    EXPECT_THAT(first, EndsWith(", well\n"));
    EXPECT_EQ(playSession(folder, "second"), first);
}

// Its buttons are the gift box's only way out, and they wait for the video's answer; the random touches alone would not
// find the box.
TEST(MonkeySession, ReachesTheGiftBoxAndLeavesItsVideoUnanswered)
{
    const TemporaryDirectory folder;
    EXPECT_THAT(playSession(folder, "gift", {"--save", "gift", "--seed", "2", "--frames", "30000"}),
                ContainsRegex("videos left unanswered on [^\n]*UILibraGiftReward [0-9]+, well"));
}

} // namespace
