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
    if (input) {
        Finish();
    }
}

void LockstepGame::Send(const std::string& command)
{
    std::fputs((command + "\n").c_str(), input);
    std::fflush(input);
}

std::filesystem::path LockstepGame::Dump(double time)
{
    const std::filesystem::path path = folder / ("dump" + std::to_string(dumps++) + ".json");
    std::ostringstream command;
    command << "at " << time << " dump " << path.string();
    Send(command.str());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(path) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return path;
}

std::map<std::string, std::string> LockstepGame::Labels(double time)
{
    const std::filesystem::path path = Dump(time);
    std::map<std::string, std::string> labels;
    std::ifstream file(path);
    EXPECT_TRUE(file) << "no dump at " << path;
    const std::regex entry("\"path\":\"([^\"]*)\",\"active\":true.*\"text\":\"([^\"]*)\"");
    for (std::string line; std::getline(file, line);) {
        std::smatch match;
        if (std::regex_search(line, match, entry)) {
            labels[match[1]] = match[2];
        }
    }
    return labels;
}

std::map<std::string, LockstepGame::Shown> LockstepGame::Objects(double time)
{
    const std::filesystem::path path = Dump(time);
    std::map<std::string, Shown> objects;
    std::ifstream file(path);
    EXPECT_TRUE(file) << "no dump at " << path;
    const std::regex entry("\"path\":\"([^\"]*)\",\"active\":(true|false),\"rect\":\\[([^,]*),"
                           "([^,]*),([^,]*),([^\\]]*)\\]");
    const std::regex visible("\"visible\":true");
    const std::regex label("\"text\":\"([^\"]*)\"");
    for (std::string line; std::getline(file, line);) {
        std::smatch match;
        if (!std::regex_search(line, match, entry)) {
            continue;
        }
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
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
