/*
 * Composes event names and passes them to the engine's analytics, with an empty parameter set
 * unless the caller supplies one. Entering a scene sends the scene's name alone after its prefix,
 * while the other senders go through ScopedName.
 */
#include "services/analytics_manager.h"

#include "engine/analytics.h"

namespace {

// The prefix brings its own trailing underscore: "event_", the activity scene and "start" give
// "event_activity_start".
std::string ScopedName(const std::string& prefix, GameAnalyticScene scene,
                       const std::string& eventName)
{
    return prefix + GameAnalyticSceneName(scene) + AnalyticsManager::underscore + eventName;
}

} // namespace

void AnalyticsManager::SendEnterScene(GameAnalyticScene scene)
{
    engine::Analytics::Send(sceneString + GameAnalyticSceneName(scene), {});
}

void AnalyticsManager::SendAction(GameAnalyticScene scene, const std::string& eventName)
{
    engine::Analytics::Send(ScopedName(actionString, scene, eventName), {});
}

void AnalyticsManager::SendEvent(GameAnalyticScene scene, const std::string& eventName)
{
    engine::Analytics::Send(ScopedName(eventString, scene, eventName), {});
}

void AnalyticsManager::SendEventWithParameters(GameAnalyticScene scene,
                                               const std::string& eventName,
                                               const engine::AnalyticsParameters& parameters)
{
    engine::Analytics::Send(ScopedName(eventString, scene, eventName), parameters);
}
