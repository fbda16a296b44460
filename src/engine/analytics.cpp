/*
 * Holds an unowned pointer to the current service and forwards events to it, so a service must
 * outlive its installation.
 */
#include "engine/analytics.h"

namespace engine {

namespace {

AnalyticsService*& Current()
{
    static AnalyticsService* current = nullptr;
    return current;
}

} // namespace

void Analytics::SetService(AnalyticsService* service)
{
    Current() = service;
}

AnalyticsService* Analytics::Service()
{
    return Current();
}

void Analytics::Send(const std::string& name, const AnalyticsParameters& params)
{
    if (Current()) {
        Current()->SendEvent(name, params);
    }
}

// Each scope remembers the service it displaced, so nested scopes must end in reverse order.
AnalyticsScope::AnalyticsScope(AnalyticsService& service) : previous(Analytics::Service())
{
    Analytics::SetService(&service);
}

AnalyticsScope::~AnalyticsScope()
{
    Analytics::SetService(previous);
}

} // namespace engine
