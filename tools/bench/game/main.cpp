// The figures of the whole game, for the release build at 1280 x 720: the frames of the busiest board and of the map
// against bare GL, the frames of a new player's first levels, the launch, the memory over a long run and the speed of
// the scripted player. Each figure is printed with its budget.
//
//   tablewren-bench-game [LEVELS [FIRST]]    the long run goes to LEVELS (200), the timed frames to FIRST (20)
//   tablewren-bench-game --help

#include "FrameClock.h"
#include "FrameComparison.h"
#include "MapTour.h"
#include "Progress.h"
#include "board/data/CommonData.h"
#include "desktop/CommonOptions.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "drive/Shortcuts.h"
#include "drive/TemporaryDirectory.h"
#include "progress/player/UserData.h"
#include "sweep/Journey.h"

#include <json/value.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

using namespace bench;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFirstLevels = 20;
constexpr int kFramesToCompare = 300;
/// Over the long run only one frame in so many is drawn, which is enough to keep every picture in use.
constexpr int kLongRunDrawing = 8;
constexpr int kLevelsTimed = 30;
/// Each launch is timed so often, in a process of its own, and the budget applies to the median.
constexpr int kLaunches = 5;
/// A player who cannot pay for a game waits for a harvest; no run comes near so many.
constexpr int kMostHarvests = 100000;
/// The heap's growth is fitted from here on. The heap steps up as each of the game's features comes in, and this is the
/// last of them for a long while.
constexpr int kSettledLevel = CommonData::m_nUnlockRewardLevel;
/// The heap rises and falls by some 10 MB from one board to the next, so that a slope over fewer levels says little.
constexpr int kFewestLevelsFitted = 50;
/// A leak of half a megabyte a level makes 50; the game without one makes about 3, which is the boards' own spread.
constexpr double kMostGrowthPer100Levels = 10;
constexpr int kLastLevel = CommonData::m_nMaxLevels.back();

struct Choice
{
    int longRun = 200;
    int firstLevels = kFirstLevels;
    // One figure, taken in a process of its own.
    std::string launch;
    bool measuresDrive = false;
    std::string boardToPrepare;
    std::string board;
    int boardLevel = 1;
};

void describe(CLI::App& app, Choice& choice)
{
    const CLI::Range levels(1, kLastLevel);
    app.add_option("LEVELS", choice.longRun, "How many levels the long run plays")
        ->check(levels)
        ->capture_default_str();
    app.add_option("FIRST", choice.firstLevels,
                   "How many of a new player's first levels are timed frame by frame, at most LEVELS")
        ->check(levels)
        ->capture_default_str();
    // The bench starts itself with these for the figures that need a process of their own; the help leaves them out.
    app.add_option("--launch", choice.launch)->check(CLI::IsMember({"online", "offline"}))->group("");
    app.add_flag("--drive", choice.measuresDrive)->group("");
    app.add_option("--prepare-board", choice.boardToPrepare)->group("");
    app.add_option("--board", choice.board)->group("");
    app.add_option("--level", choice.boardLevel)->check(levels)->group("");
    // The long run goes on from where the timed levels end, and the memory after LEVELS levels is measured there.
    app.callback([&choice] {
        if (choice.firstLevels > choice.longRun)
            throw CLI::ValidationError("FIRST", std::to_string(choice.firstLevels) + " is above LEVELS, " +
                                                    std::to_string(choice.longRun) +
                                                    ": the long run goes on from where the timed levels end");
    });
}

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double peakResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

/// What the process holds on the heap, by the allocator's own count: the chunks in use and those mapped singly, which
/// include the GL driver's textures. Unlike the resident size it leaves out the freed memory that the allocator keeps,
/// which varies by 100 MB from one run to the next, so that it stands still unless something is kept.
double heapMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

struct HeapSample
{
    /// After so many levels.
    int level;
    double megabytes;
};

/// In megabytes a level, by least squares.
double slopeOf(const std::vector<HeapSample>& samples)
{
    double meanLevel = 0;
    double meanMegabytes = 0;
    for (const HeapSample& sample : samples) {
        meanLevel += sample.level;
        meanMegabytes += sample.megabytes;
    }
    meanLevel /= static_cast<double>(samples.size());
    meanMegabytes /= static_cast<double>(samples.size());
    double covariance = 0;
    double variance = 0;
    for (const HeapSample& sample : samples) {
        covariance += (sample.level - meanLevel) * (sample.megabytes - meanMegabytes);
        variance += (sample.level - meanLevel) * (sample.level - meanLevel);
    }
    return covariance / variance;
}

/// A row of the table; a note stands beside the verdict.
void report(const char* what, double value, const char* unit, const char* budget, bool isWithin,
            const std::string& note = {})
{
    std::printf("%-58s %10.2f %-4s %-14s %s", what, value, unit, budget, isWithin ? "ok" : "OVER");
    std::printf(note.empty() ? "\n" : "%*s%s\n", isWithin ? 4 : 2, "", note.c_str());
}

drive::Options optionsIn(const TemporaryDirectory& data, bool offline = false)
{
    drive::Options options;
    options.data = data.path();
    options.width = kWidth;
    options.height = kHeight;
    options.seed = 1;
    options.offline = offline;
    return options;
}

/// The level whose file holds the most cards, which makes the busiest board.
int busiestLevel()
{
    const std::regex card("<object ");
    int best = 1;
    long most = 0;
    for (int level = 1; level <= 3450; ++level) {
        char name[64];
        std::snprintf(name, sizeof name, "/scene/levels/level%03d.tmx", level);
        std::ifstream file(std::string(TABLEWREN_CONTENT_DIR) + "/game" + name);
        const std::string text(std::istreambuf_iterator<char>(file), {});
        const auto count = std::distance(std::sregex_iterator(text.begin(), text.end(), card), std::sregex_iterator());
        if (count > most) {
            most = count;
            best = level;
        }
    }
    return best;
}

void compareWithBareGl(const char* what, drive::Driver& driver)
{
    driver.wait(3);
    const FrameFigures figures = compareFrames(kFramesToCompare);
    std::printf("%s: frame %.2f ms, bare GL %.2f ms, game's share %.3f ms, %d draw calls\n", what,
                figures.frameMilliseconds, figures.bareMilliseconds, figures.stepMilliseconds, figures.mostDrawCalls);
    report(("  " + std::string(what) + ": frame / bare-GL frame").c_str(), figures.ratio, "x", "<= 2",
           figures.ratio <= 2);
    report(("  " + std::string(what) + ": update, traversal, batching").c_str(), figures.stepMilliseconds, "ms",
           "<= 0.5", figures.stepMilliseconds <= 0.5);
    report(("  " + std::string(what) + ": draw calls").c_str(), figures.mostDrawCalls, "", "<= 30",
           figures.mostDrawCalls <= 30);
}

/// In a process of its own, since the game launches once a process. Prints the seconds that a window would take.
int measureLaunch(bool offline)
{
    const auto start = Clock::now();
    const TemporaryDirectory data;
    FrameClock clock;
    drive::Driver driver;
    driver.setPainter(&clock);
    driver.launch(optionsIn(data, offline));
    // The launch ends with the first frame, which the clock has counted too.
    const double beforeFirstFrame = secondsSince(start) - clock.windowSeconds();
    driver.until("UISelectLevel");
    std::printf("%f\n", beforeFirstFrame + clock.windowSeconds());
    std::fprintf(stderr, "Launch: %.3f s before the first frame, then %lld frames in %.3f s, the slowest %.1f ms\n",
                 beforeFirstFrame, clock.frames(), clock.windowSeconds(), clock.percentile(100, true));
    return 0;
}

/// In a process of its own: game seconds per second of the scripted player, as it plays without drawing.
int measureDriveSpeed()
{
    const TemporaryDirectory data;
    sweep::JourneyResult result;
    sweep::Journey journey(optionsIn(data), result);
    const auto start = Clock::now();
    const long long before = journey.driver().now();
    journey.travel({.level = kLevelsTimed, .mostHarvests = 1000});
    std::printf("%f\n", static_cast<double>(journey.driver().now() - before) / 1000 / secondsSince(start));
    return result.fault ? 1 : 0;
}

/// In a process of its own, with a save written by another before it.
int measureBusiestBoard(const std::string& folder, int level, bool isPreparing)
{
    drive::Options options;
    options.data = folder;
    options.width = kWidth;
    options.height = kHeight;
    options.seed = 1;
    drive::Driver driver;
    if (isPreparing) {
        driver.launchEmpty(options);
        UserData& player = *UserData::getInstance();
        drive::advanceTo(player, level);
        player.addCurrentCoin(1'000'000);
        // The daily bonus would come first.
        player.setIsCanClumRewardDay(false);
        player.setLastClumRewardDay();
        player.savaData();
        return 0;
    }
    driver.launch(options);
    driver.until("UISelectLevel");
    drive::runCommand(driver, "level " + std::to_string(level));
    driver.until("UIGameReady");
    driver.press("Button_Retry");
    driver.until("GameQuillacre");
    compareWithBareGl(("The busiest board, level " + std::to_string(level)).c_str(), driver);
    return 0;
}

std::string self()
{
    return "'" + std::filesystem::read_symlink("/proc/self/exe").string() + "' ";
}

double askChild(const std::string& mode)
{
    const std::string command = self() + mode;
    FILE* child = popen(command.c_str(), "r");
    double value = -1;
    if (child && std::fscanf(child, "%lf", &value) != 1)
        value = -1;
    if (child && pclose(child) != 0)
        value = -1;
    return value;
}

/// The median of several launches, each in a process of its own, with the fastest and the slowest beside it.
void reportLaunches(bool offline, Progress& progress)
{
    const std::string network = offline ? "network time failing at once" : "network time answering at once";
    progress.say("launching the game " + std::to_string(kLaunches) + " times, " + network);
    std::vector<double> seconds;
    for (int launch = 0; launch < kLaunches; ++launch)
        seconds.push_back(askChild(offline ? "--launch offline" : "--launch online"));
    std::ranges::sort(seconds);
    const double median = seconds[seconds.size() / 2];
    char range[80];
    std::snprintf(range, sizeof range, "%d launches, %.2f to %.2f s", kLaunches, seconds.front(), seconds.back());
    const bool isComplete = seconds.front() >= 0;
    report(("Launch to a usable map, " + network).c_str(), median, "s", "<= 2.5", isComplete && median <= 2.5,
           isComplete ? range : "a launch failed");
}

/// A level at a time, which plays the same games as a single journey would, since each step goes on where the last
/// stopped. `afterLevel`, if any, is called after each.
void travelTo(int goal, sweep::Journey& journey, sweep::JourneyResult& result, Progress& progress,
              const std::function<void()>& afterLevel = nullptr)
{
    while (result.level < goal && !result.fault) {
        const int before = result.level;
        journey.travel({.level = before + 1, .mostHarvests = kMostHarvests});
        if (result.level == before && !result.fault)
            result.fault.set("Stops at level " + std::to_string(before) + " after " + std::to_string(result.harvests) +
                             " harvests");
        if (!result.fault && afterLevel)
            afterLevel();
        progress.atLevel(result.level - 1, goal - 1);
    }
}

/// The slope of the heap over the later levels of the long run. A leak shows in it whatever the resident size does.
void reportHeapGrowth(const std::vector<HeapSample>& samples)
{
    std::vector<HeapSample> fitted;
    std::ranges::copy_if(samples, std::back_inserter(fitted),
                         [](const HeapSample& sample) { return sample.level >= kSettledLevel; });
    if (std::ssize(fitted) < kFewestLevelsFitted) {
        std::printf(
            "Heap growth: not measured, as its slope takes at least %d levels of the long run from level %d on\n",
            kFewestLevelsFitted, kSettledLevel);
        return;
    }
    const int first = fitted.front().level;
    const int last = fitted.back().level;
    const auto [least, most] = std::ranges::minmax(fitted, {}, &HeapSample::megabytes);
    std::printf("Heap in use by malloc's count, after each of levels %d to %d: %.1f to %.1f MB\n", first, last,
                least.megabytes, most.megabytes);
    const double growth = slopeOf(fitted) * 100;
    const std::string what =
        "  heap growth per 100 levels, slope over levels " + std::to_string(first) + " to " + std::to_string(last);
    report(what.c_str(), growth, "MB", "<= 10", growth <= kMostGrowthPer100Levels);
}

/// Every figure, each against its budget.
int measureAll(const Choice& choice, Progress& progress)
{
    std::printf("%-58s %10s %-4s %-14s\n", "figure", "measured", "", "budget");
    reportLaunches(false, progress);
    reportLaunches(true, progress);
    progress.say("timing the scripted player");
    const double speed = askChild("--drive");
    report("Scripted player, game time / real time", speed, "x", ">= 100", speed >= 100);

    const TemporaryDirectory data;
    FrameClock clock;
    sweep::JourneyResult result;
    sweep::Journey journey(optionsIn(data), result, &clock);
    drive::Driver& driver = journey.driver();
    clock.describeWith([&] { return driver.frontName(); });
    const auto fail = [&](const char* what) {
        std::printf("%s: %s\n", what, result.fault.text.data());
        return 1;
    };

    progress.say("a new player's first " + std::to_string(choice.firstLevels) + " levels, every frame timed");
    travelTo(choice.firstLevels + 1, journey, result, progress);
    if (result.fault)
        return fail("The first levels");
    const double p99 = clock.percentile(99);
    std::printf("A new player's first %d levels: %lld frames, median %.2f ms, with changes of scene p99 %.2f ms\n",
                choice.firstLevels, clock.frames(), clock.percentile(50), clock.percentile(99, true));
    report("  99th percentile frame outside changes of scene", p99, "ms", "<= 16.7", p99 <= 16.7);
    for (const std::string& frame : clock.slowest(8))
        std::printf("  slow: %s\n", frame.c_str());

    progress.say("the map and its pages");
    journey.restOnMap();
    if (result.fault)
        return fail("Back on the map");
    compareWithBareGl("The map", driver);
    visitAllPages(driver, pageOf(result.level));
    const double afterFirst = residentMegabytes();
    std::printf("Resident after %d levels and all %d pages: %.1f MB\n", choice.firstLevels, kPages, afterFirst);

    clock.drawEvery(kLongRunDrawing);
    clock.stopKeeping();
    progress.say("the long run, to level " + std::to_string(choice.longRun));
    std::vector<HeapSample> heap;
    travelTo(choice.longRun + 1, journey, result, progress, [&] {
        heap.push_back({result.level - 1, heapMegabytes()});
    });
    if (result.fault)
        return fail("The long run");
    journey.restOnMap();
    if (result.fault)
        return fail("Back on the map");
    visitAllPages(driver, pageOf(result.level));
    const double afterLong = residentMegabytes();
    report(("Resident after " + std::to_string(choice.longRun) + " levels and all pages").c_str(), afterLong, "MB",
           "<= 450", afterLong <= 450);
    reportHeapGrowth(heap);
    report("Peak resident", peakResidentMegabytes(), "MB", "<= 450", peakResidentMegabytes() <= 450);

    progress.say("the busiest board");
    const TemporaryDirectory boardData;
    const std::string level = std::to_string(busiestLevel());
    const std::string prepare = self() + "--prepare-board '" + boardData.path() + "' --level " + level;
    const std::string play = self() + "--board '" + boardData.path() + "' --level " + level;
    return std::system(prepare.c_str()) == 0 && std::system(play.c_str()) == 0 ? 0 : 1;
}

/// The table on standard output, and what is going on on standard error.
int measureAllSaying(const Choice& choice)
{
    Progress progress;
    progress.say("the game's log goes to " + progress.logPath());
    int status = 1;
    try {
        status = measureAll(choice, progress);
    } catch (const std::exception& failure) {
        std::printf("%s\n", failure.what());
    }
    char end[80];
    std::snprintf(end, sizeof end, "%s after %.0f min; the game's log is in ", status == 0 ? "done" : "stopped",
                  progress.minutes());
    progress.say(end + progress.logPath());
    return status;
}

} // namespace

int main(int argc, char** argv)
try {
    // A line reaches a file or a pipe as soon as it is printed, and the children's lines come in their place.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    CLI::App app("Measures the whole game, for the release build at 1280 x 720, and prints each figure with its "
                 "budget. Says on standard error how far it has got, and writes the game's log to a file.",
                 "tablewren-bench-game");
    Choice choice;
    describe(app, choice);
    if (const std::optional<int> status = desktop::parseCommandLine(app, argc, argv))
        return *status;

    if (!choice.launch.empty())
        return measureLaunch(choice.launch == "offline");
    if (choice.measuresDrive)
        return measureDriveSpeed();
    if (!choice.boardToPrepare.empty())
        return measureBusiestBoard(choice.boardToPrepare, choice.boardLevel, true);
    if (!choice.board.empty())
        return measureBusiestBoard(choice.board, choice.boardLevel, false);
    return measureAllSaying(choice);
} catch (const std::exception& failure) {
    std::printf("%s\n", failure.what());
    return 1;
}
