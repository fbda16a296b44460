/*
 * Builds and shows the list of worked solutions. Open() creates the cards on its first call, each
 * placed below the last by the height BuildItem() returns, and later calls only show them again
 * from the start. Within a card, the answers, the row of steps and the notes are stacked the same
 * way: each builder takes its top and returns the height it used. Terms are measured unscaled
 * first, so that one scale can fit the whole row to the card.
 */
#include "activity_scene/mistakes_panel.h"

#include "engine/input.h"
#include "engine/scroll_rect_ex.h"
#include "exercises/bar_divisions_manager.h"
#include "exercises/exercise_widgets.h"
#include "exercises/fraccion_modelo.h"
#include "exercises/missed_exercises.h"
#include "exercises/worked_solution.h"
#include "presentation/audio_manager.h"
#include "presentation/ui_builder.h"

#include <algorithm>
#include <string>
#include <vector>

using engine::Color;
using engine::GameObject;

namespace {

constexpr float kItemWidth = 920;
constexpr float kItemGap = 24;
constexpr float kPad = 24;
// The child's answer and the right one, a fraction 100 x 190.
constexpr float kAnswerScale = 0.5f;
// The largest scale of the steps; a long row is drawn smaller to fit the card.
constexpr float kStepScale = 0.42f;
// Unscaled widths of the step terms, beside a fraction's 380 height.
constexpr float kSymbolWidth = 150;
constexpr float kBarWidth = 1100;
constexpr float kBarHeight = 180;
constexpr float kTermGap = 20;
constexpr float kDigitWidth = 72;
constexpr float kNoteHeight = 64;
constexpr Color kTint = Color::FromRgb(0xF1F5FC);
constexpr Color kWrong = Color::FromRgb(0xEF476F);

// Counts characters rather than bytes by skipping UTF-8 continuation bytes, whose top two bits are
// 10. "12 × 10" takes 8 bytes but counts as 7, since the sign is two bytes long.
std::size_t CodePoints(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string PartText(int part)
{
    // A part that is zero or negative has no number to show and becomes a question mark.
    return part > 0 ? std::to_string(part) : "?";
}

// Wide enough for its longer part: a product such as "12 × 10" needs more than a number.
float TermWidth(const WorkedSolution::Term& term)
{
    switch (term.type) {
    case WorkedSolution::Term::Type::Fraction: {
        const std::size_t longer = std::max(CodePoints(term.top), CodePoints(term.bottom));
        // "12 × 10" has 7 characters and gets 7 * 72 + 40 = 544. A two-digit number would need
        // only 184, so the normal fraction width applies.
        return std::max(ExerciseWidgets::kFractionWidth,
                        kDigitWidth * static_cast<float>(longer) + 40);
    }
    case WorkedSolution::Term::Type::Bar:
        return kBarWidth;
    case WorkedSolution::Term::Type::Symbol:
        break;
    }
    return kSymbolWidth;
}

// The fraction is placed by the height of its bar, so fractions, signs and bars given the same
// barY line up. The result is returned for callers that attach more to it, such as the strike.
FraccionModelo* ShownFraction(GameObject* parent, const char* name, float x, float barY,
                              float scale, float width, const std::string& top,
                              const std::string& bottom, Color color)
{
    FraccionModelo* fraction = ExerciseWidgets::Fraction(parent, name, x, barY, scale, width);
    fraction->numerador->SetText(top);
    fraction->denominador->SetText(bottom);
    fraction->numerador->color = color;
    fraction->denominador->color = color;
    return fraction;
}

// A sign centred on the fraction bars at `barY`: Andika's maths signs sit 1770/2048 of the size
// below the top of its 3300/2048 line.
void StepSymbol(GameObject* parent, const std::string& name, float x, float width, float barY,
                const std::string& symbol, int size)
{
    // One font unit at this size. At size 80 the box starts about 69 above barY and is about 129
    // high.
    const float em = static_cast<float>(size) / 2048;
    GameObject* box = UiBuilder::Box(parent, name.c_str(), {x, barY - 1770 * em, width, 3300 * em});
    // Shrinking is off so that the sign keeps the size its vertical position was computed for.
    UiBuilder::Label(box, symbol, UiBuilder::kBold, size, UiBuilder::kBlue)->shrinkToFit = false;
}

// The terms in one centred row; its height.
float BuildSteps(GameObject* item, const WorkedSolution& worked, float top)
{
    // Starting one gap below zero cancels the gap added after the last term. A fraction, a sign
    // and a fraction of normal width give 200 + 150 + 200 plus two gaps, 590.
    float total = -kTermGap;
    for (const WorkedSolution::Term& term : worked.terms) {
        total += TermWidth(term) + kTermGap;
    }
    // 590 fits at the full 0.42. Two bars with a sign between them come to 2390, so the scale
    // drops to 872 / 2390, about 0.36. The lower limit of 1 keeps the divisor positive when there
    // are no terms and the total is -20.
    const float scale = std::min(kStepScale, (kItemWidth - 2 * kPad) / std::max(total, 1.0f));
    const float height = ExerciseWidgets::kFractionHeight * scale;
    GameObject* steps = UiBuilder::Box(item, "steps", {0, top, kItemWidth, height});
    const float barY = ExerciseWidgets::kFractionBarCentre * scale;
    float x = (kItemWidth - total * scale) / 2;
    for (std::size_t i = 0; i < worked.terms.size(); ++i) {
        const WorkedSolution::Term& term = worked.terms[i];
        const std::string name = "term" + std::to_string(i);
        const float width = TermWidth(term);
        switch (term.type) {
        case WorkedSolution::Term::Type::Fraction:
            ShownFraction(steps, name.c_str(), x, barY, scale, width, term.top, term.bottom,
                          UiBuilder::kInk);
            break;
        case WorkedSolution::Term::Type::Symbol:
            // Unlike ShownFraction(), which takes the plain width and the scale, StepSymbol()
            // knows no scale, so width and font size are passed already scaled: 130 at 0.42
            // becomes 54, cut to a whole number.
            StepSymbol(steps, name, x, width * scale, barY, term.top,
                       static_cast<int>(130 * scale));
            break;
        case WorkedSolution::Term::Type::Bar: {
            // Half the scaled height above barY centres the bar on the same line as the fractions
            // and signs.
            const engine::Rect rect{x, barY - kBarHeight * scale / 2, width * scale,
                                    kBarHeight * scale};
            // A bar is created with at least one part, even when the term names none.
            BarDivisionsManager* bar = ExerciseWidgets::Bar(steps, rect, std::max(term.parts, 1));
            bar->Owner().SetName(name);
            bar->SetFraction(term.filled, term.parts);
            break;
        }
        }
        // Moves on by the same width and gap that went into the total; a different step here would
        // push the row off centre.
        x += (width + kTermGap) * scale;
    }
    return height;
}

// Each named number on its own line: the words end at the middle, the number starts there.
float BuildNotes(GameObject* item, const WorkedSolution& worked, float top)
{
    // Rows have a fixed height, so three notes return 192 and none returns 0. The words end at 450
    // and the number starts at 470, leaving 10 on either side of the card's middle.
    float y = top;
    for (std::size_t i = 0; i < worked.notes.size(); ++i) {
        const std::string index = std::to_string(i);
        engine::TextLabel* words =
            UiBuilder::Words(UiBuilder::Box(item, ("note" + index).c_str(),
                                            {kPad, y, kItemWidth / 2 - kPad - 10, kNoteHeight}),
                             worked.notes[i].english, UiBuilder::kRegular, 44, UiBuilder::kInk);
        words->horizontalAlign = engine::HorizontalAlign::Right;
        engine::TextLabel* number = UiBuilder::Label(
            UiBuilder::Box(item, ("noteNumber" + index).c_str(),
                           {kItemWidth / 2 + 10, y, 200, kNoteHeight}),
            std::to_string(worked.notes[i].number), UiBuilder::kBold, 48, UiBuilder::kBlue);
        number->horizontalAlign = engine::HorizontalAlign::Left;
        y += kNoteHeight;
    }
    return y - top;
}

} // namespace

void MistakesPanel::Open(const MissedExercises& missed)
{
    // The flag is set only once there is a content object to build into, so an opening without one
    // does not use up the single build. After it, the argument is no longer read.
    if (!built && content) {
        float top = 0;
        for (std::size_t i = 0; i < missed.Size(); ++i) {
            top += BuildItem(i, missed.Newest(i), top) + kItemGap;
        }
        // Takes off the gap after the last card. With no cards this would give -24, hence the
        // limit at 0.
        content->Transform().sizeDelta.y = std::max(top - kItemGap, 0.0f);
        built = true;
    }
    Owner().SetActive(true);
    if (auto* scroll =
            content ? content->Parent()->GetComponent<engine::ScrollRectEx>() : nullptr) {
        // Done at every opening, so the position left by an earlier visit does not carry over.
        scroll->SetVerticalNormalizedPosition(1);
    }
    if (_animator) {
        _animator->Play("FadeIn");
    }
    open = true;
}

void MistakesPanel::B_Close()
{
    AudioManager::PlayButtonBackEffect();
    open = false;
    Owner().SetActive(false);
}

void MistakesPanel::Update()
{
    // Escape counts only while the panel is open; otherwise it would play the back sound with
    // nothing to close.
    if (open && engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        B_Close();
    }
}

float MistakesPanel::BuildItem(std::size_t index, const MissedExercise& missed, float top) const
{
    // The box starts with height 0 because the steps and notes decide how tall it gets; the real
    // height is set at the end.
    GameObject* item =
        UiBuilder::Box(content, ("item" + std::to_string(index)).c_str(), {0, top, kItemWidth, 0});
    UiBuilder::Shape(item, engine::ImageShape::RoundedRectangle, kTint, 36);

    // The child's answer crossed out, an arrow, the right answer.
    const float answerWidth = ExerciseWidgets::kFractionWidth * kAnswerScale;
    const float arrowWidth = 120;
    // Centres the group of two 100-wide answers, the 120-wide arrow and two gaps of 20: left is
    // 280, the arrow runs from 400 to 520 and the right answer from 540 to 640, which leaves 280
    // on the other side.
    const float left = (kItemWidth - 2 * answerWidth - arrowWidth - 40) / 2;
    const float barY = kPad + ExerciseWidgets::kFractionBarCentre * kAnswerScale;
    const Solution& given = missed.userAnswer;
    FraccionModelo* user =
        ShownFraction(item, "userAnswer", left, barY, kAnswerScale, ExerciseWidgets::kFractionWidth,
                      PartText(given.numerador), PartText(given.denominador), kWrong);
    // A child of the crossed-out fraction, so its box is relative to that fraction: it starts 10
    // to the left and is 20 wider, reaching past both sides.
    engine::Image* strike = UiBuilder::Sprite(
        UiBuilder::Box(&user->Owner(), "strike",
                       {-10, 0, answerWidth + 20, ExerciseWidgets::kFractionHeight * kAnswerScale}),
        "Art/ActivityScene/strike_out.svg");
    // Lets the drawing stretch to the box instead of keeping its own proportions.
    strike->preserveAspect = false;
    strike->raycastTarget = false;
    StepSymbol(item, "arrow", left + answerWidth + 20, arrowWidth, barY, "→", 80);
    const Solution& right = missed.ejercicio.solution;
    ShownFraction(item, "rightAnswer", left + answerWidth + arrowWidth + 40, barY, kAnswerScale,
                  ExerciseWidgets::kFractionWidth, PartText(right.numerador),
                  PartText(right.denominador), UiBuilder::kGreen);

    // Dereferences gameSettingsSO, which therefore has to be set before the first opening that has
    // cards to build.
    const WorkedSolution worked = WorkedSolution::For(missed, *gameSettingsSO);
    // The answers end at 24 + 190, and 16 more puts the steps at 230. A row at full scale is 159.6
    // high, so with the 12 after it the notes start at 401.6; two of them and the bottom padding
    // make a card of 553.6.
    float y = kPad + ExerciseWidgets::kFractionHeight * kAnswerScale + 16;
    y += BuildSteps(item, worked, y) + 12;
    y += BuildNotes(item, worked, y);
    const float height = y + kPad;
    item->Transform().sizeDelta.y = height;
    return height;
}
