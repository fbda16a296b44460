// The base of the two-player exercises: one component serves one player, turning that player's
// keys into digits in their boxes, judging the typed fraction against the exercise of their
// position and reporting a solved or skipped exercise to the match. No timer, score or messages:
// a right answer moves the player on after one frame, a wrong one marks the wrong boxes and the
// player tries again. Any fraction equal in value to the solution is right.
#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "exercises/ejercicio.h"
#include "exercises/keypad_inputs.h"

#include <cstdint>
#include <optional>

class MatchController;
class Player;

class ActivityGeneric1vs1 : public engine::Component {
public:
    // Set by the match whenever the component is handed to a player.
    Player* targetPlayer = nullptr;
    // This component's exercise display, in its player's half.
    engine::GameObject* activityUI = nullptr;
    MatchController* act_manager = nullptr;
    Ejercicio ejercicio;
    // The expected answer, unreduced.
    int32_t numResult = 0;
    int32_t denResult = 0;

    // Shows the exercise and its display.
    virtual void StartActivity(const Ejercicio& e);
    virtual void SetEjercicio(const Ejercicio& e);
    virtual void Correct();
    // A flag set to true marks that part of the answer as wrong.
    virtual void Wrong(std::optional<bool> num, std::optional<bool> den);
    virtual void CheckCorrect();

    void HandleInput(KeypadInputs input);
    void AddNumber(int number);
    // Empties the whole selected box.
    void CleanSelectedNumber();
    void KeyInputSkip();
    void Acierto();
    engine::Routine C_AciertoAnim();
    void Fallo(std::optional<bool> num, std::optional<bool> den);
    // Both boxes hold a number other than 0 (a lone 0 counts as empty).
    bool FraccionUserRellena() const;

protected:
    void Awake() override;

private:
    // Whether a typed part of the answer is counted wrong against the expected one: not when it
    // is that number, a divisor of it other than 1, or a multiple of it.
    static bool PartIsWrong(int typed, int expected);
};
