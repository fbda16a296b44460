#include "../engine/temporary_directory.h"

#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct Outcome {
    int exitCode = -1;
    std::string output;
};

// Runs the game binary with the standard error folded into what it prints.
Outcome RunGame(const std::string& arguments)
{
    Outcome outcome;
    const std::string command = std::string(FS_BINARY) + " " + arguments + " 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << command;
        return outcome;
    }
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        outcome.output.append(buffer, n);
    }
    const int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(MainTest, VersionAndHelpAnswerWithoutStartingTheGame)
{
    const Outcome version = RunGame("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, "fraction-sprint " FS_VERSION "\n");
    const Outcome help = RunGame("--headless -h");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.output, CommandLine::Help());
}

TEST(MainTest, ABadCommandLineStopsWithOneLineAndExitCodeTwo)
{
    // Were a value taken, the game would end at once and with 0.
    TemporaryDirectory data;
    const std::string run = "--headless --seconds 0 --data-dir '" + data.Path().string() + "' ";
    for (const std::string arguments : {"--lang zh", "--variant 2", "--variant -1", "--bogus"}) {
        const Outcome outcome = RunGame(run + arguments);
        EXPECT_EQ(outcome.exitCode, 2) << arguments;
        EXPECT_TRUE(outcome.output.starts_with("fraction-sprint: ")) << outcome.output;
        EXPECT_TRUE(outcome.output.ends_with(" (see --help)\n")) << outcome.output;
        EXPECT_EQ(outcome.output.find('\n'), outcome.output.size() - 1) << outcome.output;
    }
}

// A wrong answer (99/1) to the first exercise once the tutorial is tapped away.
TEST(MainTest, InformationLinesReachTheConsoleOnlyWhenVerboseButTheLogFileAlways)
{
    TemporaryDirectory data;
    std::ofstream(data.File("wrong.txt")) << "at 2.5 tap 540 960\n"
                                             "at 6 key 9\nat 6.1 key 9\nat 6.2 key down\n"
                                             "at 6.3 key 1\nat 6.4 key return\nat 7 quit\n";
    const std::string run = "--headless --scene Actividad --seed 1 --data-dir '" +
                            data.Path().string() + "' --script '" + data.File("wrong.txt") +
                            "' --log '" + data.File("run.log") + "'";
    const std::string wrong = "[info] Respuesta incorrecta\n";
    const Outcome quiet = RunGame(run);
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.output.find("[info]"), std::string::npos) << quiet.output;
    std::ifstream log(data.File("run.log"));
    std::stringstream logged;
    logged << log.rdbuf();
    EXPECT_NE(logged.str().find(wrong), std::string::npos) << logged.str();

    const Outcome verbose = RunGame(run + " --verbose");
    EXPECT_EQ(verbose.exitCode, 0);
    EXPECT_NE(verbose.output.find(wrong), std::string::npos) << verbose.output;
}

} // namespace
