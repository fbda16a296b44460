/*
 * Writes one line of each level and checks where it ends up: on the console, in a capture or in
 * the log file. The log's settings are static and shared by the whole process, so the fixture puts
 * them back after each test.
 */
#include "temporary_directory.h"

#include "engine/log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

class LogTest : public testing::Test {
protected:
    ~LogTest() override
    {
        // Runs before the folder member is destroyed, so a log file inside it is closed first.
        Log::SetStderrLevel(LogLevel::Warning);
        Log::CloseFile();
    }

    static void WriteOneOfEach()
    {
        Log::Info("Respuesta incorrecta");
        Log::Warning("ATENCION: La fraccion no esta rellena!", "Keypad");
        Log::Error("Cannot open the audio log x");
    }

    TemporaryDirectory folder;
};

TEST_F(LogTest, TheConsoleShowsFromItsLevelOnWhileCaptureSeesEveryLine)
{
    struct Case {
        std::optional<LogLevel> least;
        std::string console;
    };
    const std::string warning = "[warning] ATENCION: La fraccion no esta rellena! (Keypad)\n";
    const std::string error = "[error] Cannot open the audio log x\n";
    // The order matters: the first case sets no level and checks the default, so it must come
    // before those that change it.
    for (const Case& c : {Case{std::nullopt, warning + error},
                          Case{LogLevel::Info, "[info] Respuesta incorrecta\n" + warning + error},
                          Case{LogLevel::Error, error}}) {
        if (c.least) {
            Log::SetStderrLevel(*c.least);
        }
        LogCapture capture(/*echoToStderr=*/true);
        testing::internal::CaptureStderr();
        WriteOneOfEach();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.console);
        // The capture is new in each round and holds all three lines whatever the console level.
        EXPECT_EQ(capture.Entries().size(), 3u);
    }
}

TEST_F(LogTest, TheFileStartsAfreshAndKeepsEveryLine)
{
    const std::string path = folder.File("run.log");
    // The temporary stream closes at the end of this statement, so the old line is on disk before
    // the log opens the file.
    std::ofstream(path) << "[info] a line of an earlier run\n";
    LogCapture quiet;
    ASSERT_TRUE(Log::OpenFile(path));
    WriteOneOfEach();
    Log::CloseFile();
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "[info] Respuesta incorrecta\n"
                          "[warning] ATENCION: La fraccion no esta rellena! (Keypad)\n"
                          "[error] Cannot open the audio log x\n");
}

} // namespace
