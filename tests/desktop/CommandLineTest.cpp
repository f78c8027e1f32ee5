/*
 * Runs the built programs through the shell and checks what they print and how they exit when
 * asked for help or given arguments they cannot read. Both tests go through runWith, which catches
 * the two output streams apart, so usage can be demanded on standard output and complaints on
 * standard error. The exit status separates the outcomes: 0 for help, 2 for a refused command
 * line.
 */
#include "engine/files/Files.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

struct Answer
{
    std::string output;
    std::string errors;
    int status = -1;
};

// The program's path is quoted but the arguments are not, so the shell splits them into words:
// "200 20 3" arrives as three arguments.
Answer runWith(const std::string& program, const std::string& arguments)
{
    const TemporaryDirectory folder;
    const std::string command = "'" + program + "' " + arguments + " < /dev/null > '" + folder.path("output") +
                                "' 2> '" + folder.path("errors") + "'";
    const int status = std::system(command.c_str());
    // The shell creates both files before it starts the program, so value() finds them even if
    // nothing was printed. A command that did not exit normally yields -1, which matches neither
    // expected status.
    return {engine::Files::read(folder.path("output")).value(), engine::Files::read(folder.path("errors")).value(),
            WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

Answer benchWith(const std::string& arguments)
{
    return runWith(TABLEWREN_BENCH_GAME, arguments);
}

// A program that went on with arguments it cannot read would start a game, and the test would run out of time.
TEST(CommandLine, EveryProgramGivesItsUsageAndRefusesAnUnknownOptionAlike)
{
    const std::pair<const char*, const char*> programs[] = {{TABLEWREN_PROGRAM, "tablewren"},
                                                            {TABLEWREN_DRIVE, "tablewren-drive"},
                                                            {TABLEWREN_SWEEP, "tablewren-sweep"},
                                                            {TABLEWREN_MONKEY, "tablewren-monkey"},
                                                            {TABLEWREN_BENCH_GAME, "tablewren-bench-game"}};
    for (const auto& [program, name] : programs) {
        const Answer help = runWith(program, "--help");
        EXPECT_EQ(help.status, 0) << name;
        EXPECT_THAT(help.output, HasSubstr(std::string("Usage: ") + name + " [OPTIONS]")) << name;
        EXPECT_THAT(help.errors, IsEmpty()) << name;

        const Answer refused = runWith(program, "--bogus");
        EXPECT_EQ(refused.status, 2) << name;
        EXPECT_THAT(refused.output, IsEmpty()) << name;
        EXPECT_THAT(refused.errors, HasSubstr("--bogus")) << name;
    }
}

// A wrong argument taken for a level would start the whole bench, and the test would run out of time.
TEST(GameBench, GivesItsUsageAndRefusesWhatItCannotRead)
{
    const Answer help = benchWith("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("Usage: tablewren-bench-game [OPTIONS] [LEVELS] [FIRST]"));
    EXPECT_THAT(help.errors, IsEmpty());

    // The second text is the part of the message that must point at the culprit. In "200 20 3" the
    // 3 is one argument too many, and "20 21" has two readable numbers that contradict each other.
    const std::pair<const char*, const char*> wrongAndNamed[] = {{"--bogus", "--bogus"},
                                                                 {"fifty", "fifty"},
                                                                 {"12abc", "12abc"},
                                                                 {"0", "0 not in range"},
                                                                 {"99999", "99999"},
                                                                 {"200 20 3", ": 3"},
                                                                 {"20 21", "FIRST: 21 is above LEVELS, 20"},
                                                                 {"--launch sometimes", "sometimes"}};
    for (const auto& [wrong, named] : wrongAndNamed) {
        const Answer refused = benchWith(wrong);
        EXPECT_EQ(refused.status, 2) << wrong;
        EXPECT_THAT(refused.output, IsEmpty()) << wrong;
        EXPECT_THAT(refused.errors, HasSubstr(named)) << wrong;
    }
}

} // namespace
