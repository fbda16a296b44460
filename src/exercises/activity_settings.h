// Tuning of one exercise kind: countdown lengths and number ranges for both variants. The values
// are authored in assets/Tuning/GameSettings.xml and checked by the tuning loader; whether a
// range end is included is each generator's choice.
#pragma once

#include <cstdint>

struct ActivitySettings {
    int32_t gameTimeV1 = 0;
    int32_t minNum = 0;
    int32_t maxNum = 0;
    int32_t minDen = 0;
    int32_t maxDen = 0;
    int32_t gameTimeV2 = 0;
    int32_t minNumV2 = 0;
    int32_t maxNumV2 = 0;
    int32_t minDenV2 = 0;
    int32_t maxDenV2 = 0;
};
