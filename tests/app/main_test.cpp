/*
 * Runs the real game binary as a separate process and judges it by exit code, printed output and
 * the files it leaves. Short runs go through a shell and are read to their end; runs that must be
 * signalled or observed while playing are started with fork and exec and keep a pipe as standard
 * input. Tests that play or try to start the game give it a temporary data folder, so they do not
 * share preferences or logs. Exit code 2 stands for a refused start, and 128 plus the signal
 * number for a requested stop.
 */
#include "../engine/temporary_directory.h"

#include "app/command_line.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// An exit code of -1 means that the process could not be started or did not exit normally; real
// exit codes lie between 0 and 255, so the two cannot be confused.
struct Outcome {
    int exitCode = -1;
    std::string output;
};

// Runs the game binary with the standard error folded into what it prints.
Outcome RunGame(const std::string& arguments)
{
    Outcome outcome;
    // popen hands the command to a shell, which is what makes 2>&1 work and why callers put paths
    // in single quotes.
    const std::string command = std::string(FS_BINARY) + " " + arguments + " 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << command;
        return outcome;
    }
    char buffer[4096];
    // The output is drained to its end before pclose, so a game that prints more than the pipe can
    // hold does not block. Appending n bytes keeps the text exact, whatever size the last piece
    // has.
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
    // FS_VERSION must be a string literal, since it is joined to its neighbours at compile time.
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
        // The first newline is also the last character, so the message is exactly one line.
        EXPECT_EQ(outcome.output.find('\n'), outcome.output.size() - 1) << outcome.output;
    }
}

// A wrong answer (99/1) to the first exercise once the tutorial is tapped away.
TEST(MainTest, InformationLinesReachTheConsoleOnlyWhenVerboseButTheLogFileAlways)
{
    TemporaryDirectory data;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // script before the game opens it. The keys type 99, move down to the other box, type 1 and
    // confirm with return at 6.4 s; the script quits at 7 s.
    std::ofstream(data.File("wrong.txt")) << "at 2.5 tap 540 960\n"
                                             "at 6 key 9\nat 6.1 key 9\nat 6.2 key down\n"
                                             "at 6.3 key 1\nat 6.4 key return\nat 7 quit\n";
    const std::string run = "--headless --seed 1 --scene Actividad --data-dir '" +
                            data.Path().string() + "' --script '" + data.File("wrong.txt") +
                            "' --log '" + data.File("run.log") + "'";
    const std::string wrong = "[info] Respuesta incorrecta\n";
    const Outcome quiet = RunGame(run);
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.output.find("[info]"), std::string::npos) << quiet.output;
    // The log is read before the second run starts, so the line found in it was written by the
    // quiet run.
    std::ifstream log(data.File("run.log"));
    std::stringstream logged;
    logged << log.rdbuf();
    EXPECT_NE(logged.str().find(wrong), std::string::npos) << logged.str();

    const Outcome verbose = RunGame(run + " --verbose");
    EXPECT_EQ(verbose.exitCode, 0);
    EXPECT_NE(verbose.output.find(wrong), std::string::npos) << verbose.output;
}

struct SignalCase {
    const char* name;
    int signal;
    // How the run would otherwise go on: "lockstep" waits on standard input for its next command,
    // "seconds" plays frames for days.
    const char* run;
};

// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const SignalCase& c, std::ostream* out)
{
    *out << c.name;
}

// The game run in the background, its standard input a pipe the test holds open.
class BackgroundGame {
public:
    // Starts the game with the read end of a new pipe as its standard input. The parent keeps the
    // write end, so the game sees no end of input while the test is running it.
    explicit BackgroundGame(std::vector<std::string> arguments)
    {
        int input[2];
        if (pipe(input) != 0) {
            ADD_FAILURE() << "no pipe";
            return;
        }
        child = fork();
        if (child == 0) {
            dup2(input[0], STDIN_FILENO);
            // The child must drop its copy of the write end, or its own input could never reach an
            // end of file.
            close(input[1]);
            std::freopen("/dev/null", "w", stderr);
            // execv wants an array of non-const char pointers closed by a null pointer. The
            // pointers refer to the strings in arguments, which stay alive in the child until
            // execv replaces its memory.
            std::vector<char*> argv = {const_cast<char*>(FS_BINARY)};
            for (std::string& argument : arguments) {
                argv.push_back(argument.data());
            }
            argv.push_back(nullptr);
            execv(FS_BINARY, argv.data());
            // Reached only if execv fails. _exit leaves without running the exit handlers and
            // flushing the buffers inherited from the test process; 127 is the shell's customary
            // code for a command that could not be run.
            _exit(127);
        }
        close(input[0]);
        toGame = input[1];
    }
    // Ends a game that is still running when a failed assertion leaves the test early. The check
    // covers a failed start and an earlier Stop, both of which leave child at -1; to kill, -1
    // would mean every process the caller may signal.
    ~BackgroundGame()
    {
        if (child > 0) {
            Stop(SIGKILL);
        }
    }
    // A copy would kill the same process and close the same pipe a second time.
    BackgroundGame(const BackgroundGame&) = delete;
    BackgroundGame& operator=(const BackgroundGame&) = delete;

    // Waits for a file the game makes once its signal handlers are in place.
    static void WaitFor(const std::string& file)
    {
        // Polls at most 500 times 20 ms, about 10 s, and returns either way, so it is the caller's
        // later checks that notice a file that did not appear.
        for (int wait = 0; wait < 500 && !std::filesystem::exists(file); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    void Send(const std::string& line)
    {
        // The line must bring its own newline. ASSERT_EQ needs a function returning void, and on
        // failure it leaves Send but not the test that called it.
        ASSERT_EQ(write(toGame, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    }
    // Sends the signal and returns how the game ended, as waitpid tells it.
    int Stop(int signal)
    {
        // The pipe is closed only after waitpid, so the end of the game comes from the signal and
        // not from its input running dry. waitpid also reaps the child, and setting child to -1
        // keeps the destructor from signalling it again.
        kill(child, signal);
        int status = 0;
        waitpid(child, &status, 0);
        close(toGame);
        child = -1;
        return status;
    }

private:
    pid_t child = -1;
    int toGame = -1;
};

class StopSignalTest : public testing::TestWithParam<SignalCase> {};

TEST_P(StopSignalTest, StopsCleanlyWithExitCode128PlusTheSignal)
{
    TemporaryDirectory data;
    const bool lockstep = std::string(GetParam().run) == "lockstep";
    std::vector<std::string> arguments = {"--headless", "--data-dir", data.Path().string()};
    if (lockstep) {
        arguments.insert(arguments.end(), {"--script", "-"});
    }
    else {
        // 80000 stays under the 86400 that --seconds accepts, yet is far longer than the test
        // lasts.
        arguments.insert(arguments.end(), {"--seconds", "80000"});
    }
    BackgroundGame game(arguments);
    BackgroundGame::WaitFor(data.File("preferences.sqlite3"));
    if (lockstep) {
        // Gives the lockstep reader a command to play, so the signal arrives in a run that is
        // already under way.
        game.Send("at 0.5 tap 540 960\n");
    }
    const int status = game.Stop(GetParam().signal);
    // A game without a handler would be killed by the signal itself, and WIFEXITED would be false.
    // With a handler it exits normally: SIGTERM is 15 and gives 143, SIGINT is 2 and gives 130.
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 128 + GetParam().signal);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, StopSignalTest,
    testing::Values(SignalCase{"TermWhileReadingALockstepScript", SIGTERM, "lockstep"},
                    SignalCase{"InterruptWhileReadingALockstepScript", SIGINT, "lockstep"},
                    SignalCase{"TermWhilePlayingFrames", SIGTERM, "seconds"},
                    SignalCase{"InterruptWhilePlayingFrames", SIGINT, "seconds"}),
    [](const testing::TestParamInfo<SignalCase>& info) { return info.param.name; });

struct BrokenInstallation {
    const char* name;
    // The file under assets/ that is broken, and how.
    const char* file;
    // A plain function pointer takes both the named helpers and the lambdas below, as long as
    // those capture nothing.
    void (*breakIt)(const std::filesystem::path& file);
    // What the one message says besides naming the file.
    const char* problem;
};

void PrintTo(const BrokenInstallation& c, std::ostream* out)
{
    *out << c.name;
}

// Replaces the whole content; with an empty text the file still exists but has zero bytes, a
// different case from a missing one.
void Overwrite(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The file has to go first, because create_directory does not replace it. The folder keeps the
// file's name, so a check for mere existence would still be satisfied.
void MakeFolder(const std::filesystem::path& file)
{
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
}

class BrokenInstallationTest : public testing::TestWithParam<BrokenInstallation> {};

// Start-up refuses an installation that would play with blank or boxed text, or whose reader
// would ask for an absurd size, with exit code 2 and a message naming the file.
TEST_P(BrokenInstallationTest, StopsWithExitCodeTwoNamingTheFile)
{
    TemporaryDirectory data;
    const std::filesystem::path assets = data.Path() / "assets";
    // The damage is done to a full copy in the temporary folder, so the source assets stay intact
    // and one file is the only difference.
    std::filesystem::copy(FS_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
    const std::filesystem::path broken = assets / GetParam().file;
    GetParam().breakIt(broken);

    // If the installation were accepted, the run would end by itself after a second and the exit
    // code check would fail.
    const Outcome outcome = RunGame("--headless --seconds 1 --data-dir '" + data.Path().string() +
                                    "' --assets '" + assets.string() + "'");

    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.output.find(GetParam().file), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find(GetParam().problem), std::string::npos) << outcome.output;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenInstallationTest,
    testing::Values(
        BrokenInstallation{"FontTableMissing", "Idiomas/FuentesIdiomas.xml",
                           [](const std::filesystem::path& f) { std::filesystem::remove(f); },
                           "cannot read the font table"},
        BrokenInstallation{"FontTableEmpty", "Idiomas/FuentesIdiomas.xml",
                           [](const std::filesystem::path& f) { Overwrite(f, ""); },
                           "malformed XML"},
        BrokenInstallation{"FontTableCutShort", "Idiomas/FuentesIdiomas.xml",
                           [](const std::filesystem::path& f) {
                               Overwrite(f, "<FuentesIdiomasSO><FuentesIdioma>");
                           },
                           "malformed XML"},
        BrokenInstallation{"FontTableMissingALanguage", "Idiomas/FuentesIdiomas.xml",
                           [](const std::filesystem::path& f) {
                               // Well-formed XML that names fonts for en alone in both lists, so
                               // the refusal comes from the missing languages and not from the
                               // syntax; es is the one the message reports.
                               Overwrite(f, "<FuentesIdiomasSO><FuentesIdioma><FuenteIdioma "
                                            "Idioma=\"en\" Fuente=\"Fonts/Andika-Regular.ttf\"/>"
                                            "</FuentesIdioma><FuentesIdiomaSDF><FuenteIdiomaSDF "
                                            "Idioma=\"en\" Fuente=\"Fonts/Andika-Bold.ttf\"/>"
                                            "</FuentesIdiomaSDF></FuentesIdiomasSO>");
                           },
                           "names no font for the language es"},
        BrokenInstallation{"ChineseFontMissing", "Fonts/NotoSansSC-Subset.otf",
                           [](const std::filesystem::path& f) { std::filesystem::remove(f); },
                           "cannot read the font"},
        BrokenInstallation{"ChineseFontDamaged", "Fonts/NotoSansSC-Subset.otf",
                           [](const std::filesystem::path& f) { Overwrite(f, "not a font"); },
                           "cannot read the font"},
        BrokenInstallation{"LatinFontIsAFolder", "Fonts/Andika-Regular.ttf", MakeFolder,
                           "it is a folder, not a file"},
        BrokenInstallation{"TuningIsAFolder", "Tuning/GameSettings.xml", MakeFolder,
                           "it is a folder, not a file"},
        BrokenInstallation{"PictureIsAFolder", "Art/ActivityScene/key_digit.svg", MakeFolder,
                           "it is a folder, not a file"},
        BrokenInstallation{"SoundIsAFolder", "Sounds/right.wav", MakeFolder,
                           "it is a folder, not a file"}),
    [](const testing::TestParamInfo<BrokenInstallation>& info) { return info.param.name; });

// Opens its own connection and returns the number of rows stored under the key, or -1 when the
// query cannot run, for example because the table does not exist. That keeps "no such row" apart
// from "could not look".
int CountRows(const std::string& file, const char* key)
{
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(database, "SELECT count(*) FROM prefs WHERE key = ?1", -1, &query, nullptr);
    // SQLITE_STATIC promises that the key stays valid while it is bound, which holds because the
    // statement is finalized before this function returns.
    sqlite3_bind_text(query, 1, key, -1, SQLITE_STATIC);
    const int count = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : -1;
    sqlite3_finalize(query);
    sqlite3_close(database);
    return count;
}

// Another process holds the database's write lock as the game starts: the game plays on, and
// what it wrote meanwhile reaches the file about a second after the lock is gone, while it still
// runs, not only when it closes.
TEST(MainTest, WritesHeldBackByALockReachTheFileWhileTheGamePlaysOn)
{
    TemporaryDirectory data;
    const std::string file = data.File("preferences.sqlite3");
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    // In WAL mode readers are not blocked by a writer, so CountRows can look while the lock is
    // held. The table is committed before the transaction begins and therefore survives the
    // ROLLBACK. BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write.
    sqlite3_exec(other,
                 "PRAGMA journal_mode=WAL; CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT "
                 "NOT NULL, value TEXT); BEGIN IMMEDIATE",
                 nullptr, nullptr, nullptr);
    BackgroundGame game({"--headless", "--data-dir", data.Path().string(), "--seconds", "80000"});
    // The database file was made by the test itself, so its existence says nothing about the game;
    // analytics.jsonl does.
    BackgroundGame::WaitFor(data.File("analytics.jsonl"));
    EXPECT_EQ(CountRows(file, "Juego"), 0) << "nothing could be written under the lock";

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    int found = 0;
    // Looks up to 100 times, 50 ms apart, and stops as soon as the row is there.
    for (int wait = 0; wait < 100 && found == 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        found = CountRows(file, "Juego");
    }
    EXPECT_EQ(found, 1) << "the install secret should have been written within five seconds";
    // The game is stopped only after the row has been counted, which proves that it was written
    // while the game was running.
    const int status = game.Stop(SIGTERM);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM);
}

} // namespace
