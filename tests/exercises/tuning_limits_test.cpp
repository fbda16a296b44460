/*
 * Checks FindTuningLimitViolation by table: each row takes a fresh copy of settings known to be
 * playable, changes one thing and compares the answer with the exact message expected, or with
 * nothing when the tuning must stay playable. The settings are built in code, so these tests read
 * no tuning file and do not depend on the authored numbers. The messages quote field names and
 * computed results, so rewording a limit or renaming a field means changing the rows too. A last
 * test passes another bar size, to show that the limit follows the argument.
 */
#include "exercises/tuning_limits.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

constexpr int32_t kBar = 12;

// Gives variant one and variant two the same four bounds, so a row that changes only a V2 field
// leaves variant one playable and the message must name the V2 field.
ActivitySettings Range(int32_t minNum, int32_t maxNum, int32_t minDen, int32_t maxDen)
{
    // Filled by position: the order has to match the field order of ActivitySettings. All values
    // are plain numbers, so a reordered struct would still compile and put bounds in the wrong
    // fields.
    return {120, minNum, maxNum, minDen, maxDen, 90, minNum, maxNum, minDen, maxDen};
}

// The starting point of each row. It must break no limit itself, or rows would report its fault
// instead of their own; the Baseline row checks that.
GameSettingsSO PlayableSettings()
{
    // maxSkips and pointsPerRight are not set below, so their record defaults have to lie within
    // the limits as well.
    GameSettingsSO settings;
    settings.nEjercicios1vs1 = 5;
    // The widest range a bar of 12 allows: maxDen equals kBar, so 13 is already refused, and
    // minDen 2 is above minNum 1, so a part stays empty.
    settings.representActivitySettings = Range(1, 11, 2, 12);
    settings.equivalentActivitySettings = Range(1, 9, 2, 9);
    settings.simplifyActivitySettings = Range(1, 9, 2, 9);
    settings.addSubstractActivitySettings = Range(1, 9, 2, 9);
    settings.addSubstractDiffDenoActivitySettings = Range(1, 9, 2, 6);
    settings.multiplyActivitySettings = Range(1, 9, 2, 9);
    settings.divideActivitySettings = Range(1, 9, 2, 9);
    return settings;
}

struct LimitCase {
    const char* name;
    // Edits the settings in place. A row may set several fields when one alone cannot bring about
    // the case.
    std::function<void(GameSettingsSO&)> change;
    const char* violation; // nullptr: still playable
};

// GoogleTest finds this by argument-dependent lookup when it prints the parameter; without it the
// output would be the raw bytes of the struct.
void PrintTo(const LimitCase& c, std::ostream* out)
{
    *out << (c.violation ? "refused" : "playable");
}

class TuningLimitsTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(TuningLimitsTest, NamesTheFirstBrokenFieldOrAcceptsTheTuning)
{
    // Built anew for each row, so no change leaks into the next one.
    GameSettingsSO settings = PlayableSettings();
    GetParam().change(settings);
    const std::optional<std::string> violation = FindTuningLimitViolation(settings, kBar);
    if (GetParam().violation) {
        // Compares the whole text, so the field, the limit and the quoted numbers all have to
        // match.
        EXPECT_EQ(violation, std::string(GetParam().violation));
    }
    else {
        EXPECT_EQ(violation, std::nullopt);
    }
}

// Rows for computed results sit on both sides of three digits. Equal denominators add numerators:
// 499 + 499 = 998 fits, 500 + 500 = 1000 does not. Products square the bound: 31 * 31 = 961 fits,
// 32 * 32 = 1024 does not. A quotient multiplies across, 112 * 9 = 1008 in both boxes. For
// equivalents, variant one doubles, 500 * 2 = 1000, while the options of variant two reach four
// times the bound, 249 * 4 = 996 against 250 * 4 = 1000.
const LimitCase kCases[] = {
    {"Baseline", [](GameSettingsSO&) {}, nullptr},
    {"NoSkipsAtAll", [](GameSettingsSO& s) { s.maxSkips = 0; }, nullptr},
    {"NegativeSkips", [](GameSettingsSO& s) { s.maxSkips = -1; },
     "maxSkips: must be from 0 to 100"},
    {"SkipsWithoutEnd", [](GameSettingsSO& s) { s.maxSkips = 101; },
     "maxSkips: must be from 0 to 100"},
    {"NoPoints", [](GameSettingsSO& s) { s.pointsPerRight = 0; },
     "pointsPerRight: must be from 1 to 1000"},
    {"PointsThatOverflowTheScore", [](GameSettingsSO& s) { s.pointsPerRight = 2147483647; },
     "pointsPerRight: must be from 1 to 1000"},
    {"EmptyMatch", [](GameSettingsSO& s) { s.nEjercicios1vs1 = 0; },
     "nEjercicios1vs1: must be from 1 to 100"},
    {"EndlessMatch", [](GameSettingsSO& s) { s.nEjercicios1vs1 = 101; },
     "nEjercicios1vs1: must be from 1 to 100"},
    {"ZeroCountdown", [](GameSettingsSO& s) { s.simplifyActivitySettings.gameTimeV1 = 0; },
     "simplifyActivitySettings.gameTimeV1: must be from 1 to 1800"},
    {"NegativeCountdownV2", [](GameSettingsSO& s) { s.divideActivitySettings.gameTimeV2 = -5; },
     "divideActivitySettings.gameTimeV2: must be from 1 to 1800"},
    {"CountdownLongerThanHalfAnHour",
     [](GameSettingsSO& s) { s.multiplyActivitySettings.gameTimeV2 = 1801; },
     "multiplyActivitySettings.gameTimeV2: must be from 1 to 1800"},
    {"EveryLimitAtOnceStillPlayable",
     [](GameSettingsSO& s) {
         // Each value is the last one accepted, which proves the limits inclusive. The 999s go
         // into the simplify settings, where large bounds are not multiplied into a longer result.
         s.maxSkips = 100;
         s.pointsPerRight = 1000;
         s.nEjercicios1vs1 = 100;
         s.simplifyActivitySettings.gameTimeV1 = 1800;
         s.simplifyActivitySettings.gameTimeV2 = 1800;
         s.simplifyActivitySettings.maxNum = 999;
         s.simplifyActivitySettings.maxDenV2 = 999;
     },
     nullptr},
    {"NumbersLongerThanABox", [](GameSettingsSO& s) { s.simplifyActivitySettings.maxDen = 1000; },
     "simplifyActivitySettings.maxDen: must be at most 999, three digits"},
    {"NumbersLongerThanABoxV2",
     [](GameSettingsSO& s) { s.simplifyActivitySettings.maxNumV2 = 1000; },
     "simplifyActivitySettings.maxNumV2: must be at most 999, three digits"},
    {"NumeratorsFromZero", [](GameSettingsSO& s) { s.multiplyActivitySettings.minNum = 0; },
     "multiplyActivitySettings.minNum: must be at least 1"},
    {"NumeratorsV2FromZero", [](GameSettingsSO& s) { s.equivalentActivitySettings.minNumV2 = 0; },
     "equivalentActivitySettings.minNumV2: must be at least 1"},
    {"NumeratorRangeBackwards",
     [](GameSettingsSO& s) {
         // Both ends move, so that 4 lies below 5 while each number is fine by itself.
         s.multiplyActivitySettings.minNum = 5;
         s.multiplyActivitySettings.maxNum = 4;
     },
     "multiplyActivitySettings.maxNum: must be at least minNum (5)"},
    {"DenominatorZero", [](GameSettingsSO& s) { s.divideActivitySettings.minDen = 0; },
     "divideActivitySettings.minDen: must be at least 1"},
    {"DenominatorRangeBackwards", [](GameSettingsSO& s) { s.divideActivitySettings.maxDen = 1; },
     "divideActivitySettings.maxDen: must be at least minDen (2)"},
    {"VariantTwoSingleNumerator",
     [](GameSettingsSO& s) {
         // One value is enough to pass the "at least" check, but variant two needs two different
         // values, so equal ends are refused.
         s.simplifyActivitySettings.minNumV2 = 3;
         s.simplifyActivitySettings.maxNumV2 = 3;
     },
     "simplifyActivitySettings.maxNumV2: must be above minNumV2 (3) so the range holds two values"},
    {"VariantTwoSingleDenominator",
     [](GameSettingsSO& s) { s.divideActivitySettings.maxDenV2 = 2; },
     "divideActivitySettings.maxDenV2: must be above minDenV2 (2) so the range holds two values"},
    {"SubtractionNeverDrawable",
     [](GameSettingsSO& s) { s.addSubstractActivitySettings.maxNum = 1; },
     "addSubstractActivitySettings.maxNum: must be at least minDen (2) so a subtraction can be "
     "drawn"},
    {"DifferentDenominatorSubtractionNeverDrawable",
     [](GameSettingsSO& s) { s.addSubstractDiffDenoActivitySettings.maxNum = 1; },
     "addSubstractDiffDenoActivitySettings.maxNum: must be at least 2 so a subtraction can be "
     "drawn"},
    {"BarTooShort", [](GameSettingsSO& s) { s.representActivitySettings.maxDen = 13; },
     "representActivitySettings.maxDen: must be at most the bar's divisions (12)"},
    {"BarTooShortV2", [](GameSettingsSO& s) { s.representActivitySettings.maxDenV2 = 13; },
     "representActivitySettings.maxDenV2: must be at most the bar's divisions (12)"},
    {"BarAlwaysFull",
     [](GameSettingsSO& s) {
         // Both variants are broken here and the message for variant one is expected, which fixes
         // the order of the checks. With minNum 2 and minDen 2 the bar could be 2/2, completely
         // full.
         s.representActivitySettings.minNum = 2;
         s.representActivitySettings.minNumV2 = 2;
     },
     "representActivitySettings.minDen: must be above minNum (2) so a part stays empty"},
    {"BarOfOneSize", [](GameSettingsSO& s) { s.representActivitySettings.maxDen = 2; },
     "representActivitySettings.maxDen: must be above minDen (2)"},
    {"BarAlwaysFullV2", [](GameSettingsSO& s) { s.representActivitySettings.minNumV2 = 2; },
     "representActivitySettings.minDenV2: must be above minNumV2 (2) so a part stays empty"},
    {"SumFitsAtThreeDigits", [](GameSettingsSO& s) { s.addSubstractActivitySettings.maxNum = 499; },
     nullptr},
    {"SumTooLong", [](GameSettingsSO& s) { s.addSubstractActivitySettings.maxNum = 500; },
     "addSubstractActivitySettings.maxNum: the largest result 1000/9 does not fit three digits "
     "per box"},
    {"DifferentDenominatorsFitAtThreeDigits",
     [](GameSettingsSO& s) {
         // The largest values that fit: 83 * (5 + 7) = 996 for the numerator and 199 * 5 = 995 for
         // the denominator. One more in either gives 1008 or 1000, as the next two rows expect.
         s.addSubstractDiffDenoActivitySettings.maxNum = 83;
         s.addSubstractDiffDenoActivitySettings.maxDen = 199;
     },
     nullptr},
    {"PrimeSumNumeratorTooLong",
     [](GameSettingsSO& s) { s.addSubstractDiffDenoActivitySettings.maxNum = 84; },
     "addSubstractDiffDenoActivitySettings.maxNum: the largest result 1008/35 does not fit three "
     "digits per box"},
    {"MultipleDenominatorTooLong",
     [](GameSettingsSO& s) { s.addSubstractDiffDenoActivitySettings.maxDen = 200; },
     "addSubstractDiffDenoActivitySettings.maxDen: the largest result 108/1000 does not fit three "
     "digits per box"},
    {"ProductFitsAtThreeDigits", [](GameSettingsSO& s) { s.multiplyActivitySettings.maxNum = 31; },
     nullptr},
    {"ProductNumeratorTooLong", [](GameSettingsSO& s) { s.multiplyActivitySettings.maxNum = 32; },
     "multiplyActivitySettings.maxNum: the largest result 1024/81 does not fit three digits per "
     "box"},
    {"ProductDenominatorTooLong", [](GameSettingsSO& s) { s.multiplyActivitySettings.maxDen = 32; },
     "multiplyActivitySettings.maxDen: the largest result 81/1024 does not fit three digits per "
     "box"},
    {"ChoiceProductNumeratorTooLong",
     [](GameSettingsSO& s) { s.multiplyActivitySettings.maxNumV2 = 32; },
     "multiplyActivitySettings.maxNumV2: the largest option 1024/81 does not fit three digits per "
     "box"},
    {"ChoiceEquivalentFitsAtThreeDigits",
     [](GameSettingsSO& s) { s.equivalentActivitySettings.maxDenV2 = 249; }, nullptr},
    {"ChoiceEquivalentTooLong",
     [](GameSettingsSO& s) { s.equivalentActivitySettings.maxDenV2 = 250; },
     "equivalentActivitySettings.maxDenV2: the largest option 36/1000 does not fit three digits "
     "per box"},
    {"QuotientTooLong", [](GameSettingsSO& s) { s.divideActivitySettings.maxNum = 112; },
     "divideActivitySettings.maxNum: the largest result 1008/1008 does not fit three digits per "
     "box"},
    {"EquivalentNeedsRoomForTheDouble",
     [](GameSettingsSO& s) { s.equivalentActivitySettings.maxDen = 500; },
     "equivalentActivitySettings.maxDen: the largest result 18/1000 does not fit three digits per "
     "box"},
};

// The row name becomes the end of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Limits, TuningLimitsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST may share this suite name, because the table's tests are registered under
// "Limits/TuningLimitsTest".
TEST(TuningLimitsTest, TheBarCapacityComesFromTheCaller)
{
    // The same settings pass with 12; with 10 their maxDen of 12 is too large, and the message
    // quotes the 10.
    EXPECT_EQ(FindTuningLimitViolation(PlayableSettings(), 10),
              "representActivitySettings.maxDen: must be at most the bar's divisions (10)");
}

} // namespace
