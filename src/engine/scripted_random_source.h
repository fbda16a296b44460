// A random source for tests: hands out queued answers in order and records every request, so a
// test can both steer a generator and check the order and bounds of its draws.
#pragma once

#include "engine/random_source.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {

class ScriptedRandomSource : public RandomSource {
public:
    struct Request {
        bool isFloat;
        int min;
        int maxExclusive;
    };

    // Queued integer answers are clamped into the requested range; an empty queue answers min
    // for integers and 0 for floats.
    void PushInt(int value);
    void PushFloat(float value);

    int Range(int min, int maxExclusive) override;
    float Value() override;

    const std::vector<Request>& Requests() const { return requests; }
    bool Exhausted() const { return ints.empty() && floats.empty(); }

private:
    std::deque<int> ints;
    std::deque<float> floats;
    std::vector<Request> requests;
};

} // namespace engine
