// Where analytics events go: a name and a few ordered integer parameters. The game sends through
// Analytics; the real service appends to a local log, tests record in memory.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

using AnalyticsParameters = std::vector<std::pair<std::string, int>>;

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void SendEvent(const std::string& name, const AnalyticsParameters& params) = 0;
};

} // namespace engine
