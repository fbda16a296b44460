/*
 * Logs each draw before answering it from the front of the matching queue, so even draws that meet
 * an empty queue are recorded.
 */
#include "engine/scripted_random_source.h"

#include <algorithm>

namespace engine {

void ScriptedRandomSource::PushInt(int value)
{
    ints.push_back(value);
}

void ScriptedRandomSource::PushFloat(float value)
{
    floats.push_back(value);
}

int ScriptedRandomSource::Range(int min, int maxExclusive)
{
    requests.push_back({false, min, maxExclusive});
    if (ints.empty() || maxExclusive <= min + 1) {
        // A range with one possible result still uses up a queued answer.
        if (!ints.empty()) {
            ints.pop_front();
        }
        return min;
    }
    int value = ints.front();
    ints.pop_front();
    // Range(0, 5) with 9 queued returns 4.
    return std::clamp(value, min, maxExclusive - 1);
}

float ScriptedRandomSource::Value()
{
    requests.push_back({true, 0, 0});
    if (floats.empty()) {
        return 0.0f;
    }
    float value = floats.front();
    floats.pop_front();
    return std::clamp(value, 0.0f, 1.0f);
}

} // namespace engine
