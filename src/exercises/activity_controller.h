// What a single-player activity, its answer boxes and its answer buttons ask of the scene that
// runs them: the records of the run, the input block, the selection among the answer boxes, the
// running activity, the skip marks, the score and time displays, the answer sounds and the end of
// the run. The scene's controller implements it, so the exercises never depend on the scene that
// lays them out.
#pragma once

#include "exercises/keypad_inputs.h"

#include <string_view>

class ActivityGeneric;
class AudioEffectSO;
class GameStatus;
class NumberSelection;
struct ActivitySettings;
struct GameSettingsSO;

class ActivityController {
public:
    // The controller of the single-player scene that is loaded, or none.
    static ActivityController* Instance() { return instance; }

    virtual const GameSettingsSO& GameSettings() const = 0;
    // The tuning record of the kind being played.
    virtual const ActivitySettings& CurrentSettings() const = 0;
    virtual GameStatus& Status() const = 0;

    // True blocks every input (keys not interactive, a screen-wide blocker shown).
    virtual void SetInputBlockerStatus(bool status) = 0;
    virtual bool IsInputBlocked() const = 0;
    virtual void UpdateSkipsUI() = 0;
    // Records and shows the final score; reads the activity's score at the moment of the call.
    virtual void ActivityIsEnded() = 0;
    virtual void KeypadInput(KeypadInputs input) = 0;
    // The activity the scene enabled, or none.
    virtual ActivityGeneric* CurrentActivity() const = 0;

    virtual void SubscribeEditableNumbersChannel(NumberSelection* ns) = 0;
    virtual void NewEditableNumberSelected(NumberSelection* ns) = 0;
    virtual void DeselectAllEditableNumbers() = 0;
    // The box that receives digits, or none.
    virtual NumberSelection* SelectedNumber() const = 0;

    virtual void ShowTimeLeft(std::string_view text) = 0;
    virtual void SetScoreUIValue(int score) = 0;
    virtual void GivePointsAnim(int newTotalScore, int scoreToAdd) = 0;
    virtual const AudioEffectSO* RightFractionSound() const = 0;
    virtual const AudioEffectSO* WrongFractionSound() const = 0;

protected:
    ~ActivityController() = default;
    // The implementer registers itself while its scene is loaded and clears itself when it goes.
    static void SetInstance(ActivityController* controller) { instance = controller; }

private:
    static inline ActivityController* instance = nullptr;
};
