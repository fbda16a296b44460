/*
 * Clears leftovers before creating the folder, as a process number can come round again.
 */
#include "scratch_folder.h"

#include <system_error>
#include <unistd.h>

ScratchFolder::ScratchFolder(const std::string& name)
    : std::filesystem::path(std::filesystem::temp_directory_path() /
                            ("fraction-sprint-e2e-" + name + "-" + std::to_string(getpid())))
{
    std::filesystem::remove_all(*this);
    std::filesystem::create_directories(*this);
}

ScratchFolder::~ScratchFolder()
{
    // Failures are swallowed because an exception leaving a destructor would end the test process.
    std::error_code ignored;
    std::filesystem::remove_all(*this, ignored);
}
