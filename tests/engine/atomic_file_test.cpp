/*
 * Drives engine::AtomicFile::Replace against real files in a temporary folder and checks the
 * returned flag, the error text, the target's content and the names left in the folder. The
 * helpers read, write and list files without going through Replace, so its effects are judged from
 * the disk. One test looks at the target from inside the write callback, another runs a table of
 * things that may already stand at the path, and the last two cover a path that changes during the
 * write and a missing parent folder.
 */
#include "temporary_directory.h"

#include "engine/atomic_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string rather than an exception, so a missing target
// shows up as a failed comparison.
std::string Contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void Write(const std::string& path, const std::string& text)
{
    // The stream is a temporary that dies at the end of this statement, so the text is flushed and
    // the file closed before the caller goes on.
    std::ofstream(path, std::ios::binary) << text;
}

// The order of a directory listing is unspecified, so a caller that expects more than one name has
// to compare without regard to order.
std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// fputs returns a negative value on failure; the bool is the verdict Replace gets from its
// callback.
bool WriteNewPicture(std::FILE* file)
{
    return std::fputs("new picture", file) >= 0;
}

// A reader polling for the file must find either the old content or the whole new one.
TEST(AtomicFileTest, TheFileKeepsItsOldContentUntilTheNewOneIsWholeAndNoTemporaryIsLeft)
{
    struct Case {
        const char* what;
        bool writeSucceeds;
        const char* expected;
    };
    // Both cases write the same eleven characters and differ only in the verdict returned, so the
    // second shows that a false return discards even a complete temporary file.
    for (const Case c : {Case{"written", true, "new picture"}, Case{"failed", false, "old"}}) {
        SCOPED_TRACE(c.what);
        TemporaryDirectory folder;
        const std::string path = folder.File("shot.png");
        Write(path, "old");
        std::string seenWhileWriting;
        std::string error;
        const bool replaced = engine::AtomicFile::Replace(
            path,
            [&](std::FILE* temporary) {
                std::fputs("new ", temporary);
                // Without the flush the first half could still sit in stdio's buffer, and a
                // Replace that wrote straight into the target would go unnoticed by the read
                // below.
                std::fflush(temporary);
                seenWhileWriting = Contents(path);
                std::fputs("picture", temporary);
                return c.writeSucceeds;
            },
            error);
        EXPECT_EQ(replaced, c.writeSucceeds);
        EXPECT_EQ(error.empty(), c.writeSucceeds);
        EXPECT_EQ(seenWhileWriting, "old");
        EXPECT_EQ(Contents(path), c.expected);
        EXPECT_THAT(Names(folder.Path()), testing::ElementsAre("shot.png"));
    }
}

struct PathCase {
    const char* name;
    // Puts something at the path (and perhaps beside it) before the write.
    void (*prepare)(const TemporaryDirectory& folder, const std::string& path);
    // Empty when the write must succeed; otherwise the end of the error.
    const char* refusal;
};

void PrintTo(const PathCase& c, std::ostream* out)
{
    *out << c.name;
}

class AtomicFilePathTest : public testing::TestWithParam<PathCase> {};

// Only a new file or a regular file is replaced; anything else is left exactly as it was, and no
// temporary file stays behind either way.
TEST_P(AtomicFilePathTest, ReplacesOnlyANewOrRegularFile)
{
    TemporaryDirectory folder;
    const std::string path = folder.File("out.png");
    // Made for every case, linked to or not, which is why the success branch expects "target"
    // beside "out.png".
    Write(folder.File("target"), "precious");
    GetParam().prepare(folder, path);
    // Listed after prepare has run, so the comparison on refusal includes what prepare put there
    // and a leftover temporary file would stand out as an extra name.
    const std::vector<std::string> before = Names(folder.Path());
    std::string error;

    const bool replaced = engine::AtomicFile::Replace(path, WriteNewPicture, error);

    const bool refused = *GetParam().refusal != '\0';
    EXPECT_EQ(replaced, !refused) << error;
    EXPECT_EQ(Contents(folder.File("target")), "precious") << "nothing is written through a link";
    if (refused) {
        EXPECT_THAT(error, testing::StartsWith("refused to replace " + path + ": "));
        EXPECT_THAT(error, testing::EndsWith(GetParam().refusal));
        EXPECT_THAT(Names(folder.Path()), testing::UnorderedElementsAreArray(before));
    }
    else {
        EXPECT_EQ(Contents(path), "new picture");
        EXPECT_THAT(Names(folder.Path()), testing::UnorderedElementsAre("out.png", "target"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, AtomicFilePathTest,
    testing::Values(PathCase{"NewFile", [](const TemporaryDirectory&, const std::string&) {}, ""},
                    PathCase{"RegularFile",
                             [](const TemporaryDirectory&, const std::string& path) {
                                 Write(path, "old");
                             },
                             ""},
                    PathCase{"LinkToAFile",
                             [](const TemporaryDirectory& folder, const std::string& path) {
                                 fs::create_symlink(folder.File("target"), path);
                             },
                             "it is a symbolic link"},
                    PathCase{"DanglingLink",
                             [](const TemporaryDirectory& folder, const std::string& path) {
                                 // The link leads to nothing, so a check that followed it would
                                 // find no file and take the path for a new one.
                                 fs::create_symlink(folder.File("nowhere"), path);
                             },
                             "it is a symbolic link"},
                    PathCase{"Folder",
                             [](const TemporaryDirectory&, const std::string& path) {
                                 fs::create_directory(path);
                             },
                             "it is a folder"},
                    PathCase{"Fifo",
                             [](const TemporaryDirectory&, const std::string& path) {
                                 ::mkfifo(path.c_str(), 0600);
                             },
                             "it is a device, a FIFO or a socket, not a regular file"}),
    [](const testing::TestParamInfo<PathCase>& info) { return info.param.name; });

TEST(AtomicFileTest, SomethingPutAtThePathWhileWritingIsNotReplaced)
{
    TemporaryDirectory folder;
    const std::string path = folder.File("dump.json");
    std::string error;
    const bool replaced = engine::AtomicFile::Replace(
        path,
        [&](std::FILE* temporary) {
            // The path is free when Replace starts and the link appears only while the callback
            // runs, so a check made solely before the write would miss it.
            fs::create_symlink("/dev/null", path);
            return WriteNewPicture(temporary);
        },
        error);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(error, "refused to replace " + path + ": it is a symbolic link");
    EXPECT_TRUE(fs::is_symlink(path));
    // A single name means that the link stayed and the finished temporary file was removed.
    EXPECT_THAT(Names(folder.Path()), testing::ElementsAre("dump.json"));
}

TEST(AtomicFileTest, AFolderThatDoesNotExistIsAnError)
{
    TemporaryDirectory folder;
    std::string error;
    EXPECT_FALSE(
        engine::AtomicFile::Replace(folder.File("no/such/shot.png"), WriteNewPicture, error));
    // The temporary file belongs in the target's own folder, so a missing folder already fails at
    // its creation.
    EXPECT_THAT(error, testing::HasSubstr("cannot create a temporary file beside"));
}

} // namespace
