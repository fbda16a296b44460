// The pieces an exercise screen is built from, shared by the single-player and the two-player
// scenes: a fraction written stacked, an operation sign centred on the fraction bars, an answer
// box, the divided bar of the representation exercises and the face of a keypad key. Each is
// drawn at its single-player size times `scale`, so the two screens read alike.
#pragma once

#include "engine/game_object.h"
#include "engine/text_label.h"
#include "engine/vec.h"
#include "exercises/keypad_inputs.h"

#include <string>

class BarDivisionsManager;
class FraccionModelo;
class NumberSelection;

class ExerciseWidgets {
public:
    // The height of an unscaled fraction, its bar centred 190 down.
    static constexpr float kFractionHeight = 380;
    static constexpr float kFractionBarCentre = 190;

    // The width of an unscaled fraction of numbers; a fraction of products is drawn wider.
    static constexpr float kFractionWidth = 200;

    // A fraction whose left edge is at `x` and whose bar is centred at `barY` of the parent.
    static FraccionModelo* Fraction(engine::GameObject* parent, const char* name, float x,
                                    float barY, float scale = 1, float width = kFractionWidth);
    // An operation sign centred on the fraction bars at `barY` of the parent, drawn whole at
    // `size`.
    static engine::TextLabel* Sign(engine::GameObject* parent, const char* name, float x,
                                   float width, float barY, const std::string& sign, int size);
    // An answer box whose top-left corner is at `position`.
    static NumberSelection* AnswerBox(engine::GameObject* parent, const char* name,
                                      engine::Vector2 position, float scale = 1);
    static BarDivisionsManager* Bar(engine::GameObject* parent, engine::Rect rect, int divisions);
    // A key of the keypad in `rect`: its picture, and its digit for a digit key.
    static engine::GameObject* Key(engine::GameObject* keypad, KeypadInputs input,
                                   engine::Rect rect);
    // "button7", "buttonErase", "buttonCheck", "buttonSkip".
    static std::string KeyName(KeypadInputs input);
};
