/*
 * Stores pictures and byte blocks in a RasterCache on a temporary folder and checks that they come
 * back unchanged, for their own key, and that damaged files are misses. A new cache on the same
 * folder plays the part of a later run, since it can know nothing but what is on disk. Stores are
 * queued, so tests call Flush before they look at files, except the last one, which relies on the
 * destructor. Other tests cover the size budget, leftovers of broken writes and a folder that
 * cannot be made.
 */
#include "temporary_directory.h"

#include "engine/log.h"
#include "engine/raster_cache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Serves as part of the key and is never drawn here; the pixels come from Pixels.
const std::string kDocument = "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='2'/>";
const RasterCache::Key kKey{"Art/badge.svg", kDocument, 40, 20};

// A surface whose pixels all differ, so a byte out of place shows.
SurfaceHandle Pixels(int width, int height, Uint32 seed = 0)
{
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < height; ++y) {
        // Rows are found through pitch, because SDL may pad them beyond width x 4 bytes.
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            // Multiplying by an odd number modulo 2^32 is one-to-one, so different positions give
            // different values; the unsigned product wraps without harm.
            row[x] = (seed + static_cast<Uint32>(y * width + x)) * 2654435761u;
        }
    }
    return surface;
}

bool SamePixels(const SDL_Surface* a, const SDL_Surface* b)
{
    // A null surface, as from a miss in the cache, compares as different, so the caller's check
    // fails without a crash. The format counts too: the same colours in another byte order are not
    // the same pixels.
    if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format) {
        return false;
    }
    for (int y = 0; y < a->h; ++y) {
        // Compares width x 4 bytes of a row and leaves out the padding, whose content means
        // nothing. The 4 holds for the 32-bit formats used here.
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + y * b->pitch,
                        static_cast<std::size_t>(a->w) * 4) != 0) {
            return false;
        }
    }
    return true;
}

std::string ReadFile(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an
    // empty string.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void WriteFile(const std::filesystem::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

class RasterCacheTest : public testing::Test {
protected:
    // Stores the key's pixels and waits until they are on disk.
    void StoreAndFlush(RasterCache& into, const RasterCache::Key& key = kKey)
    {
        // Passes the surface by reference, so the fixture keeps its pixels to compare with what
        // comes back.
        into.Store(key, *pixels);
        into.Flush();
    }

    TemporaryDirectory temporary;
    // The fixture does not create these two levels, so the first store has to.
    std::filesystem::path folder = temporary.Path() / "cache" / "pictures";
    // Declared after temporary and folder, so it is destroyed before them and can finish queued
    // writes while the directory still exists.
    RasterCache cache{folder};
    // 17 rows, although the key says 20: a picture may differ in size from its key, so the entry
    // has to keep the surface's own width and height.
    SurfaceHandle pixels = Pixels(40, 17);
};

TEST_F(RasterCacheTest, StoredPixelsComeBackExactlyInALaterRunAndOnlyForTheirOwnKey)
{
    EXPECT_EQ(cache.Find(kKey), nullptr) << "nothing is kept yet";
    StoreAndFlush(cache);
    ASSERT_TRUE(std::filesystem::is_regular_file(cache.FileOf(kKey)));
    EXPECT_EQ(cache.FileOf(kKey).parent_path(), folder);

    RasterCache later(folder);
    EXPECT_TRUE(SamePixels(later.Find(kKey).get(), pixels.get()));
    const std::string otherDocument = kDocument + " ";
    // Each of these differs from the stored key in one part, the second by no more than a space at
    // the end of the document.
    for (const RasterCache::Key& other : {RasterCache::Key{"Art/other.svg", kDocument, 40, 20},
                                          RasterCache::Key{"Art/badge.svg", otherDocument, 40, 20},
                                          RasterCache::Key{"Art/badge.svg", kDocument, 41, 20},
                                          RasterCache::Key{"Art/badge.svg", kDocument, 40, 21}}) {
        EXPECT_EQ(later.Find(other), nullptr) << other.name << " " << other.width << "x"
                                              << other.height << " " << other.document.size();
    }
}

struct Damage {
    // Also becomes the name of the test, so it may hold only letters, digits and underscores.
    const char* name;
    std::function<void(const std::filesystem::path& file)> apply;
    // The exact end of the expected log message; it shows which check refused the file.
    const char* reason;
};

// GoogleTest finds this by argument type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

void Rewrite(const std::filesystem::path& file, const std::function<void(std::string&)>& change)
{
    std::string content = ReadFile(file);
    change(content);
    WriteFile(file, content);
}

// The header's fields counted from the end of the identity: width, then height.
std::size_t WidthOffset(const std::string& content)
{
    // The length of the identity is in bytes 8 to 11 and the identity starts at 12: one of 50
    // bytes puts the width at 62 and the height at 66. Copying with memcpy avoids an unaligned
    // read.
    std::uint32_t identityLength = 0;
    std::memcpy(&identityLength, content.data() + 8, 4);
    return 12 + identityLength;
}

class RasterCacheDamageTest : public RasterCacheTest, public testing::WithParamInterface<Damage> {};

TEST_P(RasterCacheDamageTest, ADamagedEntryIsAMissThatTheNextStoreRepairs)
{
    StoreAndFlush(cache);
    const std::filesystem::path file = cache.FileOf(kKey);
    GetParam().apply(file);

    // Starts without any memory of the stored picture, so Find has to read the damaged file.
    RasterCache later(folder);
    LogCapture capture;
    EXPECT_EQ(later.Find(kKey), nullptr);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].message,
              "Picture cache: ignored " + file.string() + ": " + GetParam().reason);

    // A file is replaced; what is not a file (a folder, a link) is never written through, so the
    // test takes it away.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file))) {
        std::filesystem::remove_all(file);
    }
    // Stores through the cache that has just refused the entry, so a miss must not keep it from
    // writing that key again.
    StoreAndFlush(later);
    EXPECT_TRUE(SamePixels(later.Find(kKey).get(), pixels.get()));
}

// Some cases break several rules at once, and their reason fixes the order of the checks. A huge
// width also upsets length and checksum but must be reported as an impossible size, and a file cut
// in half must fail on its length before its checksum.
INSTANTIATE_TEST_SUITE_P(
    Files, RasterCacheDamageTest,
    testing::Values(
        Damage{
            "CutShort",
            [](const auto& file) { Rewrite(file, [](std::string& c) { c.resize(c.size() / 2); }); },
            "its length does not match its size"},
        Damage{"CutInTheHeader",
               [](const auto& file) { Rewrite(file, [](std::string& c) { c.resize(20); }); },
               "it is truncated"},
        Damage{"Empty", [](const auto& file) { WriteFile(file, ""); }, "it is truncated"},
        Damage{"OnePixelFlipped",
               [](const auto& file) {
                   // The checksum ends the file, and 100 bytes before the end lies within the 40 x
                   // 17 x 4 = 2720 bytes of pixels.
                   Rewrite(file, [](std::string& c) { c[c.size() - 100] ^= 0x10; });
               },
               "its checksum does not match"},
        Damage{"ChecksumFlipped",
               [](const auto& file) { Rewrite(file, [](std::string& c) { c.back() ^= 1; }); },
               "its checksum does not match"},
        Damage{"BytesAppended",
               [](const auto& file) { Rewrite(file, [](std::string& c) { c += "more"; }); },
               "its length does not match its size"},
        Damage{"AnotherIdentity",
               [](const auto& file) { Rewrite(file, [](std::string& c) { c[12] ^= 0x20; }); },
               "it holds another picture or an older format"},
        Damage{"AnotherMagic",
               [](const auto& file) { Rewrite(file, [](std::string& c) { c[0] = 'X'; }); },
               "it holds another picture or an older format"},
        Damage{"HugeSize",
               [](const auto& file) {
                   Rewrite(file, [](std::string& c) {
                       // At 4 bytes a pixel one row would take 2^32 bytes, which is 0 in 32-bit
                       // arithmetic, so the size has to be refused before a length is worked out
                       // from it.
                       const std::uint32_t huge = 1u << 30;
                       std::memcpy(c.data() + WidthOffset(c), &huge, 4);
                   });
               },
               "its size is impossible"},
        Damage{"NoWidth",
               [](const auto& file) {
                   Rewrite(file,
                           [](std::string& c) { std::memset(c.data() + WidthOffset(c), 0, 4); });
               },
               "its size is impossible"},
        Damage{"SizeSwapped",
               [](const auto& file) {
                   // 17 x 40 needs as many bytes as 40 x 17, so the length still fits and the size
                   // is possible. This case passes only if the checksum covers the width and
                   // height as well as the pixels.
                   Rewrite(file, [](std::string& c) {
                       std::swap_ranges(c.begin() + static_cast<long>(WidthOffset(c)),
                                        c.begin() + static_cast<long>(WidthOffset(c)) + 4,
                                        c.begin() + static_cast<long>(WidthOffset(c)) + 4);
                   });
               },
               "its checksum does not match"},
        Damage{"AFolderInItsPlace",
               [](const auto& file) {
                   // The file has to go first, since a directory cannot be created over it.
                   std::filesystem::remove(file);
                   std::filesystem::create_directory(file);
               },
               "it is not a regular file"},
        Damage{"ALinkInItsPlace",
               [](const auto& file) {
                   // The entry stays whole under its new name, so following the link would find a
                   // good picture. The miss shows that the link itself is refused; the reason is
                   // the system's text for ELOOP.
                   std::filesystem::rename(file, file.string() + ".real");
                   std::filesystem::create_symlink(file.string() + ".real", file);
               },
               "Too many levels of symbolic links"}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// SDL_image's own order (ABGR8888), handed over without a copy, is written as the ARGB8888 every
// kept picture comes back in.
TEST_F(RasterCacheTest, PixelsHandedOverInSdlImagesOrderComeBackAsArgb)
{
    SurfaceHandle abgr(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    ASSERT_TRUE(abgr);
    // Gives the surface away, unlike the stores by reference; the comparison below uses the
    // fixture's own ARGB pixels.
    cache.Store(kKey, std::move(abgr));
    cache.Flush();
    EXPECT_TRUE(SamePixels(RasterCache(folder).Find(kKey).get(), pixels.get()));
}

// Bytes kept beside a picture come back in a later run only for their own key and kind, never as
// its pixels, and a damaged file of them is a miss like a damaged raster.
TEST_F(RasterCacheTest, BytesComeBackOnlyForTheirOwnKeyAndKind)
{
    // A zero in the middle and a value above 127 would show any handling of the bytes as text or
    // as signed numbers.
    const std::vector<unsigned char> bytes{1, 2, 3, 250, 0, 7};
    cache.StoreBytes(kKey, "pieces", bytes);
    cache.Flush();
    RasterCache later(folder);
    EXPECT_EQ(later.FindBytes(kKey, "pieces"), bytes);
    EXPECT_TRUE(later.FindBytes(kKey, "other").empty());
    EXPECT_TRUE(later.FindBytes({"Art/other.svg", kDocument, 40, 20}, "pieces").empty());
    EXPECT_EQ(later.Find(kKey), nullptr) << "bytes are not pixels";

    std::filesystem::path file;
    // FileOf is not given the kind, so the file is looked up in the folder. Keeping the last item
    // is enough, because one entry has been stored.
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        file = item.path();
    }
    for (const auto& [name, change] :
         std::initializer_list<std::pair<const char*, std::function<void(std::string&)>>>{
             {"a byte flipped", [](std::string& c) { c[c.size() - 10] ^= 1; }},
             {"cut short", [](std::string& c) { c.resize(c.size() - 9); }},
             {"a size given", [](std::string& c) { c[WidthOffset(c)] = 1; }}}) {
        SCOPED_TRACE(name);
        // Each change starts from the whole file, which is written back afterwards, so that damage
        // from one round cannot cause the miss in the next.
        const std::string whole = ReadFile(file);
        Rewrite(file, change);
        EXPECT_TRUE(RasterCache(folder).FindBytes(kKey, "pieces").empty());
        WriteFile(file, whole);
    }
}

TEST_F(RasterCacheTest, TheFolderIsKeptUnderItsBudgetByRemovingWhatWasUsedLeastRecently)
{
    // Each entry is a little over 40 x 17 x 4 = 2720 bytes: four fit in the budget, not five.
    RasterCache small(folder, 12000);
    const std::string documents[] = {"a", "b", "c", "d", "e"};
    const auto keyOf = [&](int i) { return RasterCache::Key{"Art/p.svg", documents[i], 40, 20}; };
    for (int i = 0; i < 4; ++i) {
        StoreAndFlush(small, keyOf(i));
    }
    // The first is used again, so the second is now the one used least recently.
    ASSERT_NE(small.Find(keyOf(0)), nullptr);
    // The use of the first entry has to be on record before the fifth store decides what to
    // remove.
    small.Flush();
    StoreAndFlush(small, keyOf(4));

    EXPECT_TRUE(std::filesystem::exists(small.FileOf(keyOf(0))));
    EXPECT_FALSE(std::filesystem::exists(small.FileOf(keyOf(1))));
    EXPECT_TRUE(std::filesystem::exists(small.FileOf(keyOf(4))));
    std::uintmax_t total = 0;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        total += item.file_size();
    }
    // Clearing goes down to three quarters of the budget, here 9000. Four entries take over 10880
    // bytes and three fit, so the third document's entry goes as well as the second's.
    EXPECT_LE(total, 12000u / 4 * 3);
}

TEST_F(RasterCacheTest, AWriteCutShortInAnEarlierRunIsClearedAwayOnceItIsOld)
{
    std::filesystem::create_directories(folder);
    const std::string entry = cache.FileOf(kKey).filename().string();
    // A dot, the entry's file name and a suffix of six characters mark an unfinished write; a name
    // without that form must be left alone.
    const std::filesystem::path old = folder / ("." + entry + ".Ab3dE9");
    const std::filesystem::path fresh = folder / ("." + entry + ".Zz9yY8");
    const std::filesystem::path stranger = folder / "notes.txt";
    for (const auto& file : {old, fresh, stranger}) {
        WriteFile(file, "partial");
        // All three start two hours old, so it is the name, not the age, that saves the stranger.
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() -
                                                   std::chrono::hours(2));
    }
    // Age is now the one thing that matters between this file and the old one.
    std::filesystem::last_write_time(fresh, std::filesystem::file_time_type::clock::now());

    // The clean-up is seen after a store, although the cache object was made before the leftovers.
    StoreAndFlush(cache);
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_TRUE(std::filesystem::exists(fresh)) << "another run may still be writing it";
    EXPECT_TRUE(std::filesystem::exists(stranger)) << "only the cache's own files are removed";
}

TEST_F(RasterCacheTest, AFolderThatCannotBeMadeIsReportedOnceAndThePicturesStillDraw)
{
    std::filesystem::create_directories(folder.parent_path());
    // A plain file with the folder's name makes creating the directory fail.
    WriteFile(folder, "a file where the folder should be");
    LogCapture capture;
    StoreAndFlush(cache);
    // The second store fails for the same cause but must stay silent: one log entry has to cover
    // both stores and the Find after them.
    StoreAndFlush(cache, {"Art/other.svg", kDocument, 40, 20});
    EXPECT_EQ(cache.Find(kKey), nullptr);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, LogLevel::Warning);
    // Start and end are checked apart, so the system's reason between them may vary.
    EXPECT_THAT(capture.Entries()[0].message,
                testing::StartsWith("Picture cache: cannot create " + folder.string()));
    EXPECT_THAT(capture.Entries()[0].message,
                testing::EndsWith("; no more pictures are kept in this run"));
}

TEST_F(RasterCacheTest, WritesQueuedWhenTheCacheGoesAreFinished)
{
    {
        RasterCache leaving(folder);
        // No Flush follows; leaving the block destroys the cache while the write may still be
        // queued, so the destructor has to wait for it.
        leaving.Store(kKey, *pixels);
    }
    EXPECT_TRUE(SamePixels(cache.Find(kKey).get(), pixels.get()));
}

} // namespace
