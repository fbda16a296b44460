/*
 * Starts the game through the shell with a pipe to its standard input and turns test calls into
 * timed script lines. Answers come back by another road: a dump line names a file in the data
 * folder, and the test waits for that file and picks it apart with regular expressions. Read and
 * Objects both go through Dump, which goes through Send, so the pipe must still be open for them.
 * Finish closes it, and nothing may be sent after that.
 */
#include "lockstep_game.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/wait.h>
#include <thread>

LockstepGame::LockstepGame(const std::filesystem::path& dataDir,
                           const std::vector<std::string>& arguments)
    : folder(dataDir)
{
    // The folder is quoted for the shell but the arguments go in raw, so one entry such as "--seed
    // 11" reaches the game as two words.
    std::string command =
        std::string(FS_BINARY) + " --headless --script - --data-dir '" + dataDir.string() + "'";
    for (const std::string& argument : arguments) {
        command += " " + argument;
    }
    input = popen(command.c_str(), "w");
    EXPECT_NE(input, nullptr) << command;
}

LockstepGame::~LockstepGame()
{
    // Finish leaves input null, so the pipe is still open here when a test returned early; closing
    // it twice would be undefined behaviour.
    if (input) {
        Finish();
    }
}

void LockstepGame::Send(const std::string& command)
{
    std::fputs((command + "\n").c_str(), input);
    // Without the flush the line could stay in the stdio buffer while Dump waits for a file the
    // game has not been asked for.
    std::fflush(input);
}

std::string Screen::Text(const std::string& suffix) const
{
    for (const auto& [path, text] : labels) {
        if (path.ends_with(suffix)) {
            return text;
        }
    }
    return "";
}

bool Screen::Shows(const std::string& suffix) const
{
    for (const std::string& path : active) {
        if (path.ends_with(suffix)) {
            return true;
        }
    }
    return false;
}

std::string LockstepGame::Dump(double time)
{
    const std::filesystem::path path = folder / ("dump" + std::to_string(dumps++) + ".json");
    std::ostringstream command;
    command << "at " << time << " dump " << path.string();
    Send(command.str());
    // The limit is real time, not game time; once it passes, the check below fails and the caller
    // gets an empty string instead of hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(path) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::ifstream file(path);
    EXPECT_TRUE(file) << "no dump at " << path;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

Screen LockstepGame::Read(double time)
{
    Screen screen;
    std::istringstream dump(Dump(time));
    const std::regex active("\"path\":\"([^\"]*)\",\"active\":true");
    const std::regex text("\"text\":\"([^\"]*)\"");
    for (std::string line; std::getline(dump, line);) {
        std::smatch match;
        if (!std::regex_search(line, match, active)) {
            continue;
        }
        // Copied out because the label search below overwrites match.
        const std::string objectPath = match[1];
        screen.active.insert(objectPath);
        if (std::regex_search(line, match, text)) {
            screen.labels[objectPath] = match[1];
        }
    }
    return screen;
}

std::map<std::string, LockstepGame::Shown> LockstepGame::Objects(double time)
{
    std::map<std::string, Shown> objects;
    std::istringstream dump(Dump(time));
    const std::regex entry("\"path\":\"([^\"]*)\",\"active\":(true|false),\"rect\":\\[([^,]*),"
                           "([^,]*),([^,]*),([^\\]]*)\\]");
    const std::regex visible("\"visible\":true");
    const std::regex label("\"text\":\"([^\"]*)\"");
    for (std::string line; std::getline(dump, line);) {
        std::smatch match;
        if (!std::regex_search(line, match, entry)) {
            continue;
        }
        // Inactive objects are kept as well, unlike in Read, so callers must look at the active
        // flag.
        Shown& shown = objects[match[1]];
        shown.active = match[2] == "true";
        shown.x = std::stod(match[3]);
        shown.y = std::stod(match[4]);
        shown.width = std::stod(match[5]);
        shown.height = std::stod(match[6]);
        shown.visible = std::regex_search(line, visible);
        if (std::regex_search(line, match, label)) {
            shown.text = match[1];
        }
    }
    return objects;
}

int LockstepGame::Finish()
{
    const int status = pclose(input);
    input = nullptr;
    // An end by signal has no exit code and gives -1, which a normal exit cannot produce.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
