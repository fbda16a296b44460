// The base of every single-player activity: the countdown, score and combo, the right-answer and
// wrong-answer routines, skips and the routing of keypad keys. Each kind derives from it and
// supplies its own exercises and answer check.
#pragma once

#include "engine/component.h"
#include "engine/routine.h"
#include "exercises/ejercicio.h"
#include "exercises/keypad_inputs.h"
#include "exercises/missed_exercises.h"
#include "exercises/solution.h"

#include <cstdint>
#include <optional>
#include <vector>

class ActivityController;
class ActivityMessages;

class ActivityGeneric : public engine::Component {
public:
    // Shared by all activities: set the moment a countdown reaches zero.
    static inline bool endOfActivity = false;
    // How long the right-answer and the wrong-answer feedback hold the input.
    static constexpr float kRightAnswerSeconds = 1.0f;
    static constexpr float kWrongAnswerSeconds = 1.5f;

    float maxTime = 0;
    float timer = 0;
    int32_t currentScore = 0;
    int32_t comboCount = 0;
    int32_t rightsCount = 0;
    // Wrong answers of the run, for the grown-ups' progress page.
    int32_t wrongsCount = 0;
    int32_t activity_variant = 0;
    ActivityController* activity_manager = nullptr;
    Ejercicio ejercicio;
    // Optional: every message is skipped when the scene has no panel.
    ActivityMessages* activityMessagesController = nullptr;
    // What the end display's worked solutions show; read only after the run.
    MissedExercises missed;

    virtual void StartGame();
    virtual void KeyInputZero() = 0;
    virtual void KeyInputOne() = 0;
    virtual void KeyInputTwo() = 0;
    virtual void KeyInputThree() = 0;
    virtual void KeyInputFour() = 0;
    virtual void KeyInputFive() = 0;
    virtual void KeyInputSix() = 0;
    virtual void KeyInputSeven() = 0;
    virtual void KeyInputEight() = 0;
    virtual void KeyInputNine() = 0;
    virtual void KeyInputErase() = 0;
    virtual void KeyInputCheck() = 0;
    virtual void KeyInputSkip();
    virtual void CheckCorrect() = 0;
    virtual void SetNewActivity() = 0;
    virtual void Correct();
    // A flag set to true marks that part of the answer as wrong.
    virtual void Incorrect(std::optional<bool> num, std::optional<bool> denom) = 0;
    virtual engine::Routine C_FalloAnim(std::optional<bool> num, std::optional<bool> denom);

    // Whether the upper end of a gap (a listed value, or max) can be drawn: the single-player
    // draws take it, the two-player generators keep it out unless the gap holds nothing else.
    enum class GapEnd { Drawn, Excluded };
    // A draw from [min, max] that avoids the ascending values of nonRepeat by choosing one of
    // the gaps between them first, each gap equally likely whatever its width; the upper end of
    // a gap can itself be drawn, unless `end` keeps it out. An empty list draws from [min, max).
    // -1 when the list does not fit the range.
    static int GetRandomNonRepeat(int min, const std::vector<int>& nonRepeat, int max,
                                  GapEnd end = GapEnd::Drawn);

    void SetMaxTime();
    engine::Routine TimerLoop();
    void HandleInput(KeypadInputs input);
    Ejercicio& GetEjercicio() { return ejercicio; }
    void Acierto();
    engine::Routine C_AciertoAnim();
    void Fallo(std::optional<bool> num, std::optional<bool> denom);

    // The exercise on screen as its worked solution tells it: what was posed, with a right
    // answer in `solution`. Kinds that keep less in `ejercicio` fill in the rest.
    virtual Ejercicio PosedExercise() const { return ejercicio; }
    // What the child typed or chose for the exercise on screen; a part of 0 is empty.
    virtual Solution GivenAnswer() const = 0;
    // Notes the exercise on screen among the missed ones, with the answer given to it.
    void RecordMissed();

protected:
    void Awake() override;

private:
    void CountDownOneFrame();
    void ShowTimeLeft() const;
};
