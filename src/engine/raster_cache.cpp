/*
 * Keeps rasterised pictures, and bytes that belong to them, as checksummed files in one folder, to
 * be found again by a later run. Lookups read on the calling thread; whatever changes the folder
 * is queued as a Job and carried out in order by one worker thread. The mutex guards the queue,
 * its byte count and the trouble state, while the list of entries, their total and the scanned
 * flag are used by the worker's methods alone. A file that fails a check is a miss. A failed write
 * ends all writing for the run, and the next call from outside logs it.
 */
#include "engine/raster_cache.h"

#include "engine/atomic_file.h"
#include "engine/log.h"

#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <nettle/umac.h>
#include <span>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Raises it whenever what a file holds changes meaning: every older file becomes a miss.
constexpr int kFormatVersion = 1;
constexpr char kMagic[8] = {'F', 'S', 'R', 'A', 'S', 'T', 'E', 'R'};
constexpr std::string_view kExtension = ".raster";
// A leftover of a write cut short (AtomicFile's temporary) is removed once this old.
constexpr auto kLeftoverAge = std::chrono::hours(1);

using Bytes = std::span<const unsigned char>;

// UMAC under a fixed key, used as a checksum: it runs at memory speed (16 GB/s here, SHA-1 about
// 2 GB/s), and what it guards against is damage, not forgery.
const umac64_ctx& KeyedContext()
{
    // The key is set up once and the finished context copied for each checksum. Callers and the
    // worker both come here, and the language makes simultaneous first calls wait for a single
    // initialisation.
    static const umac64_ctx context = [] {
        umac64_ctx keyed;
        umac64_set_key(&keyed, reinterpret_cast<const uint8_t*>("fraction-sprint!"));
        return keyed;
    }();
    return context;
}

// A checksum of bytes given part after part.
class Checksummer {
public:
    Checksummer() : context(KeyedContext())
    {
        // UMAC mixes the nonce into its result, so it has to be the same every time for equal
        // bytes to give equal values in a later run.
        umac64_set_nonce(&context, 8, reinterpret_cast<const uint8_t*>("pictures"));
    }
    void Add(Bytes part) { umac64_update(&context, part.size(), part.data()); }
    // Call this once, at the end: the digest resets the context and moves its nonce on, so the
    // same bytes added again would give another value.
    std::uint64_t Value()
    {
        std::uint64_t value = 0;
        umac64_digest(&context, sizeof value, reinterpret_cast<uint8_t*>(&value));
        return value;
    }

private:
    umac64_ctx context;
};

// Parts added one after another give the same value as their bytes joined together. This lets
// Write add a picture row by row while ReadBody checks it as one block.
std::uint64_t Checksum(std::initializer_list<Bytes> parts)
{
    Checksummer checksummer;
    for (Bytes part : parts) {
        checksummer.Add(part);
    }
    return checksummer.Value();
}

Bytes BytesOf(std::string_view text)
{
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// Fills in the digits from the last one backwards, four bits at a time, and keeps leading zeros:
// 255 becomes fourteen zeros followed by ff. IsEntryName counts on the fixed length of 16.
std::string Hex(std::uint64_t value)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4) {
        text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    }
    return text;
}

// Everything the pixels depend on, written out.
std::string Identity(const RasterCache::Key& key)
{
    // This is the version of the library loaded at run time, not of the headers compiled against.
    // Another version may draw the same document differently, so its pictures must count as
    // different ones. The document itself enters through its checksum, so an edited picture gets a
    // new identity.
    const SDL_version* image = IMG_Linked_Version();
    return std::string(key.name) + '\n' + std::to_string(key.width) + 'x' +
           std::to_string(key.height) + '\n' + Hex(Checksum({BytesOf(key.document)})) +
           "\nSDL_image " + std::to_string(image->major) + '.' + std::to_string(image->minor) +
           '.' + std::to_string(image->patch) + "\nformat " + std::to_string(kFormatVersion);
}

// Bytes kept beside a picture's pixels: their kind tells them apart from the pixels and each other.
std::string BytesIdentity(const RasterCache::Key& key, std::string_view kind)
{
    return Identity(key) + "\nbytes " + std::string(kind);
}

std::filesystem::path FileOf(const std::filesystem::path& folder, const std::string& identity)
{
    // Should two identities ever share a checksum, they share a file name as well; the full
    // identity inside the file then tells them apart, and the lookup is a miss.
    return folder / (Hex(Checksum({BytesOf(identity)})) + std::string(kExtension));
}

// Scan counts only files with such names, and only counted files are removed for space, so
// anything else in the folder is left alone. The length is tested first, which keeps the first 16
// characters within the name.
bool IsEntryName(std::string_view name)
{
    return name.size() == 16 + kExtension.size() && name.ends_with(kExtension) &&
           std::all_of(name.begin(), name.begin() + 16,
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// AtomicFile's temporary for an entry: "." + the entry's name + "." + six characters.
bool IsLeftoverName(std::string_view name)
{
    // An entry's name has 16 + 7 = 23 characters, so a leftover's has 1 + 23 + 7 = 31; the last 7
    // are the second dot and the six characters after it.
    constexpr std::size_t kEntry = 16 + kExtension.size();
    return name.size() == 1 + kEntry + 7 && name[0] == '.' && name[1 + kEntry] == '.' &&
           IsEntryName(name.substr(1, kEntry));
}

void Append(std::vector<unsigned char>& to, Bytes bytes)
{
    to.insert(to.end(), bytes.begin(), bytes.end());
}

void AppendNumber(std::vector<unsigned char>& to, std::uint32_t value)
{
    // Stored in the machine's own byte order, which is how NumberAt reads it back.
    Append(to, {reinterpret_cast<const unsigned char*>(&value), sizeof value});
}

std::uint32_t NumberAt(const std::vector<unsigned char>& from, std::size_t offset)
{
    std::uint32_t value = 0;
    // Copied byte by byte because the identity may have any length, so the number need not be
    // aligned.
    std::memcpy(&value, from.data() + offset, sizeof value);
    return value;
}

// The file's opening: the magic, the identity (its length first) and the pixel size.
std::vector<unsigned char> Header(const std::string& identity, int width, int height)
{
    // The width and height have to stay last: Opening finds them by counting back from the end,
    // and ReadOpening leaves out exactly those 8 bytes when it compares. In the file the body
    // follows, then the checksum.
    std::vector<unsigned char> header;
    Append(header, BytesOf(std::string_view(kMagic, sizeof kMagic)));
    AppendNumber(header, static_cast<std::uint32_t>(identity.size()));
    Append(header, BytesOf(identity));
    AppendNumber(header, static_cast<std::uint32_t>(width));
    AppendNumber(header, static_cast<std::uint32_t>(height));
    return header;
}

// Owns an open file and closes it at the end of the scope; a negative descriptor from a failed
// open is left alone. It cannot be copied, since two owners would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor(descriptor) {}
    ~Descriptor()
    {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return descriptor; }
    bool ReadAll(void* to, std::size_t size) const
    {
        auto* at = static_cast<unsigned char*>(to);
        // One read may return less than was asked for, so this goes on until everything has
        // arrived. An interrupted read is tried again; the end of the file or another error makes
        // the whole call fail.
        while (size > 0) {
            const ssize_t got = read(descriptor, at, size);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                return false;
            }
            at += got;
            size -= static_cast<std::size_t>(got);
        }
        return true;
    }

private:
    int descriptor;
};

// An entry's opening as read from its open file: its header, and the length of what follows
// it up to the checksum; a problem instead when it cannot be an entry of this identity.
struct Opening {
    std::vector<unsigned char> header;
    std::size_t body = 0;
    std::string problem;

    // Ask for the size only when there is no problem: with one, the header is empty and the
    // subtraction would wrap around.
    std::uint32_t Width() const { return NumberAt(header, header.size() - 8); }
    std::uint32_t Height() const { return NumberAt(header, header.size() - 4); }
};

Opening ReadOpening(const Descriptor& opened, const std::string& identity)
{
    struct stat status {};
    // Asks about the file already open, not about its path, so the answer holds for the bytes read
    // next even if the path is replaced meanwhile.
    if (fstat(opened.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return {{}, 0, "it is not a regular file"};
    }
    const auto length = static_cast<std::uintmax_t>(status.st_size);
    // The picture's size is not known yet, and zeros do for it because the header is equally long
    // with any size. A copy is kept for comparison, as reading overwrites the header in the
    // opening.
    Opening opening{Header(identity, 0, 0), 0, {}};
    const std::vector<unsigned char> expected = opening.header;
    if (length < expected.size() + sizeof(std::uint64_t) ||
        !opened.ReadAll(opening.header.data(), opening.header.size())) {
        return {{}, 0, "it is truncated"};
    }
    if (!std::equal(expected.begin(), expected.end() - 8, opening.header.begin())) {
        return {{}, 0, "it holds another picture or an older format"};
    }
    // The length check above keeps this from going below zero. A file of 1000 bytes with a header
    // of 120 has a body of 1000 - 120 - 8 = 872.
    opening.body = static_cast<std::size_t>(length - expected.size() - sizeof(std::uint64_t));
    return opening;
}

// Reads the body into `to` and checks it and the header against the checksum after them; the
// problem, or none.
std::string ReadBody(const Descriptor& opened, const Opening& opening, void* to)
{
    // Reading goes on where the descriptor stands, so ReadOpening must have taken the header
    // first, and the target needs room for the whole body.
    std::uint64_t stored = 0;
    if (!opened.ReadAll(to, opening.body) || !opened.ReadAll(&stored, sizeof stored)) {
        return "it is truncated";
    }
    // The header is included because its width and height have not been compared with anything so
    // far.
    if (Checksum({opening.header, {static_cast<const unsigned char*>(to), opening.body}}) !=
        stored) {
        return "its checksum does not match";
    }
    return {};
}

// An entry's content as read from its open file; none, with the reason when it is not just that
// memory ran out, when it fails a check.
template <class Content> struct Kept {
    Content content{};
    std::string problem;
};

Kept<SurfaceHandle> ReadPixels(const Descriptor& opened, const std::string& identity)
{
    const Opening opening = ReadOpening(opened, identity);
    if (!opening.problem.empty()) {
        return {nullptr, opening.problem};
    }
    const std::uint32_t width = opening.Width(), height = opening.Height();
    // Tested before the surface is made, because the numbers have not been through the checksum at
    // this point.
    if (width < 1 || height < 1 || width > RasterCache::kMaxSide ||
        height > RasterCache::kMaxSide) {
        return {nullptr, "its size is impossible"};
    }
    // Widened to size_t before multiplying, so the product is not worked out in 32 bits. A picture
    // of 100 by 50 needs 20000 bytes.
    if (opening.body != std::size_t{width} * height * 4) {
        return {nullptr, "its length does not match its size"};
    }
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(width), static_cast<int>(height), 32, SDL_PIXELFORMAT_ARGB8888));
    // The body is read in one piece, which needs rows with no padding between them. Failing here
    // gives neither a surface nor a problem, so the lookup is a miss that logs nothing.
    if (!surface || static_cast<std::size_t>(surface->pitch) != std::size_t{width} * 4) {
        return {};
    }
    std::string problem = ReadBody(opened, opening, surface->pixels);
    return problem.empty() ? Kept<SurfaceHandle>{std::move(surface), {}}
                           : Kept<SurfaceHandle>{nullptr, std::move(problem)};
}

Kept<std::vector<unsigned char>> ReadBytes(const Descriptor& opened, const std::string& identity,
                                           std::uintmax_t budget)
{
    const Opening opening = ReadOpening(opened, identity);
    if (!opening.problem.empty()) {
        return {{}, opening.problem};
    }
    // StoreBytes writes 0 by 0 as the size, so any other size is not an entry of this kind. An
    // empty body is refused because an empty result means nothing was found, and the budget bounds
    // the buffer before it is allocated.
    if (opening.Width() != 0 || opening.Height() != 0 || opening.body < 1 ||
        opening.body > budget) {
        return {{}, "its size is impossible"};
    }
    std::vector<unsigned char> bytes(opening.body);
    std::string problem = ReadBody(opened, opening, bytes.data());
    return problem.empty() ? Kept<std::vector<unsigned char>>{std::move(bytes), {}}
                           : Kept<std::vector<unsigned char>>{{}, std::move(problem)};
}

// Gives `put` the rows of the pixels as ARGB8888. SDL_image's own order is turned a row at a
// time, never as a second raster.
template <class Put> bool PutRows(const SDL_Surface& pixels, Put put)
{
    const std::size_t rowBytes = static_cast<std::size_t>(pixels.w) * 4;
    // Takes lets only two formats through, so pixels that are not ABGR8888 are in the wanted order
    // already.
    const bool turn = pixels.format->format == SDL_PIXELFORMAT_ABGR8888;
    std::vector<Uint32> turned(turn ? static_cast<std::size_t>(pixels.w) : 0);
    for (int y = 0; y < pixels.h; ++y) {
        const auto* row = static_cast<const unsigned char*>(pixels.pixels) +
                          static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.pitch);
        if (turn) {
            const auto* from = reinterpret_cast<const Uint32*>(row);
            std::transform(from, from + pixels.w, turned.begin(), [](Uint32 abgr) {
                // Alpha and green stay in place while red and blue change places: 0x11223344
                // becomes 0x11443322.
                return (abgr & 0xFF00FF00u) | ((abgr >> 16) & 0xFFu) | ((abgr & 0xFFu) << 16);
            });
            row = reinterpret_cast<const unsigned char*>(turned.data());
        }
        if (!put(Bytes{row, rowBytes})) {
            return false;
        }
    }
    return true;
}

bool Holds(const SurfaceHandle& pixels)
{
    return pixels != nullptr;
}

bool Holds(const std::vector<unsigned char>& bytes)
{
    return !bytes.empty();
}

void Ignored(const std::filesystem::path& file, const std::string& reason)
{
    Log::Info("Picture cache: ignored " + file.string() + ": " + reason);
}

} // namespace

RasterCache::RasterCache(std::filesystem::path folder, std::uintmax_t budgetBytes)
    : folder(std::move(folder)), budget(budgetBytes)
{
}

RasterCache::~RasterCache()
{
    {
        // Set under the lock, so the change cannot slip in between the worker's test of its
        // condition and its going to sleep, where the wake-up would be lost.
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    // The worker carries out what is still queued before it ends, so this can last as long as
    // those writes. Without any job there was never a thread to join.
    if (worker.joinable()) {
        worker.join();
    }
}

std::filesystem::path RasterCache::FileOf(const Key& key) const
{
    // Qualified because the member of the same name hides the free function here.
    return engine::FileOf(folder, Identity(key));
}

template <class Content, class Read>
Content RasterCache::Found(const std::string& identity, Read read)
{
    ReportTrouble();
    const std::filesystem::path file = engine::FileOf(folder, identity);
    // Never through a link, and never waiting on a FIFO put in a file's place.
    const Descriptor opened(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (opened.Get() < 0) {
        // Not kept yet, or not even the folder is there.
        if (errno != ENOENT && errno != ENOTDIR) {
            Ignored(file, std::strerror(errno));
        }
        return {};
    }
    Kept<Content> kept = read(opened);
    if (!kept.problem.empty()) {
        Ignored(file, kept.problem);
        return {};
    }
    // A job without pixels or bytes asks the worker to mark the file as just used. It is left out
    // when the content is empty without a problem, which is the case of memory running out.
    if (Holds(kept.content)) {
        Queue(Job{file, {}, nullptr, {}});
    }
    return std::move(kept.content);
}

SurfaceHandle RasterCache::Find(const Key& key)
{
    const std::string identity = Identity(key);
    return Found<SurfaceHandle>(
        identity, [&identity](const Descriptor& opened) { return ReadPixels(opened, identity); });
}

std::vector<unsigned char> RasterCache::FindBytes(const Key& key, std::string_view kind)
{
    const std::string identity = BytesIdentity(key, kind);
    return Found<std::vector<unsigned char>>(identity, [this, &identity](const Descriptor& opened) {
        return ReadBytes(opened, identity, budget);
    });
}

std::size_t RasterCache::Job::Bytes() const
{
    // Zero is what tells a job that only marks a file from one that writes, which is why Takes
    // refuses empty content.
    return pixels ? static_cast<std::size_t>(pixels->w) * static_cast<std::size_t>(pixels->h) * 4
                  : body.size();
}

bool RasterCache::Takes(std::size_t bytes)
{
    ReportTrouble();
    const std::lock_guard lock(mutex);
    // The content has to fit in the queue beside what is waiting there, and in the folder's budget
    // by itself. With 60 bytes queued and room for 100 in the queue, 40 more are accepted and 41
    // are not.
    return bytes > 0 && !troubled && queuedBytes + bytes <= kQueueBudget && bytes <= budget;
}

bool RasterCache::Takes(const SDL_Surface& pixels)
{
    const Uint32 format = pixels.format->format;
    // PutRows can write only these two formats, and ReadPixels turns down larger or empty sizes,
    // so such a picture would be stored for nothing.
    return (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888) &&
           pixels.w >= 1 && pixels.h >= 1 && pixels.w <= kMaxSide && pixels.h <= kMaxSide &&
           Takes(static_cast<std::size_t>(pixels.w) * static_cast<std::size_t>(pixels.h) * 4);
}

void RasterCache::Store(const Key& key, SurfaceHandle pixels)
{
    // The surface is handed over, so nothing is copied; a refused one is released when this
    // returns.
    if (pixels && Takes(*pixels)) {
        QueuePixels(key, std::move(pixels));
    }
}

void RasterCache::Store(const Key& key, SDL_Surface& pixels)
{
    if (Takes(pixels)) {
        // The caller keeps its surface and may change it before the worker gets to it, so the job
        // needs its own copy. It is made only once the picture is accepted; a failed copy is null,
        // and QueuePixels drops it.
        QueuePixels(key, SurfaceHandle(SDL_DuplicateSurface(&pixels)));
    }
}

void RasterCache::QueuePixels(const Key& key, SurfaceHandle pixels)
{
    if (!pixels) {
        return;
    }
    const std::string identity = Identity(key);
    // Values in braces are evaluated from left to right, so the header reads the width and height
    // before the pixels are moved into the job. Swapping the two fields would read a surface
    // already given away.
    Queue(Job{engine::FileOf(folder, identity),
              Header(identity, pixels->w, pixels->h),
              std::move(pixels),
              {}});
}

void RasterCache::StoreBytes(const Key& key, std::string_view kind,
                             std::vector<unsigned char> bytes)
{
    if (!Takes(bytes.size())) {
        return;
    }
    const std::string identity = BytesIdentity(key, kind);
    Queue(Job{engine::FileOf(folder, identity), Header(identity, 0, 0), nullptr, std::move(bytes)});
}

void RasterCache::Flush()
{
    {
        std::unique_lock lock(mutex);
        // Both conditions are needed: the queue is already empty while the worker is still busy
        // with the last job.
        idle.wait(lock, [this] { return jobs.empty() && !busy; });
    }
    ReportTrouble();
}

void RasterCache::Queue(Job job)
{
    const std::lock_guard lock(mutex);
    if (stopping) {
        return;
    }
    queuedBytes += job.Bytes();
    jobs.push_back(std::move(job));
    // The thread starts with the first job, so a cache nobody uses has none. It waits for the
    // mutex held here before it looks at the queue.
    if (!worker.joinable()) {
        worker = std::thread(&RasterCache::Work, this);
    }
    wake.notify_one();
}

void RasterCache::Work()
{
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        // With no jobs left, the wait can only have ended because of stopping; jobs still queued
        // at that point are carried out first.
        if (jobs.empty()) {
            return;
        }
        Job job = std::move(jobs.front());
        jobs.pop_front();
        busy = true;
        // Once there is trouble, jobs are still taken off the queue but dropped, so the queue
        // empties and Flush returns.
        const bool carry = !troubled;
        // The disk work runs without the lock, so callers can queue and ask meanwhile.
        lock.unlock();
        if (carry) {
            Carry(job);
        }
        lock.lock();
        // The bytes count until the job is done, since it holds its memory until then. The amount
        // must equal the one added in Queue, so Carry must not move the pixels or the body out of
        // the job.
        queuedBytes -= job.Bytes();
        busy = false;
        idle.notify_all();
    }
}

void RasterCache::Carry(Job& job)
{
    // The folder is first looked at here, on the worker, so that making the cache costs the caller
    // no disk access.
    if (!scanned && !Scan()) {
        return;
    }
    if (job.Bytes() == 0) {
        Touch(job.file);
    }
    else {
        Write(job);
    }
}

bool RasterCache::Scan()
{
    // Set before anything can fail, so the scan is tried only once; after a failure the trouble
    // flag stops the jobs that follow.
    scanned = true;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) {
        const std::lock_guard lock(mutex);
        troubled = true;
        trouble = "cannot create " + folder.string() +
                  (error ? ": " + error.message() : ": it is not a folder");
        return false;
    }
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = item.path().filename().string();
        std::error_code ignored;
        if (!item.is_regular_file(ignored)) {
            continue;
        }
        const auto used = item.last_write_time(ignored);
        if (IsEntryName(name)) {
            const std::uintmax_t size = item.file_size(ignored);
            // The time of the last write stands for the last use, because Touch renews it. This is
            // how the order of use survives from one run to the next.
            entries[item.path()] = Entry{size, used};
            total += size;
        }
        else if (IsLeftoverName(name) && now - used > kLeftoverAge) {
            // Younger temporaries stay, as another run may still be writing them.
            std::filesystem::remove(item.path(), ignored);
        }
    }
    return true;
}

void RasterCache::Write(const Job& job)
{
    std::string error;
    const bool written = AtomicFile::Replace(
        job.file.string(),
        [&job](std::FILE* file) {
            Checksummer checksummer;
            const auto put = [&](Bytes bytes) {
                // Each part goes to the checksum and to the file in the same step, so the pixels
                // are gone through once and need no second buffer.
                checksummer.Add(bytes);
                return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
            };
            if (!put(job.header) || !(job.pixels ? PutRows(*job.pixels, put) : put(job.body))) {
                return false;
            }
            const std::uint64_t checksum = checksummer.Value();
            return std::fwrite(&checksum, sizeof checksum, 1, file) == 1;
        },
        error);
    if (!written) {
        const std::lock_guard lock(mutex);
        // From here on Takes refuses new content and Work drops what is queued, so a full disk is
        // not tried again for each picture.
        troubled = true;
        trouble = error;
        return;
    }
    const std::uintmax_t size = job.header.size() + job.Bytes() + sizeof(std::uint64_t);
    Entry& entry = entries[job.file];
    // Replacing a file swaps its old size for the new one: with a total of 500, an old size of 100
    // and a new one of 120, the total becomes 520.
    total = total - entry.size + size;
    entry = Entry{size, std::filesystem::file_time_type::clock::now()};
    KeepWithinBudget(job.file);
}

void RasterCache::Touch(const std::filesystem::path& file)
{
    // Another run may have removed it meanwhile: then there is nothing to mark.
    if (utimensat(AT_FDCWD, file.c_str(), nullptr, AT_SYMLINK_NOFOLLOW) != 0) {
        return;
    }
    // The time kept in memory has to follow the file's, as KeepWithinBudget sorts by it. A file
    // another run added after the scan is not in the list, and is not counted.
    if (const auto found = entries.find(file); found != entries.end()) {
        found->second.used = std::filesystem::file_time_type::clock::now();
    }
}

void RasterCache::KeepWithinBudget(const std::filesystem::path& spared)
{
    if (total <= budget) {
        return;
    }
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> byUse;
    for (const auto& [file, entry] : entries) {
        if (file != spared) {
            byUse.emplace_back(entry.used, file);
        }
    }
    // Pairs compare by time first, so the files unused for longest come first.
    std::sort(byUse.begin(), byUse.end());
    // Down to three quarters, so that the next few writes do not each remove one.
    for (const auto& [used, file] : byUse) {
        // With a budget of 100 and a total of 110, files go until the total is 75 or less.
        // Dividing before multiplying keeps a very large budget from overflowing.
        if (total <= budget / 4 * 3) {
            break;
        }
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        // The size has to be subtracted before the erase, which forgets it. A file that another
        // run has already removed is taken off the total in the same way.
        total -= entries[file].size;
        entries.erase(file);
    }
}

void RasterCache::ReportTrouble()
{
    std::string message;
    {
        const std::lock_guard lock(mutex);
        // Taking the message out leaves it empty, so it is logged once, and the logging happens
        // after the lock is released. The troubled flag stays set.
        message.swap(trouble);
    }
    if (!message.empty()) {
        Log::Warning("Picture cache: " + message + "; no more pictures are kept in this run");
    }
}

} // namespace engine
