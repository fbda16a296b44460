// Runs the real game binary headless with a lockstep script on its standard input, so a test
// can ask for a dump, read what is on screen and answer it, as a reviewer at the keyboard would.
#pragma once

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// What a dump says is on screen: the path of every active object, and each one's label text.
struct Screen {
    std::set<std::string> active;
    std::map<std::string, std::string> labels;

    // The text of the one shown label whose path ends with `suffix`, or "".
    std::string Text(const std::string& suffix) const;
    // Whether some active object's path ends with `suffix`.
    bool Shows(const std::string& suffix) const;
};

class LockstepGame {
public:
    LockstepGame(const std::filesystem::path& dataDir, const std::vector<std::string>& arguments);
    ~LockstepGame();
    LockstepGame(const LockstepGame&) = delete;
    LockstepGame& operator=(const LockstepGame&) = delete;

    void Send(const std::string& command);
    // Asks for a dump at game time `time` and returns it, one object a line.
    std::string Dump(double time);
    // Asks for a dump at game time `time` and returns what it shows.
    Screen Read(double time);
    // The label texts of Read, by path.
    std::map<std::string, std::string> Labels(double time) { return Read(time).labels; }
    // Closes standard input and waits; the exit code.
    int Finish();

private:
    std::filesystem::path folder;
    std::FILE* input = nullptr;
    int dumps = 0;
};
