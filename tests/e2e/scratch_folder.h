// A data folder of one end-to-end test: empty when made, under the system's temporary folder and
// unique to the test process, and removed with everything in it when the test is over, however
// it ended (a failed assertion returns early).
#pragma once

#include <filesystem>
#include <string>

class ScratchFolder : public std::filesystem::path {
public:
    explicit ScratchFolder(const std::string& name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};
