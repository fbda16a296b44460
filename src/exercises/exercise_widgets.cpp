#include "exercises/exercise_widgets.h"

#include "engine/horizontal_layout_group.h"
#include "engine/image.h"
#include "exercises/bar_divisions_manager.h"
#include "exercises/fraccion_modelo.h"
#include "exercises/number_selection.h"
#include "presentation/ui_builder.h"

#include <cmath>

using engine::Color;
using engine::GameObject;
using engine::Rect;

namespace {

std::string Art(const char* file)
{
    return std::string("Art/ActivityScene/") + file;
}

int Scaled(int size, float scale)
{
    return static_cast<int>(std::lround(static_cast<float>(size) * scale));
}

const char* KeyArt(KeypadInputs input)
{
    switch (input) {
    case KeypadInputs::BORRAR:
        return "key_erase.svg";
    case KeypadInputs::OK:
        return "key_check.svg";
    case KeypadInputs::SKIP:
        return "key_skip.svg";
    default:
        return "key_digit.svg";
    }
}

bool IsDigit(KeypadInputs input)
{
    return input >= KeypadInputs::CERO && input <= KeypadInputs::NUEVE;
}

} // namespace

FraccionModelo* ExerciseWidgets::Fraction(GameObject* parent, const char* name, float x, float barY,
                                          float scale, float unscaledWidth)
{
    const float width = unscaledWidth * scale;
    GameObject* object = UiBuilder::Box(
        parent, name, {x, barY - kFractionBarCentre * scale, width, kFractionHeight * scale});
    auto* fraction = object->AddComponent<FraccionModelo>();
    const int size = Scaled(130, scale);
    fraction->numerador =
        UiBuilder::Label(UiBuilder::Box(object, "numerador", {0, 0, width, 170 * scale}), "?",
                         UiBuilder::kBold, size, UiBuilder::kInk);
    UiBuilder::Shape(
        UiBuilder::Box(object, "bar", {10 * scale, 182 * scale, width - 20 * scale, 16 * scale}),
        engine::ImageShape::RoundedRectangle, UiBuilder::kInk, 8 * scale);
    fraction->denominador = UiBuilder::Label(
        UiBuilder::Box(object, "denominador", {0, 210 * scale, width, 170 * scale}), "?",
        UiBuilder::kBold, size, UiBuilder::kInk);
    return fraction;
}

// Drawn whole: Andika's minus is the plus's crossbar, so unshrunk the two have one length and
// weight. An outline in the sign's own colour makes the strokes half as heavy again as the bars,
// so a minus in line with them reads as a sign, not as one more bar. Andika's line is 3300/2048
// of the size tall, and its maths signs are centred 1770/2048 of the size below the line's top.
engine::TextLabel* ExerciseWidgets::Sign(GameObject* parent, const char* name, float x, float width,
                                         float barY, const std::string& sign, int size)
{
    const float em = static_cast<float>(size) / 2048;
    GameObject* box = UiBuilder::Box(parent, name, {x, barY - 1770 * em, width, 3300 * em});
    engine::TextLabel* label =
        UiBuilder::Styled(box, sign, size, UiBuilder::kBlue, UiBuilder::kBlue, size / 60);
    label->shrinkToFit = false;
    return label;
}

NumberSelection* ExerciseWidgets::AnswerBox(GameObject* parent, const char* name,
                                            engine::Vector2 position, float scale)
{
    const Rect face{0, 0, 250 * scale, 170 * scale};
    GameObject* object =
        UiBuilder::Box(parent, name, {position.x, position.y, face.width, face.height});
    auto* box = object->AddComponent<NumberSelection>();
    box->nonSelected = Color::FromRgb(0xDCE4F0);
    box->background =
        UiBuilder::Shape(UiBuilder::Box(object, "background", face),
                         engine::ImageShape::RoundedRectangle, UiBuilder::kWhite, 28 * scale);
    engine::Image* border =
        UiBuilder::Shape(UiBuilder::Box(object, "border", face), engine::ImageShape::RoundedOutline,
                         box->nonSelected, 28 * scale);
    border->outlineWidth = 8 * scale;
    border->raycastTarget = false;
    box->border = border;
    box->number = UiBuilder::Label(UiBuilder::Box(object, "number", face), "", UiBuilder::kBold,
                                   Scaled(120, scale), UiBuilder::kInk);
    return box;
}

// Divisions read apart at a glance: a white part with a dark rim, a filled one dark blue with a
// dotted pattern, so the count does not rest on hue alone.
BarDivisionsManager* ExerciseWidgets::Bar(GameObject* parent, Rect rect, int divisions)
{
    GameObject* object = UiBuilder::Box(parent, "fractionBar", rect);
    object->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 8;
    auto* bar = object->AddComponent<BarDivisionsManager>();
    for (int i = 1; i <= divisions; ++i) {
        GameObject* division =
            UiBuilder::Box(object, ("division" + std::to_string(i)).c_str(),
                           {0, 0, rect.width / static_cast<float>(divisions), rect.height});
        UiBuilder::Shape(division, engine::ImageShape::RoundedRectangle, UiBuilder::kWhite, 14)
            ->raycastTarget = false;
        GameObject* fill = division->AddChild("fill");
        fill->Transform().Stretch(5, 5, 5, 5);
        engine::Image* fillImage = UiBuilder::Sprite(fill, Art("bar_fill.svg"));
        fillImage->preserveAspect = false;
        fillImage->raycastTarget = false;
        GameObject* rim = division->AddChild("rim");
        rim->Transform().Stretch();
        engine::Image* rimImage =
            UiBuilder::Shape(rim, engine::ImageShape::RoundedOutline, UiBuilder::kInk, 14);
        rimImage->outlineWidth = 5;
        rimImage->raycastTarget = false;
        bar->children.push_back(division);
    }
    return bar;
}

std::string ExerciseWidgets::KeyName(KeypadInputs input)
{
    switch (input) {
    case KeypadInputs::BORRAR:
        return "buttonErase";
    case KeypadInputs::OK:
        return "buttonCheck";
    case KeypadInputs::SKIP:
        return "buttonSkip";
    default:
        return "button" + std::to_string(static_cast<int>(input));
    }
}

// The digit sits on the key's face, 45 % of the picture's height down (above its lip).
GameObject* ExerciseWidgets::Key(GameObject* keypad, KeypadInputs input, Rect rect)
{
    GameObject* object = UiBuilder::Box(keypad, KeyName(input).c_str(), rect);
    UiBuilder::Sprite(object, Art(KeyArt(input)));
    if (IsDigit(input)) {
        UiBuilder::Label(UiBuilder::Box(object, "digit", {0, 0, rect.width, rect.height * 0.9f}),
                         std::to_string(static_cast<int>(input)), UiBuilder::kBold,
                         Scaled(96, rect.width / 200), UiBuilder::kInk);
    }
    return object;
}
