#include "progress/PlayerFixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace {

class KillWhileSaving : public PlayerFixture
{
protected:
    /// Starts the game in another process and kills it that long after its first save. Gives the diamonds that it
    /// found at its start, and after each save that returned.
    static std::vector<long long> runAndKill(int microseconds)
    {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t game = fork();
        if (game == 0) {
            close(ends[0]);
            saveForEver(ends[1]);
        }
        close(ends[1]);

        std::vector<long long> reports;
        for (long long diamonds = 0; read(ends[0], &diamonds, sizeof diamonds) == sizeof diamonds;) {
            reports.push_back(diamonds);
            if (reports.size() == 2) {
                usleep(microseconds);
                kill(game, SIGKILL);
            }
        }
        close(ends[0]);
        waitpid(game, nullptr, 0);
        return reports;
    }

    [[noreturn]] static void saveForEver(int reports)
    {
        player().loadData();
        for (;;) {
            const long long diamonds = player().getCurrentDiamond();
            if (write(reports, &diamonds, sizeof diamonds) < 0)
                _exit(1);
            player().addCurrentDiamond(1);
            // A save of many pages takes several writes, any of which the kill may come between.
            for (int level = 1; level <= CommonData::m_nMaxLevels.back(); ++level)
                player().setHeightStarCount(level, 1 + level % 3);
            player().savaData();
        }
    }
};

} // namespace

TEST_F(KillWhileSaving, TheNextStartHasTheLastSaveOrTheOneBefore)
{
    std::minstd_rand random;
    long long lastConfirmed = 0;
    for (int run = 0; run < 60; ++run) {
        const std::vector<long long> reports = runAndKill(static_cast<int>(random() % 20'000));
        ASSERT_GE(reports.size(), 2u);
        ASSERT_THAT(reports.front(), testing::AnyOf(lastConfirmed, lastConfirmed + 1)) << "run " << run;
        lastConfirmed = reports.back();
    }
}
