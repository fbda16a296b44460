/*
 * Picks the game's data folder from the environment and creates it on request; Default only
 * computes a path and touches no disk.
 */
#include "engine/data_directory.h"

#include "engine/log.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

constexpr const char* kFolderName = "fraction-sprint";

std::filesystem::path EnvironmentPath(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

} // namespace

std::filesystem::path DataDirectory::Default()
{
    std::filesystem::path dataHome = EnvironmentPath("XDG_DATA_HOME");
    // An unset variable yields an empty path, which is not absolute, so unset and relative values
    // both fall through to the next choice.
    if (dataHome.is_absolute()) {
        return dataHome / kFolderName;
    }
    std::filesystem::path home = EnvironmentPath("HOME");
    if (home.is_absolute()) {
        return home / ".local" / "share" / kFolderName;
    }
    Log::Warning("Data directory: neither XDG_DATA_HOME nor HOME is set; using ./" +
                 std::string(kFolderName));
    return kFolderName;
}

bool DataDirectory::Ensure(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // The path may already exist as something other than a directory; that must count as a failure
    // too.
    if (!error && !std::filesystem::is_directory(path, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        Log::Error("Data directory: cannot create " + path.string() + ": " + error.message());
        return false;
    }
    return true;
}

} // namespace engine
