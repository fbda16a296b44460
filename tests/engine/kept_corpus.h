// The inputs a fuzzer kept under fuzz/corpus/, read again by the ordinary tests so that the
// sanitizer build checks every one of them on each run, without libFuzzer.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct KeptInput {
    std::string name;
    std::string bytes;
};

// The corpus folder of one fuzzer ("script", "tuning", "string_table").
inline std::filesystem::path KeptCorpusFolder(const char* fuzzer)
{
    return std::filesystem::path(FS_FUZZ_CORPUS) / fuzzer;
}

inline std::vector<KeptInput> KeptInputs(const std::filesystem::path& folder)
{
    std::vector<KeptInput> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        inputs.push_back({entry.path().filename().string(), bytes.str()});
    }
    return inputs;
}
