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

// The gift box's buttons are its only way out, and they wait for the video's answer; the board offers cards for a
// video only once its stock is out. Random touches alone would find neither.
TEST(MonkeySession, ReachesTheVideoWaitsAndLeavesThemUnanswered)
{
    const TemporaryDirectory folder;
    const std::string line = playSession(folder, "gift", {"--save", "gift", "--seed", "6", "--frames", "30000"});
    for (const char* screen : {"UILibraGiftReward", "GameQuillacre"})
        EXPECT_THAT(line,
                    ContainsRegex(std::string("videos left unanswered on [^\n]*") + screen + " [0-9]+[^\n]*, well"));
}

} // namespace
