// An analytics service for tests: keeps every event in order so a test can check which events a
// scene sent and with what parameters.
#pragma once

#include "engine/analytics_service.h"

#include <string>
#include <vector>

namespace engine {

struct AnalyticsEvent {
    std::string name;
    AnalyticsParameters params;
};

class MemoryAnalyticsService : public AnalyticsService {
public:
    void SendEvent(const std::string& name, const AnalyticsParameters& params) override;

    const std::vector<AnalyticsEvent>& Events() const { return events; }
    void Clear() { events.clear(); }

private:
    std::vector<AnalyticsEvent> events;
};

} // namespace engine
