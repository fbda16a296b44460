#include "allocation_counter.h"
#include "running_activity.h"
#include "running_match.h"

#include "engine/log.h"
#include "exercises/activity_generic_v2.h"
#include "exercises/activity_operacion.h"

#include <benchmark/benchmark.h>

namespace {

// One frame of a running activity (or match), logic only (no drawing): the cost that decides how
// fast a headless run simulates game time. Reports heap allocations per frame in steady state.
template <class Game> void UpdateFrames(benchmark::State& state, Game& game)
{
    for (int i = 0; i < 120; ++i) {
        game.Frame();
    }
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        game.Frame();
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(AllocationCounter::Count() - before) /
                           static_cast<double>(state.iterations()));
    state.counters["game s/wall s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * Game::kDt, benchmark::Counter::kIsRate);
}

// The argument is the variant played on addition and subtraction: 0 typed, 1 multiple choice.
void BM_ActivityUpdateFrame(benchmark::State& state)
{
    RunningActivity game(ActivityKind::SUMA_Y_RESTA, static_cast<int>(state.range(0)));
    UpdateFrames(state, game);
}
BENCHMARK(BM_ActivityUpdateFrame)->Arg(0)->Arg(1);

// Both halves on a bar, or both on an operation.
void BM_MatchUpdateFrame(benchmark::State& state)
{
    RunningMatch game(static_cast<ActivityKind>(state.range(0)));
    UpdateFrames(state, game);
}
BENCHMARK(BM_MatchUpdateFrame)
    ->Arg(static_cast<int>(ActivityKind::REPRESENTA))
    ->Arg(static_cast<int>(ActivityKind::SUMA_Y_RESTA));

// Drawing and showing a new exercise of each operation kind.
void BM_ExerciseGeneration(benchmark::State& state)
{
    RunningActivity game(static_cast<ActivityKind>(state.range(0)));
    ActivityOperacion& activity = game.Activity();
    for (auto _ : state) {
        activity.SetNewActivity();
        benchmark::DoNotOptimize(activity.numResult);
    }
}
BENCHMARK(BM_ExerciseGeneration)
    ->Arg(static_cast<int>(ActivityKind::SUMA_Y_RESTA))
    ->Arg(static_cast<int>(ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM))
    ->Arg(static_cast<int>(ActivityKind::MULTIPLICA))
    ->Arg(static_cast<int>(ActivityKind::DIVIDE));

// A new multiple-choice exercise of each kind with its four options, as a choice poses it:
// the highlights cleared, the question drawn and shown, every wrong option drawn and repaired.
// The kinds' chatter lines ("Primos", ...) go to no terminal here.
void BM_ChoiceExerciseGeneration(benchmark::State& state)
{
    engine::Log::SetStderrEnabled(false);
    RunningActivity game(static_cast<ActivityKind>(state.range(0)), 1);
    auto& activity = static_cast<ActivityGenericV2&>(game.Current());
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        activity.SetNewActivity();
        benchmark::DoNotOptimize(activity.op_manager->correctOption);
    }
    state.counters["allocs/exercise"] =
        benchmark::Counter(static_cast<double>(AllocationCounter::Count() - before) /
                           static_cast<double>(state.iterations()));
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_ChoiceExerciseGeneration)->DenseRange(0, static_cast<int>(kActivityKindCount) - 1);

} // namespace
