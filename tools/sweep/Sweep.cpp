#include "sweep/Sweep.h"

#include "sweep/Journey.h"
#include "sweep/LevelPlayer.h"
#include "sweep/Processes.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

using namespace std::chrono;

namespace sweep {
namespace {

/// The easy levels are few, so each needs more games for their win rate to mean anything.
constexpr int kEasyLevelGames = 20;
constexpr seconds kProgressPaceInLogs{30};

} // namespace

Sweep::Sweep(Plan plan)
    : m_plan(std::move(plan)), m_levels(makeShared<LevelResult>(m_plan.levels.size())),
      m_journey(makeShared<JourneyResult>(1).front())
{
    for (std::size_t i = 0; i < m_levels.size(); ++i)
        m_levels[i].level = m_plan.levels[i];
}

void Sweep::run()
{
    const bool isTerminal = isatty(STDERR_FILENO) != 0;
    const auto start = steady_clock::now();
    auto nextProgress = start;
    if (m_plan.hasJourney)
        startJourney();
    while (m_running > 0 || hasUnclaimedLevels()) {
        if (m_running < m_plan.jobs && hasUnclaimedLevels())
            startLevelPlayer();
        else if (const EndedChild child = findEndedChild(); child.id != 0)
            noteEnd(child.id, child.mishap);
        else
            std::this_thread::sleep_for(50ms);

        if (const auto now = steady_clock::now(); now >= nextProgress) {
            showProgress(static_cast<int>(duration_cast<seconds>(now - start).count()));
            std::fputc(isTerminal ? '\r' : '\n', stderr);
            nextProgress += isTerminal ? 1s : kProgressPaceInLogs;
        }
    }
    showProgress(static_cast<int>(duration_cast<seconds>(steady_clock::now() - start).count()));
    std::fputs("\n\n", stderr);
}

drive::Options Sweep::nextGameOptions()
{
    drive::Options options = m_plan.game;
    options.data = m_folder.path(std::to_string(++m_started));
    return options;
}

void Sweep::startJourney()
{
    const drive::Options options = nextGameOptions();
    m_journeyChild = startChild([&] { Journey(options, m_journey).travel(); }, m_folder.path());
    ++m_running;
}

void Sweep::startLevelPlayer()
{
    const drive::Options options = nextGameOptions();
    startChild([&] { playLevels(options); }, m_folder.path());
    ++m_running;
}

/// The first level is claimed before the launch, so that a game that cannot start is not started for ever.
void Sweep::playLevels(const drive::Options& options)
{
    LevelResult* result = claimLevel();
    if (!result)
        return;
    LevelPlayer player(options, m_plan.shotFolder);
    for (; result; result = result->fault ? nullptr : claimLevel()) {
        player.play(*result, result->level <= kLastEasyLevel ? std::max(m_plan.games, kEasyLevelGames) : m_plan.games);
        result->isDone = true;
    }
}

LevelResult* Sweep::claimLevel()
{
    const int self = getpid();
    for (LevelResult& result : m_levels)
        if (int nobody = 0; result.player.compare_exchange_strong(nobody, self))
            return &result;
    return nullptr;
}

bool Sweep::hasUnclaimedLevels() const
{
    return m_levels.back().player == 0;
}

void Sweep::noteEnd(int child, const std::string& mishap)
{
    --m_running;
    if (mishap.empty())
        return;
    showEndOfLog(child, m_folder.path());
    if (child == m_journeyChild) {
        m_journey.fault.set("The game ended: " + mishap);
        return;
    }
    // Its latest level takes the blame, also when the game ended while shutting down after it.
    const auto latest = std::find_if(m_levels.rbegin(), m_levels.rend(),
                                     [child](const LevelResult& result) { return result.player == child; });
    if (latest != m_levels.rend()) {
        latest->fault.set("The game ended: " + mishap);
        latest->isDone = true;
    }
}

void Sweep::showProgress(int seconds) const
{
    const auto isDone = [](const LevelResult& result) { return result.isDone.load(); };
    std::fprintf(stderr, "%td of %zu levels played in %d:%02d", std::ranges::count_if(m_levels, isDone),
                 m_levels.size(), seconds / 60, seconds % 60);
}

} // namespace sweep
