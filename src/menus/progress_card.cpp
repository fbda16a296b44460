/*
 * Turns one KindProgress into a tree of boxes, shapes and labels under a given parent. Build makes
 * the card's face and header, then passes the card to BuildChart and BuildStats; BuildChart draws
 * the axes and the best line before BuildBars and BuildDates fill the same plot. Bars and best
 * line share Scale, so a bar with the best score ends at the line. The chart needs at least one
 * recent run, because BuildDates reads the first and last entries.
 */
#include "menus/progress_card.h"

#include "exercises/activity_kind_names.h"
#include "presentation/ui_builder.h"

#include <algorithm>
#include <ctime>

using engine::Color;
using engine::GameObject;
using engine::HorizontalAlign;

namespace {

constexpr Color kCardFace = Color::FromRgb(0xEEF3FB);
constexpr Color kSoftInk = Color::FromRgb(0x2B2D42, 0.65f);
constexpr Color kBestGold = Color::FromRgb(0xE59A00);
constexpr Color kBestBar = Color::FromRgb(0xFFB703);

// The plot inside the chart's box; the axis labels sit left of it and below it.
constexpr float kLeft = 110;
constexpr float kRight = 900;
constexpr float kTop = 60;
constexpr float kBottom = 300;
// The best score stands this far below the top, leaving room for the number over its bar.
constexpr float kHeadroom = 1.15f;
constexpr float kBarWidth = 52;
constexpr float kDateWidth = 200;
// A run without points still shows a bar, so a parent sees it was played.
constexpr float kLowestBar = 4;

engine::TextLabel* Number(GameObject* parent, const char* name, engine::Rect rect,
                          const std::string& text, const char* font, int size, Color color,
                          HorizontalAlign align)
{
    // Takes finished text such as scores and dates; wording with an English source goes through
    // Caption instead.
    engine::TextLabel* label =
        UiBuilder::Label(UiBuilder::Box(parent, name, rect), text, font, size, color);
    label->horizontalAlign = align;
    return label;
}

engine::TextLabel* Caption(GameObject* parent, const char* name, engine::Rect rect,
                           const char* english, const char* font, int size, Color color,
                           HorizontalAlign align)
{
    engine::TextLabel* label =
        UiBuilder::Words(UiBuilder::Box(parent, name, rect), english, font, size, color);
    label->horizontalAlign = align;
    return label;
}

void Bar(GameObject* parent, const char* name, engine::Rect rect, Color color)
{
    // A bar is decoration, so it is kept out of raycasts.
    UiBuilder::Shape(UiBuilder::Box(parent, name, rect), engine::ImageShape::Rectangle, color)
        ->raycastTarget = false;
}

// Chart units per point: the best score stands a little below the top.
float Scale(const KindProgress& progress)
{
    // The floor of 1 keeps the callers from dividing by zero when the best score is 0. A best of
    // 100 gives 115, which puts its bar at about 209 of the plot's 240 units.
    return static_cast<float>(std::max(progress.best, 1)) * kHeadroom;
}

} // namespace

std::string ProgressCard::ChartName(ActivityKind kind, int variant)
{
    // Build cuts the six characters of "chart_" off this name, so a change of prefix has to be
    // made there too.
    return std::string("chart_") + ActivityKindName(kind) + "_V" + std::to_string(variant);
}

std::string ProgressCard::LocalDate(std::int64_t unixSeconds)
{
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    // Converts with the device's time zone, so the same moment can fall on different days on two
    // devices.
    localtime_r(&time, &parts);
    char text[32];
    // The returned length leaves out the terminator and is 0 if the text does not fit; the ten
    // characters of a date fit easily.
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
    return std::string(text, length);
}

GameObject* ProgressCard::Build(GameObject* parent, float y, const KindProgress& progress,
                                const char* activityName)
{
    // Swaps the prefix: "chart_SUMA_Y_RESTA_V0" becomes "card_SUMA_Y_RESTA_V0", so card and chart
    // can each be found by name.
    const std::string name = "card_" + ChartName(progress.kind, progress.variant).substr(6);
    GameObject* card = UiBuilder::Box(parent, name.c_str(), {40, y, kWidth, kHeight});
    UiBuilder::Shape(card, engine::ImageShape::RoundedRectangle, kCardFace, 40)->raycastTarget =
        false;
    Caption(card, "title", {40, 20, 560, 80}, activityName, UiBuilder::kBold, 52, UiBuilder::kInk,
            HorizontalAlign::Left);
    // Variant 0 is the typed one; any other value is labelled multiple choice.
    Caption(card, "variant", {600, 20, 360, 80},
            progress.variant == 0 ? "Typed answer" : "Multiple choice", UiBuilder::kRegular, 40,
            kSoftInk, HorizontalAlign::Right);
    BuildChart(card, progress);
    BuildStats(card, progress);
    return card;
}

void ProgressCard::BuildChart(GameObject* card, const KindProgress& progress)
{
    // The box ends at 510 on the card, just above the figures that BuildStats places at 520.
    GameObject* chart = UiBuilder::Box(card, ChartName(progress.kind, progress.variant).c_str(),
                                       {40, 110, 920, 400});
    Caption(chart, "axisTitle", {0, 0, 400, 44}, "Score", UiBuilder::kBold, 34, kSoftInk,
            HorizontalAlign::Left);
    // The axes lie just outside the plot, and the extra 4 units make them meet in the corner, so
    // neither covers a bar's foot.
    Bar(chart, "yAxis", {kLeft - 4, kTop, 4, kBottom - kTop + 4}, UiBuilder::kInk);
    Bar(chart, "xAxis", {kLeft - 4, kBottom, kRight - kLeft + 4, 4}, UiBuilder::kInk);
    Number(chart, "yZero", {0, kBottom - 22, kLeft - 16, 44}, "0", UiBuilder::kRegular, 32,
           kSoftInk, HorizontalAlign::Right);
    // y grows downwards, so heights are subtracted from kBottom. A best of 100 lands at about 91,
    // a best of 0 on the axis itself.
    const float bestY =
        kBottom - (kBottom - kTop) * static_cast<float>(progress.best) / Scale(progress);
    Bar(chart, "bestLine", {kLeft, bestY - 1, kRight - kLeft, 3}, kBestBar);
    // Half the label's height of 44 is taken off to centre the number on the line.
    Number(chart, "yBest", {0, bestY - 22, kLeft - 16, 44}, std::to_string(progress.best),
           UiBuilder::kBold, 34, kBestGold, HorizontalAlign::Right);
    BuildBars(chart, progress);
    BuildDates(chart, progress);
    Caption(chart, "xAxisTitle", {kLeft, kBottom + 56, kRight - kLeft, 42}, "Recent runs",
            UiBuilder::kRegular, 30, kSoftInk, HorizontalAlign::Center);
}

// The day of the first bar at its left, the day of the last one under it; when the two would
// run into each other the last one, the more telling, stays alone.
void ProgressCard::BuildDates(GameObject* chart, const KindProgress& progress)
{
    const float below = kBottom + 10;
    // The slot is a tenth of the width, 79 units, however few runs there are; BuildBars uses the
    // same width, which keeps dates and bars aligned.
    const float slot = (kRight - kLeft) / static_cast<float>(kBars);
    const float lastCentre = kLeft + (static_cast<float>(progress.recent.size()) - 0.5f) * slot;
    // The clamp keeps the label within the plot. With one run the centre is 149.5 and the label
    // moves from 49.5 to 110; with ten it moves from 760.5 to 700.
    const float lastX = std::clamp(lastCentre - kDateWidth / 2, kLeft, kRight - kDateWidth);
    // Both dates need 10 units between them, so the last must start at 320 or later. Four runs put
    // it at 286.5 and show one date, five put it at 365.5 and show both.
    if (progress.recent.size() > 1 && lastX >= kLeft + kDateWidth + 10) {
        Number(chart, "firstDate", {kLeft, below, kDateWidth, 42},
               LocalDate(progress.recent.front().playedAt), UiBuilder::kRegular, 30, kSoftInk,
               HorizontalAlign::Left);
    }
    Number(chart, "lastDate", {lastX, below, kDateWidth, 42},
           LocalDate(progress.recent.back().playedAt), UiBuilder::kRegular, 30, kSoftInk,
           HorizontalAlign::Center);
}

void ProgressCard::BuildBars(GameObject* chart, const KindProgress& progress)
{
    const float slot = (kRight - kLeft) / static_cast<float>(kBars);
    const float scale = Scale(progress);
    for (std::size_t i = 0; i < progress.recent.size(); ++i) {
        const int score = progress.recent[i].score;
        // With a best of 100, a score of 50 gives about 104 units and a score of 0 gets the
        // minimum of 4.
        const float height =
            std::max(kLowestBar, (kBottom - kTop) * static_cast<float>(score) / scale);
        // Centres the bar in its slot with 13.5 units free on each side, so the first starts at
        // 123.5.
        const float x = kLeft + static_cast<float>(i) * slot + (slot - kBarWidth) / 2;
        const std::string index = std::to_string(i);
        // Runs that tie for the best are all highlighted, but a score of 0 never is, even when it
        // is the best.
        const bool best = score == progress.best && score > 0;
        Bar(chart, ("bar" + index).c_str(), {x, kBottom - height, kBarWidth, height},
            best ? kBestBar : UiBuilder::kBlue);
        // The box is 24 units wider than the bar on each side, which keeps the number centred over
        // it.
        Number(chart, ("value" + index).c_str(),
               {x - 24, kBottom - height - 40, kBarWidth + 48, 38}, std::to_string(score),
               UiBuilder::kBold, 30, UiBuilder::kInk, HorizontalAlign::Center);
    }
}

void ProgressCard::BuildStats(GameObject* card, const KindProgress& progress)
{
    // Without a percentage the card shows a dash, which stays distinct from a real "0 %".
    const std::optional<int> percent = progress.RightPercent();
    struct Stat {
        const char* name;
        const char* caption;
        std::string value;
    };
    // The order here sets the columns from left to right, and the first entry takes the gold
    // colour below.
    const Stat stats[] = {
        {"best", "Best score", std::to_string(progress.best)},
        {"rightShare", "Right answers", percent ? std::to_string(*percent) + " %" : "-"},
        {"lastPlayed", "Last played", LocalDate(progress.lastPlayed)},
    };
    for (std::size_t i = 0; i < std::size(stats); ++i) {
        // The columns start at 40, 350 and 660; the last ends at 960, leaving the same margin of
        // 40 on both sides.
        const float x = 40 + static_cast<float>(i) * 310;
        GameObject* stat = UiBuilder::Box(card, stats[i].name, {x, 520, 300, 130});
        Caption(stat, "caption", {0, 0, 300, 50}, stats[i].caption, UiBuilder::kRegular, 34,
                kSoftInk, HorizontalAlign::Left);
        Number(stat, "value", {0, 50, 300, 70}, stats[i].value, UiBuilder::kBold, 52,
               i == 0 ? kBestGold : UiBuilder::kInk, HorizontalAlign::Left);
    }
}
