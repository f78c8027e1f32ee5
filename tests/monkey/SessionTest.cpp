#include "support/ChildProcess.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

using testing::EndsWith;

namespace {

std::string playSession(const TemporaryDirectory& folder, const std::string& name)
{
    ChildProcess session(
        {TABLEWREN_MONKEY, "--save", "balance", "--seed", "5", "--frames", "8000", "--check-every", "3000"},
        folder.path(name));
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

} // namespace
