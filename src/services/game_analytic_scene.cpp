/*
 * Maps a scene to the text used in event names, or to an empty string for an unlisted value.
 */
#include "services/game_analytic_scene.h"

const char* GameAnalyticSceneName(GameAnalyticScene scene)
{
    switch (scene) {
    case GameAnalyticScene::home:
        return "home";
    case GameAnalyticScene::activitySelector:
        return "activitySelector";
    case GameAnalyticScene::activity:
        return "activity";
    }
    return "";
}
