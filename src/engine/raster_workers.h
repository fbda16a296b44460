// Threads that rasterise SVG documents while frames go on being drawn: a window resized to a new
// scale keeps drawing its old pictures, scaled, until these bring the new ones. Only pixels are
// made here (SDL_image keeps no state between two rasterisations, and SDL's errors are per
// thread); what is done with them, textures included, is done by the thread that draws, when it
// takes them.
#pragma once

#include "engine/sdl_handles.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

class RasterWorkers {
public:
    // Given the pixels (as SDL_image makes them: a picture sliced needs no ARGB8888 copy of them;
    // none when the document is not a picture) on the drawing thread.
    using Use = std::function<void(SurfaceHandle pixels)>;

    // The pixels of an SVG document fitted to a size, its aspect kept, as ARGB8888; none when it
    // is not a picture. Safe on any thread.
    static SurfaceHandle Rasterised(std::string_view document, int width, int height);
    // The same pixels in the order SDL_image makes them (ABGR8888), for who only reads them:
    // turning a screen-sized raster into ARGB8888 takes a second one for a moment.
    static SurfaceHandle RasterisedAsMade(std::string_view document, int width, int height);

    explicit RasterWorkers(int threads);
    // Jobs not started are dropped, and no use is called any more.
    ~RasterWorkers();
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    // The threads start with the first job.
    void Rasterise(std::string document, int width, int height, Use use);
    // Calls the uses of the jobs finished since the last call; false when none was.
    bool TakeFinished();

private:
    struct Job {
        std::string document;
        int width = 0;
        int height = 0;
        Use use;
        SurfaceHandle pixels;
    };

    void Work();

    int threadCount;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> waiting;
    std::vector<Job> finished;
    bool stopping = false;
    std::vector<std::thread> threads;
};

} // namespace engine
