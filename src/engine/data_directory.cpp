/*
 * Resolves the game's data and cache folders from the environment and creates folders on request.
 * Both lookups take an absolute XDG variable first and an absolute HOME second; when neither
 * serves, data falls back to a relative folder and cache to an empty path. Looking a folder up
 * does not create it: that takes a call to Ensure.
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
    // A path cannot be built from a null pointer, so an unset variable becomes an empty path,
    // which fails is_absolute just as a relative value does.
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

// The game's folder under the XDG base directory `variable` names, else under `inHome` in the
// home folder; empty when neither is an absolute path.
std::filesystem::path XdgFolder(const char* variable, const std::filesystem::path& inHome)
{
    std::filesystem::path base = EnvironmentPath(variable);
    if (base.is_absolute()) {
        return base / kFolderName;
    }
    std::filesystem::path home = EnvironmentPath("HOME");
    if (home.is_absolute()) {
        return home / inHome / kFolderName;
    }
    return {};
}

} // namespace

std::filesystem::path DataDirectory::Default()
{
    std::filesystem::path data =
        XdgFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
    if (!data.empty()) {
        return data;
    }
    Log::Warning("Data directory: neither XDG_DATA_HOME nor HOME is set; using ./" +
                 std::string(kFolderName));
    return kFolderName;
}

std::filesystem::path DataDirectory::Cache()
{
    return XdgFolder("XDG_CACHE_HOME", ".cache");
}

bool DataDirectory::Ensure(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Success means a directory is there, new or old; a path that is something else counts as a
    // failure.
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
