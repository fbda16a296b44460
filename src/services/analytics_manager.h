// Turns the game's notable moments (entering a screen, pressing a button, starting, abandoning
// and finishing an activity) into named usage events for the engine's local analytics log.
// Callers build the inner event name; this class adds the prefix and the screen.
#pragma once

#include "engine/analytics_service.h"
#include "services/game_analytic_scene.h"

#include <string>

class AnalyticsManager {
public:
    static inline const std::string underscore = "_";
    static inline const std::string sceneString = "scene" + underscore;
    static inline const std::string actionString = "action" + underscore;
    static inline const std::string eventString = "event" + underscore;

    static void SendEnterScene(GameAnalyticScene scene);
    static void SendAction(GameAnalyticScene scene, const std::string& eventName);
    static void SendEvent(GameAnalyticScene scene, const std::string& eventName);
    static void SendEventWithParameters(GameAnalyticScene scene, const std::string& eventName,
                                        const engine::AnalyticsParameters& parameters);
};
