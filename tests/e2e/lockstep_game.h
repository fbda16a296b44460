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
    // Asks for a dump at game time `time` and returns each object's label text by path.
    std::map<std::string, std::string> Labels(double time);
    // Asks for a dump at game time `time` and returns every object by path.
    std::map<std::string, Shown> Objects(double time);
    // Closes standard input and waits; the exit code.
    int Finish();

private:
    // Asks for a dump at game time `time` and waits until it is written.
    std::filesystem::path Dump(double time);

    std::filesystem::path folder;
    std::FILE* input = nullptr;
    int dumps = 0;
};
