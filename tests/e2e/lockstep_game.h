// Runs the real game binary headless with a lockstep script on its standard input, so a test
// can ask for a dump, read what is on screen and answer it, as a reviewer at the keyboard would.
#pragma once

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class LockstepGame {
public:
    LockstepGame(const std::filesystem::path& dataDir, const std::vector<std::string>& arguments);
    ~LockstepGame();
    LockstepGame(const LockstepGame&) = delete;
    LockstepGame& operator=(const LockstepGame&) = delete;

    void Send(const std::string& command);
    // Asks for a dump at game time `time` and returns it, one object a line.
    std::string Dump(double time);
    // Asks for a dump at game time `time` and returns each object's label text by path.
    std::map<std::string, std::string> Labels(double time);
    // Closes standard input and waits; the exit code.
    int Finish();

private:
    std::filesystem::path folder;
    std::FILE* input = nullptr;
    int dumps = 0;
};
