// Pictures rasterised in an earlier run, kept as raw pixels in the user's cache folder, so that a
// first frame reads them instead of rasterising the SVG art again. An entry is found by what its
// pixels depend on (the picture's name, its SVG document, the size asked for, the rasteriser's
// version and this format's); its file holds that identity again, the pixels and a checksum of
// both. Anything that does not match exactly (another format or version, a changed picture, a
// truncated or damaged file, sizes no picture has) is only a miss: the picture is rasterised and
// its file written anew. Files are written whole (AtomicFile) on a thread of the cache's own, so
// no frame waits for the disk, and the folder is kept under a byte budget by removing the entries
// used least recently. Several runs may share the folder.
#pragma once

#include "engine/sdl_handles.h"

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

class RasterCache {
public:
    // What a picture's pixels depend on: its name (an asset path, or the kind of a shape), its SVG
    // document and the size it was asked for.
    struct Key {
        std::string_view name;
        std::string_view document;
        int width = 0;
        int height = 0;
    };

    static constexpr std::uintmax_t kDefaultBudget = std::uintmax_t{64} << 20;
    // No picture is rasterised larger on a side; a file that says otherwise is damaged.
    static constexpr int kMaxSide = 8192;
    // Pixels waiting to be written: beyond this a picture is not kept this run (a later one
    // keeps it). The queue is memory the game holds on top of its textures while a first launch
    // draws its first screens, so it stays small.
    static constexpr std::size_t kQueueBudget = std::size_t{8} << 20;

    explicit RasterCache(std::filesystem::path folder, std::uintmax_t budgetBytes = kDefaultBudget);
    // Finishes the writes queued.
    ~RasterCache();
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    // The pixels kept for the key, as ARGB8888; none when none are kept or they fail a check.
    SurfaceHandle Find(const Key& key);
    // Hands the pixels (ARGB8888, or SDL_image's own ABGR8888) to the cache's thread, which
    // writes them and lets them go: a raster the caller is done with is kept without a copy.
    void Store(const Key& key, SurfaceHandle pixels);
    // Copies the pixels (ARGB8888 or ABGR8888) now, to be written on the cache's thread.
    void Store(const Key& key, SDL_Surface& pixels);
    // Bytes kept beside the key's pixels under a kind of their own (a sliced picture's pieces,
    // say), checked as the pixels are; none when none are kept or they fail a check.
    std::vector<unsigned char> FindBytes(const Key& key, std::string_view kind);
    // Hands the bytes to the cache's thread to be written.
    void StoreBytes(const Key& key, std::string_view kind, std::vector<unsigned char> bytes);
    // Returns once every write queued so far is done.
    void Flush();
    // The file the entry of a key is kept in.
    std::filesystem::path FileOf(const Key& key) const;

private:
    // A file to write whole (its header, then the rows of its pixels as ARGB8888 or its body),
    // or with neither one to mark as just used.
    struct Job {
        std::filesystem::path file;
        std::vector<unsigned char> header;
        SurfaceHandle pixels;
        std::vector<unsigned char> body;
        std::size_t Bytes() const;
    };
    struct Entry {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type used;
    };

    // What the entry of the identity holds as read by `read`; none on a miss.
    template <class Content, class Read> Content Found(const std::string& identity, Read read);
    // Whether this many bytes, or these pixels, would be written now; the caller then queues
    // them.
    bool Takes(std::size_t bytes);
    bool Takes(const SDL_Surface& pixels);
    // Queues pixels already taken (none when a copy of them could not be made).
    void QueuePixels(const Key& key, SurfaceHandle pixels);
    void Queue(Job job);
    void Work();
    void Carry(Job& job);
    // Makes the folder and learns what it holds, the first time the thread works in it; false
    // when there is no folder to keep pictures in.
    bool Scan();
    void Write(const Job& job);
    void Touch(const std::filesystem::path& file);
    void KeepWithinBudget(const std::filesystem::path& spared);
    void ReportTrouble();

    std::filesystem::path folder;
    std::uintmax_t budget;

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> jobs;
    std::size_t queuedBytes = 0;
    bool busy = false;
    bool stopping = false;
    // Set by the thread when a write failed, logged by the next caller; no write is tried after.
    std::string trouble;
    bool troubled = false;
    std::thread worker;

    // The thread's own.
    bool scanned = false;
    std::map<std::filesystem::path, Entry> entries;
    std::uintmax_t total = 0;
};

} // namespace engine
