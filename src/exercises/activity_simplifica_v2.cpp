/*
 * Poses a pair from the list it shares with ActivitySimplifica, scaled by a multiplier, and offers
 * that pair among others from the same list. Awake has to add this activity's entries before any
 * draw. SetNewActivityCase hands SetOptions one function for the right option and one for the
 * wrong ones, which goes through OrNextPair to find an option that can be shown.
 */
#include "exercises/activity_simplifica_v2.h"

#include "engine/log.h"
#include "engine/random.h"
#include "exercises/activity_simplifica.h"
#include "exercises/fraccion_modelo.h"

#include <cstddef>
#include <string>

namespace {

int PairCount()
{
    return static_cast<int>(ActivitySimplifica::tuplasNoMultiplos.size());
}

} // namespace

void ActivitySimplificaV2::Awake()
{
    ActivityGenericV2::Awake();
    // Read before the append: taken afterwards it would equal the list size, and DrawPairIndex
    // could not tell older entries from new ones.
    lastIndex = PairCount();
    ActivitySimplifica::SetMultiplosEntreSi();
    engine::Log::Info("tuplas size: " + std::to_string(PairCount()));
}

// Half of the draws come from the entries older than this activity, the other half start at
// its own entries and run on round the list.
int ActivitySimplificaV2::DrawPairIndex() const
{
    const int size = PairCount();
    if (lastIndex < size) {
        if (engine::Random::Value() < 0.5f) {
            return engine::Random::RangeInclusive(0, lastIndex - 1);
        }
        // With 22 older entries out of 44, an offset of 30 wraps round to entry 8.
        return (lastIndex + engine::Random::RangeInclusive(0, size - 3)) % size;
    }
    return engine::Random::RangeInclusive(0, lastIndex - 1);
}

// The index must lie from 0 to PairCount() - 1; the entry holds positions in multiplos, which are
// turned into values here.
ActivitySimplificaV2::Fraccion ActivitySimplificaV2::PairAt(int index) const
{
    const ActivitySimplifica::Tupla& tupla =
        ActivitySimplifica::tuplasNoMultiplos[static_cast<std::size_t>(index)];
    return {ActivitySimplifica::multiplos[static_cast<std::size_t>(tupla[0])],
            ActivitySimplifica::multiplos[static_cast<std::size_t>(tupla[1])]};
}

ActivitySimplificaV2::Fraccion ActivitySimplificaV2::GetRandomFractionNonRepeat() const
{
    return PairAt(DrawPairIndex());
}

void ActivitySimplificaV2::SetNewActivityCase()
{
    const Fraccion pair = GetRandomFractionNonRepeat();
    // With the default limits the factor runs from 2 to 9, so 2/5 times 3 is shown as 6/15.
    const int multiplier = engine::Random::RangeInclusive(minMultiplier, maxMultiplier - 1);
    const Fraccion shown{multiplier * pair[0], multiplier * pair[1]};
    frac->SetFraction(shown[0], shown[1]);
    ejercicio.fraccionPropuesta1 = shown;
    SetOptions([pair] { return pair; }, [this, pair] { return OrNextPair(DrawPairIndex(), pair); });
}

ActivitySimplificaV2::Fraccion ActivitySimplificaV2::OrNextPair(int index, Fraccion right) const
{
    Fraccion candidate = PairAt(index);
    // No pair holds two equal numbers, so the flipped one always differs from the right answer:
    // 3/4 becomes 4/3.
    if (candidate == right) {
        candidate = {right[1], right[0]};
    }
    if (op_manager->CanShow(candidate)) {
        return candidate;
    }
    const int size = PairCount();
    // Visits each other entry once, wrapping past the end of the list; if none fits, OrNearby gets
    // the first candidate.
    for (int step = 1; step < size; ++step) {
        const Fraccion pair = PairAt((index + step) % size);
        for (const Fraccion& option : {pair, Fraccion{pair[1], pair[0]}}) {
            if (op_manager->CanShow(option)) {
                return option;
            }
        }
    }
    return OrNearby(candidate);
}
