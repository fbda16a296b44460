// The one door through which the game sends analytics events. The application installs the real
// service at start-up; tests install a recording one for a scope (AnalyticsScope). With no service
// installed, events go nowhere.
#pragma once

#include "engine/analytics_service.h"

#include <string>

namespace engine {

class Analytics {
public:
    static void SetService(AnalyticsService* service);
    static AnalyticsService* Service();
    static void Send(const std::string& name, const AnalyticsParameters& params = {});
};

// Installs a service for the lifetime of the scope and restores the previous one.
class AnalyticsScope {
public:
    explicit AnalyticsScope(AnalyticsService& service);
    ~AnalyticsScope();
    AnalyticsScope(const AnalyticsScope&) = delete;
    AnalyticsScope& operator=(const AnalyticsScope&) = delete;

private:
    AnalyticsService* previous;
};

} // namespace engine
