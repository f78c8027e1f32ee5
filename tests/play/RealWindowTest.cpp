#include "board/GameQuillacre.h"
#include "board/play/CardQueries.h"
#include "screens/map/UISelectLevel.h"
#include "support/ChildProcess.h"
#include "support/GameTest.h"

#include <json/value.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

using engine::Vec2;
using namespace std::chrono_literals;

namespace {

constexpr auto kLongestWait = 3min;

/// Where things are, in window pixels.
struct Places
{
    Vec2 level1;
    Vec2 level2;
    Vec2 play;
    /// In the order in which they can be played.
    std::vector<Vec2> cards;
    Vec2 next;
};

/// The stock is shuffled by the clock, and a player who cannot see the cards would now and then lose. So this copy of
/// the content gives level 1's cards ranks that run down from the 8 on its waste, the topmost card first.
std::string contentWithoutLuck(const TemporaryDirectory& folder)
{
    namespace fs = std::filesystem;
    const std::string level = "content/game/scene/levels/level001.tmx";
    fs::create_directory(folder.path("content"));
    for (const auto& entry : fs::recursive_directory_iterator(TABLEWREN_CONTENT_DIR)) {
        const fs::path link = folder.path("content") / entry.path().lexically_relative(TABLEWREN_CONTENT_DIR);
        if (entry.is_directory())
            fs::create_directories(link);
        else
            fs::create_symlink(entry.path(), link);
    }
    std::ifstream file(folder.path(level));
    std::string text(std::istreambuf_iterator<char>(file), {});

    const std::string key = R"("PokerValues" value=")";
    int rank = 8;
    for (std::size_t at = text.rfind(key); at != std::string::npos; at = text.rfind(key, at - 1)) {
        const std::size_t value = at + key.size();
        rank = rank == 1 ? 13 : rank - 1;
        text.replace(value, text.find('"', value) - value, "H" + std::to_string(rank));
    }
    fs::remove(folder.path(level));
    folder.write(level, text);
    return folder.path("content");
}

} // namespace

/// The program itself, in a window on a display of its own, with a real mouse and no network. It is seen only through
/// its log; where to click is learnt from a rehearsal with the scripted player.
class RealWindowTest : public GameTest
{
protected:
    void SetUp() override
    {
        options.seed = 1;
        options.width = 800;
        options.height = 450;
        options.content = contentWithoutLuck(m_files);
        rehearse();
        openDisplay();
    }

    void rehearse()
    {
        start();
        until("UISelectLevel");
        places.level1 = centerPixel(*frontAs<UISelectLevel>().getButtonWithLevel(1));
        places.level2 = centerPixel(*frontAs<UISelectLevel>().getButtonWithLevel(2));
        run("level 1");
        until("UIGameReady");
        places.play = centerPixel(locate("Button_Retry"));
        press("Button_Retry");

        until("GameQuillacre");
        const auto& board = frontAs<GameQuillacre>();
        for (const auto& [id, card] : board.getCardInfos())
            places.cards.insert(places.cards.begin(), centerPixel(spriteOf(card)));
        for (const Vec2 card : places.cards) {
            until("GameQuillacre");
            tap(card);
        }
        until("UIGameWin");
        wait(10);
        places.next = centerPixel(locate("Button_Next"));
    }

    void openDisplay()
    {
        m_display.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen",
                                                   "0", "800x450x24"},
                          m_files.path("display.log"));
        // It may warn of this and that before the line with its number.
        std::string number;
        repeatUntil("the display", *m_display, {}, [&] {
            std::istringstream lines(m_display->output());
            while (std::getline(lines, number) && !lines.eof()) {
                if (!number.empty() && std::ranges::all_of(number, ::isdigit))
                    return true;
            }
            return false;
        });
        setenv("DISPLAY", (":" + number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    /// The time host is a port on which nothing listens.
    void launchProgram()
    {
        game.reset();
        m_logRead = 0;
        game.emplace(std::vector<std::string>{TABLEWREN_PROGRAM, "--data", m_files.path("data"), "--content",
                                              options.content, "--size", "800x450", "--time-host",
                                              "http://127.0.0.1:1/"},
                     m_files.path("game.log"));
        awaitLog("In front: UISelectLevel");
    }

    void xdotool(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), "xdotool");
        if (ChildProcess tool(arguments, m_files.path("xdotool.log")); tool.waitForStatus() != 0)
            throw drive::Failure("xdotool failed: " + tool.output());
    }

    void click(Vec2 pixel)
    {
        xdotool({"mousemove", std::to_string(std::lround(pixel.x)), std::to_string(std::lround(pixel.y)), "mousedown",
                 "1", "mouseup", "1"});
    }

    static void repeatUntil(const std::string& what, ChildProcess& process, const std::function<void()>& action,
                            const std::function<bool()>& isDone)
    {
        const auto end = std::chrono::steady_clock::now() + kLongestWait;
        while (!isDone()) {
            if ((process.status() && !isDone()) || std::chrono::steady_clock::now() > end)
                throw drive::Failure("Waited in vain for " + what + " after:\n" + process.output());
            if (action)
                action();
            std::this_thread::sleep_for(50ms);
        }
    }

    /// Whether the line has been logged since the last one that was found.
    bool hasLogged(const std::string& line)
    {
        const std::size_t found = game->output().find(line, m_logRead);
        if (found != std::string::npos)
            m_logRead = found;
        return found != std::string::npos;
    }

    void awaitLog(const std::string& line, const std::function<void()>& meanwhile = {})
    {
        repeatUntil(line, *game, meanwhile, [&] { return hasLogged(line); });
    }

    /// A screen that is still opening ignores a click, so it is repeated.
    void clickUntil(Vec2 pixel, const std::string& line)
    {
        awaitLog(line, [&] { click(pixel); });
    }

private:
    TemporaryDirectory m_files;
    std::optional<ChildProcess> m_display;
    std::size_t m_logRead = 0;

protected:
    Places places;
    std::optional<ChildProcess> game;
};

TEST_F(RealWindowTest, GoesFromLaunchThroughLevelOneToLevelTwoAndKeepsThatOverARestart)
{
    launchProgram();
    clickUntil(places.level1, "In front: UIGameReady");
    clickUntil(places.play, R"(startLevel_Umeng("1"))");
    std::size_t clicks = 0;
    awaitLog(R"(finishLevel_Umeng("1"))", [&] { click(places.cards[clicks++ % places.cards.size()]); });
    awaitLog("In front: UIGameWin");
    clickUntil(places.next, "In front: UINext");
    awaitLog("In front: UIGameReady");
    clickUntil(places.play, R"(startLevel_Umeng("2"))");

    launchProgram();
    clickUntil(places.level2, "In front: UIGameReady");
    repeatUntil(
        "the exit", *game,
        [&] {
            xdotool({"key", "Escape"});
        },
        [&] { return game->status().has_value(); });
    EXPECT_EQ(game->status(), 0) << game->output();
}
