/*
 * Checks the activity that shows a fraction as a partly filled bar and asks for it in numbers.
 * RepresentaStage builds the bar and queues four numbers per try: a gap and a value for the
 * denominator, then the same for the numerator. Begin or SetNewActivity uses them up, and the
 * tests compare the requested ranges, the stored result and the bar. The fraction shown last
 * decides the gaps of the next draw, while tries that fill the whole bar are thrown away up to a
 * limit.
 */
#include "activity_stage.h"

#include "engine/game_object.h"
#include "engine/scripted_random_source.h"
#include "exercises/activity_representa.h"
#include "exercises/bar_divisions_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Request = engine::ScriptedRandomSource::Request;
using Shape = std::array<int, 2>;

// Has to reach the largest denominator that can be drawn, 10, or the bar could not show it.
constexpr int kDivisions = 10;

// A non-zero from leaves out the requests of an earlier exercise.
std::vector<Shape> Shapes(const std::vector<Request>& requests, std::size_t from = 0)
{
    std::vector<Shape> shapes;
    for (std::size_t i = from; i < requests.size(); ++i) {
        shapes.push_back({requests[i].min, requests[i].maxExclusive});
    }
    return shapes;
}

// The activity stage with a bar of ten divisions, and representation ranges that differ from
// the kind's record the controller hands out, so reading the wrong record shows.
struct RepresentaStage {
    RepresentaStage()
    {
        ActivitySettings& ranges = stage.settings.representActivitySettings;
        ranges.minNum = 1;
        ranges.maxNum = 7;
        ranges.minDen = 3;
        ranges.maxDen = 10;
        engine::GameObject* object = stage.activity->Owner().AddChild("fractionBar");
        bar = object->AddComponent<BarDivisionsManager>();
        for (int i = 0; i < kDivisions; ++i) {
            engine::GameObject* division = object->AddChild("division");
            // BarShows takes the first child as the fill, so nothing may be added to a division
            // before it.
            division->AddChild("fill");
            bar->children.push_back(division);
        }
        // Attached before a test calls Begin, because posing an exercise updates the bar.
        stage.activity->fractionBar = bar;
    }

    // Queues one denominator and numerator draw, each through its first gap, or the gap given.
    void Script(int den, int num, int denGap = 0, int numGap = 0)
    {
        // The queue order differs from the parameter order, with each gap before its value:
        // Script(9, 3) queues 0, 9, 0, 3.
        for (int value : {denGap, den, numGap, num}) {
            stage.random.PushInt(value);
        }
    }

    void ScriptFullBars(int count, int den)
    {
        for (int i = 0; i < count; ++i) {
            Script(den, den);
        }
    }

    // The bar as filled and shown divisions.
    std::array<int, 2> BarShows() const
    {
        std::array<int, 2> shows = {0, 0};
        for (engine::GameObject* division : bar->children) {
            // A hidden division is skipped whole, so the state of its fill does not count.
            if (division->ActiveSelf()) {
                ++shows[1];
                shows[0] += division->Children().front()->ActiveSelf() ? 1 : 0;
            }
        }
        return shows;
    }

    std::array<int, 2> Expected() const
    {
        return {stage.activity->numResult, stage.activity->denResult};
    }

    ActivityStage<ActivityRepresenta> stage{ActivityKind::REPRESENTA};
    BarDivisionsManager* bar = nullptr;
};

TEST(ActivityRepresentaTest, TheFirstExerciseDrawsFromTheWholeRepresentationRanges)
{
    RepresentaStage s;
    s.Script(9, 3);
    s.stage.Begin();

    // Both previous values start at maxDen, which leaves a single gap for each draw: every
    // denominator from 3 to 10, then every numerator from 1 to the denominator (9 is above
    // maxNum, which plays no part).
    const std::vector<Shape> expected = {{0, 1}, {3, 11}, {0, 1}, {1, 10}};
    EXPECT_EQ(Shapes(s.stage.random.Requests()), expected);
    EXPECT_EQ(s.Expected(), (std::array<int, 2>{3, 9}));
    EXPECT_EQ(s.BarShows(), (std::array<int, 2>{3, 9}));
    EXPECT_EQ(s.stage.activity->lastNum, 3);
    EXPECT_EQ(s.stage.activity->lastDenom, 9);
    EXPECT_EQ((std::array<int, 4>{s.stage.activity->minNum, s.stage.activity->maxNum,
                                  s.stage.activity->minDen, s.stage.activity->maxDen}),
              (std::array<int, 4>{1, 7, 3, 10}));
    EXPECT_TRUE(s.stage.numerator->isSelected);
}

// Fractions are {numerator, denominator}. In the first row 3/5 came before, which splits the
// denominators into 3 to 5, requested as {3, 6}, and 6 to 10. The numerators from 1 to 3 are
// requested as {1, 4}. The previous value belongs to the lower gap and can come up again.
struct LaterDraw {
    const char* name;
    std::array<int, 2> first;
    std::array<int, 4> script;
    // After 7/9, a new denominator of 4 lies below the old numerator, which then splits nothing: a
    // single gap, {0, 1}, and numerators from 1 to 4, {1, 5}.
    std::vector<Shape> requests;
    std::array<int, 2> drawn;
};

void PrintTo(const LaterDraw& c, std::ostream* out)
{
    *out << c.first[0] << "/" << c.first[1] << " then " << c.drawn[0] << "/" << c.drawn[1];
}

class LaterDrawTest : public ::testing::TestWithParam<LaterDraw> {};

TEST_P(LaterDrawTest, DrawsThroughTheGapsLeftByThePreviousExercise)
{
    RepresentaStage s;
    const LaterDraw& c = GetParam();
    s.Script(c.first[1], c.first[0]);
    s.stage.Begin();
    const std::size_t before = s.stage.random.Requests().size();
    // The row is in queue order, while Script takes both values before the gaps.
    s.Script(c.script[1], c.script[3], c.script[0], c.script[2]);
    s.stage.activity->SetNewActivity();

    EXPECT_TRUE(s.stage.random.Exhausted());
    EXPECT_EQ(Shapes(s.stage.random.Requests(), before), c.requests);
    EXPECT_EQ(s.Expected(), c.drawn);
    EXPECT_EQ(s.BarShows(), c.drawn);
    EXPECT_TRUE(s.stage.log.Entries().empty());
}

// Script: denominator gap, denominator, numerator gap, numerator.
INSTANTIATE_TEST_SUITE_P(
    Table, LaterDrawTest,
    ::testing::Values(LaterDraw{"ThePreviousDenominatorTopsTheLowerGap",
                                {3, 5},
                                {0, 5, 0, 2},
                                {{0, 2}, {3, 6}, {0, 2}, {1, 4}},
                                {2, 5}},
                      LaterDraw{"AboveBothPreviousValues",
                                {3, 5},
                                {1, 8, 1, 6},
                                {{0, 2}, {6, 11}, {0, 2}, {4, 9}},
                                {6, 8}},
                      LaterDraw{"ADenominatorBelowThePreviousNumeratorBoundsItsOwnGap",
                                {7, 9},
                                {0, 4, 0, 2},
                                {{0, 2}, {3, 10}, {0, 1}, {1, 5}},
                                {2, 4}}),
    [](const ::testing::TestParamInfo<LaterDraw>& info) { return info.param.name; });

TEST(ActivityRepresentaTest, AFullBarIsDrawnAgainWithTheSamePreviousValues)
{
    RepresentaStage s;
    s.Script(4, 4);
    s.Script(6, 2);
    s.stage.Begin();

    // The second try starts again from a single gap and {3, 11}. Had the rejected 4/4 become the
    // previous fraction, the denominators would be split at 4 and the gap request would be {0, 2}.
    const std::vector<Shape> expected = {{0, 1}, {3, 11}, {0, 1}, {1, 5},
                                         {0, 1}, {3, 11}, {0, 1}, {1, 7}};
    EXPECT_EQ(Shapes(s.stage.random.Requests()), expected);
    EXPECT_EQ(s.Expected(), (std::array<int, 2>{2, 6}));
    EXPECT_EQ(s.stage.activity->lastNum, 2);
    EXPECT_EQ(s.stage.activity->lastDenom, 6);
}

TEST(ActivityRepresentaTest, AfterTwentyRedrawsAFullBarStands)
{
    struct Case {
        int fullBars;
        std::array<int, 2> drawn;
        bool spareLeft;
    };
    // The first draw and twenty redraws: 21 pairs at most, whatever they give.
    for (const Case& c : {Case{20, {2, 6}, false}, Case{21, {5, 5}, true}}) {
        RepresentaStage s;
        // After 20 full bars the 21st pair is 2/6 and is used. After 21 the limit is reached on
        // 5/5, which stands, and 2/6 stays in the queue. Both cases make 4 * 21 = 84 requests.
        s.ScriptFullBars(c.fullBars, 5);
        s.Script(6, 2);
        s.stage.Begin();

        EXPECT_EQ(s.stage.random.Requests().size(),
                  4u * (ActivityRepresenta::kMaxFullBarRedraws + 1))
            << c.fullBars;
        EXPECT_EQ(s.Expected(), c.drawn) << c.fullBars;
        EXPECT_EQ(s.BarShows(), c.drawn) << c.fullBars;
        EXPECT_EQ(!s.stage.random.Exhausted(), c.spareLeft) << c.fullBars;
    }
}

TEST(ActivityRepresentaTest, AnyFractionOfTheBarsValueIsRight)
{
    struct Case {
        std::array<int, 2> bar;
        std::array<int, 2> typed;
        bool right;
        bool numeratorMarked;
        bool denominatorMarked;
    };
    const Case cases[] = {{{2, 4}, {2, 4}, true, false, false},
                          {{2, 4}, {1, 2}, true, false, false},
                          {{2, 4}, {2, 3}, false, false, true},
                          {{5, 5}, {5, 5}, true, false, false},
                          {{5, 5}, {1, 1}, true, false, false}};
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.typed[0]) + "/" + std::to_string(c.typed[1]) +
                                  " on " + std::to_string(c.bar[0]) + "/" +
                                  std::to_string(c.bar[1]);
        RepresentaStage s;
        if (c.bar[0] == c.bar[1]) {
            // A full bar is shown only when every try gives one, so the pair is queued for the
            // first draw and for each redraw.
            s.ScriptFullBars(ActivityRepresenta::kMaxFullBarRedraws + 1, c.bar[1]);
        }
        else {
            s.Script(c.bar[1], c.bar[0]);
        }
        s.stage.Begin();
        // Stops here if the bar is not the intended one, because the answer would be judged
        // against another fraction.
        ASSERT_EQ(s.BarShows(), c.bar) << label;

        s.stage.Answer(c.typed[0], c.typed[1]);
        EXPECT_EQ(s.stage.activity->rightsCount, c.right ? 1 : 0) << label;
        // For 2/3 typed on 2/4 the numerator matches, so the mark goes to the denominator alone.
        EXPECT_EQ(s.stage.numerator->markedAsWrong, c.numeratorMarked) << label;
        EXPECT_EQ(s.stage.denominator->markedAsWrong, c.denominatorMarked) << label;
    }
}

} // namespace
