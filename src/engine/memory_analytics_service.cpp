/*
 * Appends each event to the list Events returns, duplicates included.
 */
#include "engine/memory_analytics_service.h"

namespace engine {

void MemoryAnalyticsService::SendEvent(const std::string& name, const AnalyticsParameters& params)
{
    events.push_back({name, params});
}

} // namespace engine
