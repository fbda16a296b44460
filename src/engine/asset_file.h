// The one check before any authored file is read (tuning, string and font tables, fonts,
// pictures, sounds): only a regular file is read. A folder put in a file's place makes a reader
// ask for an absurd size, and a FIFO or a device makes it wait for ever, so both are refused up
// front with a reason that a message can name.
#pragma once

#include <optional>
#include <string>

namespace engine {

class AssetFile {
public:
    AssetFile() = delete;

    // Nullopt when path names a regular file (through any symbolic links); otherwise why it
    // cannot be read: "it does not exist", "it is a folder, not a file" or "it is not a regular
    // file".
    static std::optional<std::string> Problem(const std::string& path);
};

} // namespace engine
