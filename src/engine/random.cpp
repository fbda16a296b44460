/*
 * Passes each draw to the source that one shared pointer names, at first a built-in one seeded
 * with 1. Sources are not owned, so each must outlive its use.
 */
#include "engine/random.h"

#include "engine/seeded_random_source.h"

namespace engine {

namespace {

RandomSource*& Current()
{
    static SeededRandomSource fallback(1);
    static RandomSource* current = &fallback;
    return current;
}

} // namespace

int Random::Range(int min, int maxExclusive)
{
    return Current()->Range(min, maxExclusive);
}

int Random::RangeInclusive(int min, int max)
{
    // Range leaves out its upper bound, so RangeInclusive(1, 6) asks for Range(1, 7) and can
    // return 6.
    return Current()->Range(min, max + 1);
}

float Random::Value()
{
    return Current()->Value();
}

void Random::SetSource(RandomSource* source)
{
    Current() = source;
}

RandomSource& Random::Source()
{
    return *Current();
}

RandomScope::RandomScope(RandomSource& source) : previous(&Random::Source())
{
    Random::SetSource(&source);
}

RandomScope::~RandomScope()
{
    Random::SetSource(previous);
}

} // namespace engine
