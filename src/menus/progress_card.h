// One card of the progress page: a kind and variant, a bar chart of its last runs' scores over
// time with the best score drawn across it, and under it the best score, the share of right
// answers and the day it was last played. The chart is made of the engine's shapes and labels:
// its axes carry a translated title and plain numbers and ISO dates, which read the same in
// every language.
#pragma once

#include "data/kind_progress.h"
#include "engine/game_object.h"

#include <cstdint>
#include <string>

class ProgressCard {
public:
    static constexpr float kWidth = 1000;
    static constexpr float kHeight = 670;
    // Bars the chart has room for.
    static constexpr std::size_t kBars = 10;

    // "chart_SUMA_Y_RESTA_V0": the harness name of a kind's and variant's chart.
    static std::string ChartName(ActivityKind kind, int variant);
    // The local calendar day of a moment, as "2027-01-02".
    static std::string LocalDate(std::int64_t unixSeconds);

    // Builds the card under `parent` at `y`; `activityName` is the English source of the kind's
    // name.
    static engine::GameObject* Build(engine::GameObject* parent, float y,
                                     const KindProgress& progress, const char* activityName);

private:
    static void BuildChart(engine::GameObject* card, const KindProgress& progress);
    static void BuildBars(engine::GameObject* chart, const KindProgress& progress);
    static void BuildDates(engine::GameObject* chart, const KindProgress& progress);
    static void BuildStats(engine::GameObject* card, const KindProgress& progress);
};
