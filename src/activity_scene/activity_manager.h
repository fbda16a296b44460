// The controller of the scene "Actividad": picks and enables the one activity that matches the
// kind and variant chosen in the selector, plays the intro (and the tutorial of the kind and
// variant), routes keypad keys to the activity, keeps exactly one answer box selected, draws the
// remaining skips, blocks input during feedback and, when the countdown ends, stores the best
// score and opens the end display.
#pragma once

#include "engine/component.h"
#include "engine/fade_group.h"
#include "engine/image.h"
#include "engine/styled_text_label.h"
#include "engine/text_label.h"
#include "exercises/activity_controller.h"
#include "exercises/activity_kind.h"
#include "exercises/keypad_inputs.h"

#include <array>
#include <vector>

// Forward declarations are enough because this header only holds pointers and references to these
// types. A source file that calls their members has to include their own headers.
class ActivityGeneric;
struct ActivitySettings;
class AnimCanvasGroupPlayer;
class AnimRectTransformPositionPlayer;
class AudioEffectSO;
class EndOfActivityDisplay;
class GameStatus;
class KeyboardAlternativeInput;
class NumberSelection;
class ScoreUIController;
struct GameSettingsSO;

// The class has two faces: as a Component it takes part in the scene through Awake, Start, Update
// and OnDestroy, and as an ActivityController it is what the activities talk to. A member marked
// override below can be reached through that interface; the others need a pointer to this class.
class ActivityManager : public engine::Component, public ActivityController {
public:
    // This pointer and the next two start null, and GameSettings(), CurrentSettings() and Status()
    // dereference them without a test. They must be set before an activity asks for them.
    const ActivitySettings* actSettingsSO = nullptr;
    const GameSettingsSO* gameSettingsSO = nullptr;
    GameStatus* gameStatusSO = nullptr;
    engine::GameObject* inputBlockerGO = nullptr;
    ActivityKind currentActKind = ActivityKind::REPRESENTA;
    // 0 is the typed answer and 1 multiple choice, the numbering the --variant option uses.
    int current_variant = 0;
    engine::StyledTextLabel* exerciseTitleText = nullptr;
    AnimCanvasGroupPlayer* timerCG = nullptr;
    AnimCanvasGroupPlayer* backButtonCG = nullptr;
    AnimCanvasGroupPlayer* scoreCG = nullptr;
    AnimCanvasGroupPlayer* inputsCG = nullptr;
    AnimRectTransformPositionPlayer* titleAnimPlayer = nullptr;
    engine::FadeGroup* activitiesContainer = nullptr;
    const AudioEffectSO* rightFractionSound = nullptr;
    const AudioEffectSO* wrongFractionSound = nullptr;
    engine::FadeGroup* skipsCG = nullptr;
    engine::Image* skipFill1 = nullptr;
    engine::Image* skipFill2 = nullptr;
    engine::Image* skipFill3 = nullptr;
    engine::GameObject* tutorialsContainerGO = nullptr;
    AnimCanvasGroupPlayer* fadeInTutorialPlayer = nullptr;
    AnimCanvasGroupPlayer* fadeOutTutorialPlayer = nullptr;
    // Each tutorial of this set has a field of its own, while tutorialV2GOs below takes its length
    // from kActivityKindCount. A new kind therefore lengthens that array by itself but needs a new
    // field here.
    engine::GameObject* representaTutorialGO = nullptr;
    engine::GameObject* equivalenteTutorialGO = nullptr;
    engine::GameObject* simplificaTutorialGO = nullptr;
    engine::GameObject* sumaRestaTutorialGO = nullptr;
    engine::GameObject* sumaRestaDistintoDenoTutorialGO = nullptr;
    engine::GameObject* multiplicaTutorialGO = nullptr;
    engine::GameObject* divideTutorialGO = nullptr;
    // The multiple-choice variant's tutorials, in ActivityKind order.
    std::array<engine::GameObject*, kActivityKindCount> tutorialV2GOs{};
    bool bShowingTutorial = false;
    ScoreUIController* scoreUIController = nullptr;
    engine::TextLabel* timerDisplay = nullptr;
    KeyboardAlternativeInput* keyboardAlternativeInput = nullptr;
    engine::GameObject* keyboard = nullptr;
    engine::GameObject* options = nullptr;
    // The activities come in pairs, four in all against the seven tutorial fields above: one
    // operacion pair stands beside separate tutorials for sums, products and divisions.
    ActivityGeneric* activity_representa = nullptr;
    ActivityGeneric* activity_representaV2 = nullptr;
    ActivityGeneric* activity_fracciones_equivalentes = nullptr;
    ActivityGeneric* activity_fracciones_equivalentesV2 = nullptr;
    ActivityGeneric* activity_simplifica = nullptr;
    ActivityGeneric* activity_simplificaV2 = nullptr;
    ActivityGeneric* activity_operacion = nullptr;
    ActivityGeneric* activity_operacionV2 = nullptr;
    EndOfActivityDisplay* endOfActivityDisplay = nullptr;
    // Plain pointers: the list does not keep its entries alive, so none may be used after its
    // component is gone.
    std::vector<NumberSelection*> allEditableNumbers;
    // Null while no box is selected, as at the start. SelectedNumber() hands it out as it is, so
    // its callers must allow for null.
    NumberSelection* selectedNumber = nullptr;
    // Null until an activity has been picked, and CurrentActivity() returns it in that state too.
    ActivityGeneric* current_activity = nullptr;

    // The end display uses this one constant both to ask whether the scene can be loaded and to
    // load it, so the two calls cannot name different scenes.
    static constexpr const char* kSelectorScene = "ActivitySelector";

    // The scene's controller, or none outside the scene.
    static ActivityManager* Instance()
    {
        // The cast gives null both when there is no controller and when the current one is of
        // another class, so a caller has to test the result.
        return dynamic_cast<ActivityManager*>(ActivityController::Instance());
    }

    void SetInputBlockerStatus(bool status) override;
    bool IsInputBlocked() const override;
    void B_InputBlocker();
    void UpdateSkipsUI() override;
    void TutorialAsEnded();
    void DisableAllActivities();
    void SetActivityKind();
    void SubscribeEditableNumbersChannel(NumberSelection* ns) override;
    void NewEditableNumberSelected(NumberSelection* ns) override;
    void DeselectAllEditableNumbers() override;
    void KeypadInput(KeypadInputs input) override;
    ActivityGeneric* CurrentActivity() const override { return current_activity; }
    bool isActivityEnded() const;
    void ActivityIsEnded() override;
    void B_BackButtonPressed();

    // What the activities read through their controller interface.
    const GameSettingsSO& GameSettings() const override { return *gameSettingsSO; }
    const ActivitySettings& CurrentSettings() const override { return *actSettingsSO; }
    // The method is const but the reference is not: constness covers the pointer held here, so
    // activities can change the shared status through it.
    GameStatus& Status() const override { return *gameStatusSO; }
    NumberSelection* SelectedNumber() const override { return selectedNumber; }
    // A string_view does not own its characters. They are sure to exist only during the call, so
    // text kept for later has to be copied.
    void ShowTimeLeft(std::string_view text) override;
    void SetScoreUIValue(int score) override;
    void GivePointsAnim(int newTotalScore, int scoreToAdd) override;
    const AudioEffectSO* RightFractionSound() const override { return rightFractionSound; }
    const AudioEffectSO* WrongFractionSound() const override { return wrongFractionSound; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine C_ActivityIntro();
    engine::Routine C_ShowTutorial();
    engine::GameObject* TutorialFor(ActivityKind kind) const;
    std::string EventSuffix() const;
    void StopTheRun();
    // Being const, it cannot assign this object's fields, though it can still write through the
    // pointers they hold.
    void RecordFinishedRun() const;
};
