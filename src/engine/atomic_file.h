// Writes a file so that a reader never sees half of it: the content goes to a temporary file
// beside it, which then replaces the file in one rename. A driver that waits for a screenshot or
// a dump to appear reads it whole.
#pragma once

#include <functional>
#include <string>

namespace engine {

class AtomicFile {
public:
    // `writeTemporary` writes the whole content to the path it is given and says whether it
    // succeeded. On failure the temporary file is removed and `error` says what went wrong.
    static bool Replace(const std::string& path,
                        const std::function<bool(const std::string& temporary)>& writeTemporary,
                        std::string& error);
};

} // namespace engine
