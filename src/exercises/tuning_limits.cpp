#include "exercises/tuning_limits.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// The different-denominator generator's building blocks: two distinct primes of {2, 3, 5, 7}
// (so at most 7 and 5), or a denominator and its multiple by at most 5.
constexpr int64_t kLargestPrime = 7;
constexpr int64_t kSecondPrime = 5;
constexpr int64_t kMaxMultiplier = 5;

struct Fraction {
    int64_t numerator;
    int64_t denominator;
};

// Keeps the first violation only, so the message points at the root cause.
class LimitChecker {
public:
    explicit LimitChecker(std::string record) : record(std::move(record)) {}

    void Require(bool holds, std::string_view field, const std::string& message)
    {
        if (!holds && !violation) {
            violation = (record.empty() ? "" : record + ".") + std::string(field) + ": " + message;
        }
    }

    std::optional<std::string> violation;

private:
    std::string record;
};

std::string InParens(int64_t value)
{
    return "(" + std::to_string(value) + ")";
}

// An upper bound on the numerator and denominator of the answer a child must type, taken
// unreduced from the largest numbers the generator can draw. When it fits, every answer fits;
// some rejected tunings might still have short equal fractions, which errs on the safe side.
std::optional<Fraction> LargestResult(ActivityKind kind, const ActivitySettings& s)
{
    const int64_t num = s.maxNum;
    const int64_t den = s.maxDen;
    switch (kind) {
    case ActivityKind::FRACCIONES_EQUIVALENTES:
        // The shown fraction itself is refused, so one in lowest terms needs at least its double.
        return Fraction{2 * num, 2 * den};
    case ActivityKind::SUMA_Y_RESTA:
        return Fraction{2 * num, den};
    case ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM:
        // Primes: a*7 + c*5 over 7*5. Multiples: a*m + c over k*m. A difference is never larger.
        return Fraction{
            std::max(num * kLargestPrime + num * kSecondPrime, num * kMaxMultiplier + num),
            std::max(kLargestPrime * kSecondPrime, den * kMaxMultiplier)};
    case ActivityKind::MULTIPLICA:
        return Fraction{num * num, den * den};
    case ActivityKind::DIVIDE:
        return Fraction{num * den, den * num};
    default:
        return std::nullopt;
    }
}

void RequireBetween(LimitChecker& check, int64_t value, int64_t low, int64_t high,
                    std::string_view field)
{
    check.Require(value >= low && value <= high, field,
                  "must be from " + std::to_string(low) + " to " + std::to_string(high));
}

void CheckCommonRanges(LimitChecker& check, const ActivitySettings& s)
{
    RequireBetween(check, s.gameTimeV1, 1, kMaxGameSeconds, "gameTimeV1");
    RequireBetween(check, s.gameTimeV2, 1, kMaxGameSeconds, "gameTimeV2");
    check.Require(s.minNum >= 1, "minNum", "must be at least 1");
    check.Require(s.maxNum >= s.minNum, "maxNum", "must be at least minNum " + InParens(s.minNum));
    check.Require(s.minDen >= 1, "minDen", "must be at least 1");
    check.Require(s.maxDen >= s.minDen, "maxDen", "must be at least minDen " + InParens(s.minDen));
    const std::string twoValues = " so the range holds two values";
    check.Require(s.minNumV2 >= 1, "minNumV2", "must be at least 1");
    check.Require(s.maxNumV2 > s.minNumV2, "maxNumV2",
                  "must be above minNumV2 " + InParens(s.minNumV2) + twoValues);
    check.Require(s.minDenV2 >= 1, "minDenV2", "must be at least 1");
    check.Require(s.maxDenV2 > s.minDenV2, "maxDenV2",
                  "must be above minDenV2 " + InParens(s.minDenV2) + twoValues);
    // No number a child must read or type is longer than an answer box.
    const std::string boxed = "must be at most " + std::to_string(kAnswerBoxMax) + ", three digits";
    check.Require(s.maxNum <= kAnswerBoxMax, "maxNum", boxed);
    check.Require(s.maxDen <= kAnswerBoxMax, "maxDen", boxed);
    check.Require(s.maxNumV2 <= kAnswerBoxMax, "maxNumV2", boxed);
    check.Require(s.maxDenV2 <= kAnswerBoxMax, "maxDenV2", boxed);
}

void CheckRepresentation(LimitChecker& check, const ActivitySettings& s, int32_t barCapacity)
{
    const std::string bar = "must be at most the bar's divisions " + InParens(barCapacity);
    check.Require(s.minDen > s.minNum, "minDen",
                  "must be above minNum " + InParens(s.minNum) + " so a part stays empty");
    check.Require(s.maxDen > s.minDen, "maxDen", "must be above minDen " + InParens(s.minDen));
    check.Require(s.maxDen <= barCapacity, "maxDen", bar);
    check.Require(s.minDenV2 > s.minNumV2, "minDenV2",
                  "must be above minNumV2 " + InParens(s.minNumV2) + " so a part stays empty");
    check.Require(s.maxDenV2 <= barCapacity, "maxDenV2", bar);
}

void CheckSubtractionCanBeDrawn(LimitChecker& check, ActivityKind kind, const ActivitySettings& s)
{
    // A subtraction needs a first fraction with a whole part of at least 1.
    if (kind == ActivityKind::SUMA_Y_RESTA) {
        check.Require(s.maxNum >= s.minDen, "maxNum",
                      "must be at least minDen " + InParens(s.minDen) +
                          " so a subtraction can be drawn");
    }
    if (kind == ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM) {
        check.Require(s.maxNum >= 2, "maxNum", "must be at least 2 so a subtraction can be drawn");
    }
}

// The right option of a multiple-choice exercise, unreduced. The draws exclude the upper ends
// except right after max - 1, so the maxima themselves are taken.
std::optional<Fraction> LargestChoiceResult(ActivityKind kind, const ActivitySettings& s)
{
    const int64_t num = s.maxNumV2;
    const int64_t den = s.maxDenV2;
    switch (kind) {
    case ActivityKind::FRACCIONES_EQUIVALENTES:
        // The largest of the factors 2, 3 and 4.
        return Fraction{4 * num, 4 * den};
    case ActivityKind::SUMA_Y_RESTA:
        return Fraction{2 * num, den};
    case ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM:
        // Primes a*q + c*p, or a subtraction whose equal fractions raised a numerator by 2, over
        // at most 7*5; multiples a + c*m over a prime times at most 5.
        return Fraction{std::max(num * (kLargestPrime + kSecondPrime), (num + 2) * kLargestPrime),
                        kLargestPrime * kMaxMultiplier};
    case ActivityKind::MULTIPLICA:
        return Fraction{num * num, den * den};
    case ActivityKind::DIVIDE:
        return Fraction{num * den, den * num};
    default:
        return std::nullopt;
    }
}

void RequireFits(LimitChecker& check, std::optional<Fraction> largest, const char* numField,
                 const char* denField, const std::string& what)
{
    if (!largest) {
        return;
    }
    const std::string message = "the largest " + what + " " + std::to_string(largest->numerator) +
                                "/" + std::to_string(largest->denominator) +
                                " does not fit three digits per box";
    check.Require(largest->numerator <= kAnswerBoxMax, numField, message);
    check.Require(largest->denominator <= kAnswerBoxMax, denField, message);
}

void CheckResultFitsBoxes(LimitChecker& check, ActivityKind kind, const ActivitySettings& s)
{
    RequireFits(check, LargestResult(kind, s), "maxNum", "maxDen", "result");
    RequireFits(check, LargestChoiceResult(kind, s), "maxNumV2", "maxDenV2", "option");
}

std::optional<std::string> CheckKind(ActivityKind kind, const ActivitySettings& s,
                                     int32_t barCapacity)
{
    LimitChecker check(GameSettingsSO::SettingsFieldName(kind));
    CheckCommonRanges(check, s);
    if (kind == ActivityKind::REPRESENTA) {
        CheckRepresentation(check, s, barCapacity);
    }
    CheckSubtractionCanBeDrawn(check, kind, s);
    CheckResultFitsBoxes(check, kind, s);
    return check.violation;
}

std::optional<std::string> CheckGlobals(const GameSettingsSO& settings)
{
    LimitChecker check("");
    RequireBetween(check, settings.maxSkips, 0, kMaxSkips, "maxSkips");
    RequireBetween(check, settings.pointsPerRight, 1, kMaxPointsPerRight, "pointsPerRight");
    RequireBetween(check, settings.nEjercicios1vs1, 1, kMaxExercises1vs1, "nEjercicios1vs1");
    return check.violation;
}

} // namespace

std::optional<std::string> FindTuningLimitViolation(const GameSettingsSO& settings,
                                                    int32_t barCapacity)
{
    if (auto violation = CheckGlobals(settings)) {
        return violation;
    }
    for (std::size_t i = 0; i < kActivityKindCount; ++i) {
        const auto kind = static_cast<ActivityKind>(i);
        if (auto violation = CheckKind(kind, *settings.SettingsFor(kind), barCapacity)) {
            return violation;
        }
    }
    return std::nullopt;
}
