#include "engine/atomic_file.h"

#include <filesystem>
#include <system_error>

namespace engine {

bool AtomicFile::Replace(const std::string& path,
                         const std::function<bool(const std::string& temporary)>& writeTemporary,
                         std::string& error)
{
    const std::string temporary = path + ".tmp";
    std::error_code code;
    if (!writeTemporary(temporary)) {
        error = "cannot write " + temporary;
        std::filesystem::remove(temporary, code);
        return false;
    }
    std::filesystem::rename(temporary, path, code);
    if (code) {
        error = "cannot rename " + temporary + " to " + path + ": " + code.message();
        std::filesystem::remove(temporary, code);
        return false;
    }
    return true;
}

} // namespace engine
