/*
 * Checks which data and cache folders engine::DataDirectory chooses for given environment
 * variables, and how Ensure creates a folder or reports that it cannot. Default and Cache share
 * one type of case and the helper Found, which sets the variables, calls the function and returns
 * the path as text. Where log messages matter, a LogCapture is set up before the call so that they
 * can be counted and compared.
 */
#include "scoped_environment.h"
#include "temporary_directory.h"

#include "engine/data_directory.h"
#include "engine/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <string>

namespace {

// XDG_DATA_HOME for the data folder, XDG_CACHE_HOME for the cache.
struct DefaultCase {
    const char* name;
    // No value means that the variable is not set at all, which is a different case from one set
    // to some text.
    std::optional<std::string> xdgHome;
    std::optional<std::string> home;
    std::string expected;
};

// The quotes tell a variable that holds text from one that is unset.
std::string Shown(const std::optional<std::string>& variable)
{
    return variable ? "\"" + *variable + "\"" : "unset";
}

void PrintTo(const DefaultCase& c, std::ostream* out)
{
    *out << "XDG_..._HOME " << Shown(c.xdgHome) << ", HOME " << Shown(c.home);
}

std::string CaseName(const testing::TestParamInfo<DefaultCase>& info)
{
    return info.param.name;
}

// The folder `find` gives with `variable` and HOME set as the case says.
std::string Found(std::filesystem::path (*find)(), const char* variable, const DefaultCase& c)
{
    ScopedEnvironment environment;
    environment.Set(variable, c.xdgHome);
    environment.Set("HOME", c.home);
    // The result is built before the locals are destroyed, so find() still runs with the variables
    // set above.
    return find().string();
}

class DataDirectoryDefaultTest : public testing::TestWithParam<DefaultCase> {};

TEST_P(DataDirectoryDefaultTest, FollowsTheXdgRules)
{
    // Not read in this test: the case with neither variable logs a warning, and its exact text is
    // checked in a test of its own.
    engine::LogCapture capture;
    EXPECT_EQ(Found(&engine::DataDirectory::Default, "XDG_DATA_HOME", GetParam()),
              GetParam().expected);
}

// A relative value is passed over as the XDG rules ask, so "relative/data" gives the same folder
// under HOME as no value does.
INSTANTIATE_TEST_SUITE_P(
    Environment, DataDirectoryDefaultTest,
    testing::Values(DefaultCase{"DataHomeSet", "/data", "/home/ana", "/data/fraction-sprint"},
                    DefaultCase{"DataHomeUnset", std::nullopt, "/home/ana",
                                "/home/ana/.local/share/fraction-sprint"},
                    DefaultCase{"DataHomeEmpty", "", "/home/ana",
                                "/home/ana/.local/share/fraction-sprint"},
                    DefaultCase{"DataHomeRelative", "relative/data", "/home/ana",
                                "/home/ana/.local/share/fraction-sprint"},
                    DefaultCase{"NeitherSet", std::nullopt, std::nullopt, "fraction-sprint"}),
    CaseName);

class DataDirectoryCacheTest : public testing::TestWithParam<DefaultCase> {};

TEST_P(DataDirectoryCacheTest, FollowsTheXdgRulesAndIsNoneWithoutAHome)
{
    engine::LogCapture capture;
    EXPECT_EQ(Found(&engine::DataDirectory::Cache, "XDG_CACHE_HOME", GetParam()),
              GetParam().expected);
    // Having no place for a cache is not worth a warning, unlike the same case for the data
    // folder.
    EXPECT_TRUE(capture.Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Environment, DataDirectoryCacheTest,
    testing::Values(DefaultCase{"CacheHomeSet", "/cache", "/home/ana", "/cache/fraction-sprint"},
                    DefaultCase{"CacheHomeUnset", std::nullopt, "/home/ana",
                                "/home/ana/.cache/fraction-sprint"},
                    DefaultCase{"CacheHomeRelative", "relative/cache", "/home/ana",
                                "/home/ana/.cache/fraction-sprint"},
                    DefaultCase{"NeitherSet", std::nullopt, std::nullopt, ""}),
    CaseName);

TEST(DataDirectoryTest, WithNoHomeAtAllItWarnsAndUsesTheWorkingDirectory)
{
    ScopedEnvironment environment;
    environment.Set("XDG_DATA_HOME", std::nullopt);
    environment.Set("HOME", std::nullopt);
    engine::LogCapture capture;
    EXPECT_EQ(engine::DataDirectory::Default(), std::filesystem::path("fraction-sprint"));
    // Exactly one entry, so the fallback neither stays silent nor warns twice in one call.
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(capture.Entries()[0].message,
              "Data directory: neither XDG_DATA_HOME nor HOME is set; using ./fraction-sprint");
}

TEST(DataDirectoryTest, EnsureCreatesMissingParentsAndAcceptsAnExistingDirectory)
{
    TemporaryDirectory temporary;
    // Two levels are missing here, so creating just the last one would fail.
    std::filesystem::path nested = temporary.Path() / "share" / "fraction-sprint";
    EXPECT_TRUE(engine::DataDirectory::Ensure(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    // A result taken straight from std::filesystem::create_directories would be false this time,
    // as nothing is left to create.
    EXPECT_TRUE(engine::DataDirectory::Ensure(nested));
}

TEST(DataDirectoryTest, EnsureReportsAPathBlockedByAFile)
{
    TemporaryDirectory temporary;
    std::filesystem::path file = temporary.Path() / "occupied";
    std::ofstream(file) << "not a folder";
    engine::LogCapture capture;

    EXPECT_FALSE(engine::DataDirectory::Ensure(file));
    // The file blocks the path here as a parent, and in the call before as the folder itself; both
    // must fail, with one error logged for each in the order of the calls.
    EXPECT_FALSE(engine::DataDirectory::Ensure(file / "below"));

    ASSERT_EQ(capture.Entries().size(), 2u);
    EXPECT_EQ(capture.Entries()[0].level, engine::LogLevel::Error);
    // Only the start is compared, which leaves the reason that follows the path open.
    EXPECT_THAT(capture.Entries()[0].message,
                testing::StartsWith("Data directory: cannot create " + file.string() + ": "));
    EXPECT_THAT(capture.Entries()[1].message,
                testing::StartsWith("Data directory: cannot create " + (file / "below").string()));
}

} // namespace
