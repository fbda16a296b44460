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
    // One object of a dump: whether it is active in the hierarchy, its canvas box, whether its
    // picture or label is drawn, and its label.
    struct Shown {
        bool active = false;
        bool visible = false;
        double x = 0, y = 0, width = 0, height = 0;
        std::string text;

        double CentreX() const { return x + width / 2; }
        double CentreY() const { return y + height / 2; }
    };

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
    // Asks for a dump at game time `time` and returns every object by path.
    std::map<std::string, Shown> Objects(double time);
    // Closes standard input and waits; the exit code.
    int Finish();

private:
    std::filesystem::path folder;
    std::FILE* input = nullptr;
    int dumps = 0;
};
