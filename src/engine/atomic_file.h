// Writes a file so that a reader never sees half of it: the content goes to a temporary file
// beside it, which then replaces the file in one rename. A driver that waits for a screenshot or
// a dump to appear reads it whole. Only a new file or an existing regular file is ever replaced:
// a symbolic link, a folder, a device or a FIFO at the path is refused, so that a path given on a
// script line can neither write through a link nor turn /dev/null into a file.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace engine {

class AtomicFile {
public:
    // `writeTemporary` writes the whole content to the open temporary file and says whether it
    // succeeded. The temporary file gets a fresh, unguessable name in the path's folder and is
    // created there exclusively, so nothing already in the folder is written to. On failure the
    // temporary file is removed and `error` says what went wrong.
    static bool Replace(const std::string& path,
                        const std::function<bool(std::FILE* temporary)>& writeTemporary,
                        std::string& error);
};

} // namespace engine
