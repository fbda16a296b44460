/*
 * Looks a path up once and turns the kind of thing found there into nullopt or a short reason.
 */
#include "engine/asset_file.h"

#include <filesystem>
#include <system_error>

namespace engine {

std::optional<std::string> AssetFile::Problem(const std::string& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    switch (status.type()) {
    case std::filesystem::file_type::regular:
        return std::nullopt;
    case std::filesystem::file_type::not_found:
        return "it does not exist";
    case std::filesystem::file_type::directory:
        return "it is a folder, not a file";
    // This overload of status does not throw, so a lookup that fails for some other reason ends
    // here with the system's message.
    case std::filesystem::file_type::none:
        return "it cannot be examined: " + error.message();
    default:
        return "it is not a regular file";
    }
}

} // namespace engine
