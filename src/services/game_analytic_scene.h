// The screens usage events belong to; the member names appear in the event names.
#pragma once

enum class GameAnalyticScene { home = 0, activitySelector = 1, activity = 2 };

const char* GameAnalyticSceneName(GameAnalyticScene scene);
