/*
 * Replaces a file by filling a temporary one and renaming it over the path. Replace asks Obstacle
 * whether the path may be taken, creates the temporary file, sets its final mode, lets the
 * callback write it, asks Obstacle again and only then renames. A failed write, a late obstacle or
 * a failed rename removes the temporary file.
 */
#include "engine/atomic_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// What stands at the path when it is not something that may be replaced.
std::optional<std::string> Obstacle(const std::string& path)
{
    struct stat status {};
    // lstat examines a link itself; stat would follow it, and the link test below could not match.
    if (lstat(path.c_str(), &status) != 0) {
        // A free path is no obstacle, but any other error is one.
        return errno == ENOENT ? std::nullopt : std::optional<std::string>(std::strerror(errno));
    }
    if (S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    if (S_ISLNK(status.st_mode)) {
        return "it is a symbolic link";
    }
    if (S_ISDIR(status.st_mode)) {
        return "it is a folder";
    }
    return "it is a device, a FIFO or a socket, not a regular file";
}

// The mode the file ends with: that of the file it replaces, else the usual one for new files.
mode_t FinalMode(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) {
        return status.st_mode & 07777;
    }
    // The mask can only be read by setting it, so it is put back at once. With a mask of 022 a new
    // file gets 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAndClose(int descriptor, const std::function<bool(std::FILE*)>& writeTemporary)
{
    std::FILE* file = fdopen(descriptor, "wb");
    if (!file) {
        close(descriptor);
        return false;
    }
    const bool written = writeTemporary(file) && std::fflush(file) == 0 && !std::ferror(file);
    // fclose comes first so that it runs even after a failed write: it also closes the descriptor.
    return std::fclose(file) == 0 && written;
}

} // namespace

bool AtomicFile::Replace(const std::string& path,
                         const std::function<bool(std::FILE* temporary)>& writeTemporary,
                         std::string& error)
{
    if (const std::optional<std::string> obstacle = Obstacle(path)) {
        error = "refused to replace " + path + ": " + *obstacle;
        return false;
    }
    const std::filesystem::path target(path);
    // Staying in the target's folder keeps the rename within one directory. mkostemp overwrites
    // the six X characters in place, hence the mutable string.
    std::string temporary =
        (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        error = "cannot create a temporary file beside " + path + ": " + std::strerror(errno);
        return false;
    }
    // mkostemp creates the file as 0600, and the rename carries its mode along.
    const bool written =
        fchmod(descriptor, FinalMode(path)) == 0 && WriteAndClose(descriptor, writeTemporary);
    // Looked at again just before the rename, in case something took the path meanwhile.
    const std::optional<std::string> obstacle = written ? Obstacle(path) : std::nullopt;
    if (!written || obstacle) {
        error = obstacle ? "refused to replace " + path + ": " + *obstacle
                         : "cannot write " + temporary;
        unlink(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot rename " + temporary + " to " + path + ": " + std::strerror(errno);
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace engine
