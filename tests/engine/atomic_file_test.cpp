#include "temporary_directory.h"

#include "engine/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void Write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A reader polling for the file must find either the old content or the whole new one.
TEST(AtomicFileTest, TheFileKeepsItsOldContentUntilTheNewOneIsWholeAndNoTemporaryIsLeft)
{
    struct Case {
        const char* what;
        bool writeSucceeds;
        const char* expected;
    };
    for (const Case c : {Case{"written", true, "new picture"}, Case{"failed", false, "old"}}) {
        SCOPED_TRACE(c.what);
        TemporaryDirectory folder;
        const std::string path = folder.File("shot.png");
        Write(path, "old");
        std::string seenWhileWriting;
        std::string error;
        const bool replaced = engine::AtomicFile::Replace(
            path,
            [&](const std::string& temporary) {
                EXPECT_NE(temporary, path);
                Write(temporary, "new ");
                seenWhileWriting = Contents(path);
                Write(temporary, "new picture");
                return c.writeSucceeds;
            },
            error);
        EXPECT_EQ(replaced, c.writeSucceeds);
        EXPECT_EQ(error.empty(), c.writeSucceeds);
        EXPECT_EQ(seenWhileWriting, "old");
        EXPECT_EQ(Contents(path), c.expected);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                                std::filesystem::directory_iterator()),
                  1);
    }
}

} // namespace
