/*
 * Passes rasterisation jobs between the drawing thread and worker threads. Rasterise queues a job,
 * Work makes its pixels with the mutex released, and TakeFinished gives them to the job's use on
 * the calling thread. The mutex guards both queues and the stopping flag.
 */
#include "engine/raster_workers.h"

#include "engine/tinted_texture.h"

#include <SDL_image.h>

namespace engine {

SurfaceHandle RasterWorkers::Rasterised(std::string_view document, int width, int height)
{
    return TintedTexture::Argb8888(RasterisedAsMade(document, width, height));
}

SurfaceHandle RasterWorkers::RasterisedAsMade(std::string_view document, int width, int height)
{
    SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    if (!source) {
        return nullptr;
    }
    SurfaceHandle surface(IMG_LoadSizedSVG_RW(source, width, height));
    SDL_RWclose(source);
    return surface;
}

RasterWorkers::RasterWorkers(int threads) : threadCount(threads < 1 ? 1 : threads) {}

// The join happens outside the lock, since a thread in the middle of a raster must take the mutex
// once more before it sees stopping and returns.
RasterWorkers::~RasterWorkers()
{
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        waiting.clear();
    }
    wake.notify_all();
    for (std::thread& thread : threads) {
        thread.join();
    }
}

void RasterWorkers::Rasterise(std::string document, int width, int height, Use use)
{
    {
        const std::lock_guard lock(mutex);
        waiting.push_back(Job{std::move(document), width, height, std::move(use), nullptr});
        // One thread is added per job until threadCount is reached, so a single job starts a
        // single thread.
        if (static_cast<int>(threads.size()) < threadCount) {
            threads.emplace_back(&RasterWorkers::Work, this);
        }
    }
    wake.notify_one();
}

bool RasterWorkers::TakeFinished()
{
    std::vector<Job> taken;
    {
        const std::lock_guard lock(mutex);
        taken.swap(finished);
    }
    // The uses run without the mutex, so one of them may call Rasterise without deadlock.
    for (Job& job : taken) {
        job.use(std::move(job.pixels));
    }
    return !taken.empty();
}

void RasterWorkers::Work()
{
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return stopping || !waiting.empty(); });
        if (stopping) {
            return;
        }
        Job job = std::move(waiting.front());
        waiting.pop_front();
        lock.unlock();
        job.pixels = RasterisedAsMade(job.document, job.width, job.height);
        lock.lock();
        finished.push_back(std::move(job));
    }
}

} // namespace engine
