// The analytics service of the game: one JSON object per event, one event per line, appended to
// a file on the device and flushed at once. Only the event's name, its parameters and the game
// clock are written: nothing identifies the child and nothing leaves the device.
#pragma once

#include "engine/analytics_service.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class JsonlAnalyticsLog : public AnalyticsService {
public:
    // clock gives the time stamp of each event in seconds. A file that cannot be opened or
    // written costs one error line; the events after it are dropped.
    JsonlAnalyticsLog(std::string path, std::function<double()> clock);

    void SendEvent(const std::string& name, const AnalyticsParameters& params) override;

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void Fail(const std::string& what);

    std::string path;
    std::function<double()> clock;
    std::unique_ptr<std::FILE, FileCloser> file;
};

} // namespace engine
