/*
 * Drives one activity run, from scene load to the end display or an early exit. Awake raises the
 * input blocker and refills the skips, and Start then chooses the exercise by activity kind and
 * variant and launches the intro routine, which lowers the blocker just before the exercise
 * starts. During play it passes keypad input to the current exercise, tracks which number box is
 * selected and forwards score and timer values to their displays. A run finishes through
 * ActivityIsEnded, which stores and reports the result, or through StopTheRun, which halts the
 * routines without recording anything. Kind, variant and remaining skips are shared with the rest
 * of the game through gameStatusSO.
 */
#include "activity_scene/activity_manager.h"

#include "activity_scene/end_of_activity_display.h"
#include "activity_scene/score_ui_controller.h"
#include "data/data_manager.h"
#include "data/run_history.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "exercises/activity_fill_fractions.h"
#include "exercises/activity_generic.h"
#include "exercises/activity_generic_v2.h"
#include "exercises/activity_kind_names.h"
#include "exercises/activity_so.h"
#include "exercises/game_settings_so.h"
#include "exercises/game_status.h"
#include "exercises/keyboard_alternative_input.h"
#include "exercises/number_selection.h"
#include "localization/localizator.h"
#include "presentation/anim_canvas_group_player.h"
#include "presentation/anim_rect_transform_position_player.h"
#include "presentation/audio_manager.h"
#include "presentation/curtains_manager.h"
#include "presentation/skip_marks.h"
#include "services/analytics_manager.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>

namespace {

// Accepts null, so a scene that leaves some exercise fields unset can still be cleared in one
// pass.
void Deactivate(ActivityGeneric* activity)
{
    if (activity) {
        activity->Owner().SetActive(false);
    }
}

} // namespace

void ActivityManager::Awake()
{
    engine::SetActiveIfPresent(tutorialsContainerGO, false);
    if (timerDisplay) {
        timerDisplay->SetEnabled(DataManager::ShowActivityTimer());
    }
    // From here on other scripts can reach this manager through Instance(). The registration holds
    // until OnDestroy.
    SetInstance(this);
    DisableAllActivities();
    // Input stays blocked from load until the end of C_ActivityIntro, so nothing can be typed
    // before StartGame.
    SetInputBlockerStatus(true);
    // Ids are handed out from the list's size, so emptying it makes the next box to subscribe
    // number 0.
    allEditableNumbers.clear();
    gameStatusSO->currentSkipsLeft = gameSettingsSO->maxSkips;
    AnalyticsManager::SendEnterScene(GameAnalyticScene::activity);
}

// Clears the registration only if it still points here; if another manager has registered since,
// its entry is left alone.
void ActivityManager::OnDestroy()
{
    if (ActivityController::Instance() == this) {
        SetInstance(nullptr);
    }
}

void ActivityManager::Start()
{
    AudioManager::PlayMusic(PossibleMusics::MENU, 0);
    const ActivitySO* selected = gameStatusSO->activity_selected;
    // The chosen activity's name is the title's English source; its localizer, made now that the
    // source is known, keeps it in the current language.
    if (exerciseTitleText && selected) {
        exerciseTitleText->SetText(selected->nameInActivity);
        exerciseTitleText->Owner().AddComponent<Localizator>();
    }
    // Must run before the test below, since it sets current_activity. The result is null when
    // nothing is selected or when the field for that kind and variant is unset.
    SetActivityKind();
    if (!current_activity) {
        engine::Log::Error(std::string("No se ha encontrado la actividad para el caso: ") +
                           (selected ? ActivityKindName(selected->activity_type) : "none"));
        // Leaving here also protects the code below, which reads selected without checking it
        // again.
        return;
    }
    currentActKind = selected->activity_type;
    current_variant = gameStatusSO->variant_selected;
    // The suffix is built from currentActKind and current_variant, so both must be set before this
    // call.
    AnalyticsManager::SendEvent(GameAnalyticScene::activity, "Start_" + EventSuffix());
    current_activity->Owner().SetActive(true);
    // Only a fill-in exercise has numerator and denominator boxes for the keyboard to write to;
    // for other types the cast gives null and the selectors are left as they were.
    if (auto* fill = dynamic_cast<ActivityFillFractions*>(current_activity);
        fill && keyboardAlternativeInput) {
        keyboardAlternativeInput->numeratorSelector = fill->numeradorUser;
        keyboardAlternativeInput->denoSelector = fill->denominadorUser;
    }
    // The same wiring for the multiple-choice exercises, where the keyboard picks among options
    // instead of filling boxes.
    if (auto* choice = dynamic_cast<ActivityGenericV2*>(current_activity);
        choice && keyboardAlternativeInput) {
        keyboardAlternativeInput->optionsSelector = choice->op_manager;
    }
    StartRoutine(C_ActivityIntro());
}

// Joins the kind's name and the variant number, so variant 1 ends in "_V1". The start, end and
// abandon events share it, which lets them be matched for the same exercise.
std::string ActivityManager::EventSuffix() const
{
    return std::string(ActivityKindName(currentActKind)) + "_V" + std::to_string(current_variant);
}

void ActivityManager::DisableAllActivities()
{
    for (ActivityGeneric* activity :
         {activity_representa, activity_fracciones_equivalentes, activity_simplifica,
          activity_operacion, activity_representaV2, activity_fracciones_equivalentesV2,
          activity_simplificaV2, activity_operacionV2}) {
        Deactivate(activity);
    }
}

// Resolves kind and variant to one of the eight exercise objects and shows the matching input.
// Variant 1 means multiple choice; any other value gets the typed exercise with keypad and skips.
void ActivityManager::SetActivityKind()
{
    current_activity = nullptr;
    if (!gameStatusSO->activity_selected) {
        return;
    }
    currentActKind = gameStatusSO->activity_selected->activity_type;
    current_variant = gameStatusSO->variant_selected;
    const bool multipleChoice = current_variant == 1;
    auto pick = [&](ActivityGeneric* typed, ActivityGeneric* choice) {
        current_activity = multipleChoice ? choice : typed;
    };
    switch (currentActKind) {
    case ActivityKind::REPRESENTA:
        pick(activity_representa, activity_representaV2);
        break;
    case ActivityKind::FRACCIONES_EQUIVALENTES:
        pick(activity_fracciones_equivalentes, activity_fracciones_equivalentesV2);
        break;
    case ActivityKind::SIMPLIFICA:
        pick(activity_simplifica, activity_simplificaV2);
        break;
    case ActivityKind::SUMA_Y_RESTA:
        pick(activity_operacion, activity_operacionV2);
        // Both addition and subtraction kinds use the same exercise object, and this flag is what
        // tells them apart. SUMA_Y_RESTA_DISTINTO_DEMOM with variant 1, for example, gives
        // activity_operacionV2 with the flag true.
        gameStatusSO->suma_y_resta_DD = false;
        break;
    case ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM:
        pick(activity_operacion, activity_operacionV2);
        gameStatusSO->suma_y_resta_DD = true;
        break;
    case ActivityKind::MULTIPLICA:
    case ActivityKind::DIVIDE:
        pick(activity_operacion, activity_operacionV2);
        break;
    }
    // When no settings exist for the kind, actSettingsSO keeps the value it already had.
    if (const ActivitySettings* settings = gameSettingsSO->SettingsFor(currentActKind)) {
        actSettingsSO = settings;
    }
    if (skipsCG) {
        skipsCG->Owner().SetActive(!multipleChoice);
    }
    engine::SetActiveIfPresent(keyboard, !multipleChoice);
    engine::SetActiveIfPresent(options, multipleChoice);
}

// Runs the opening in timed steps: 1 s of stillness, 1 s for the title, the tutorial if enabled,
// then 1.5 s for the remaining panels. Without a tutorial, play starts about 3.5 s after the
// routine begins.
engine::Routine ActivityManager::C_ActivityIntro()
{
    // Stays null unless the player asked for less flicker; the timer, score, back button and
    // inputs then all play the softer animation.
    AnimationSO* forced = nullptr;
    if (DataManager::ReduceLightFlicker()) {
        forced = gameSettingsSO->softFlickerAnimation;
    }
    if (activitiesContainer) {
        activitiesContainer->alpha = 0.1f;
    }
    // Every panel is put in its starting state before the first wait, so none is seen in its final
    // place ahead of its animation.
    titleAnimPlayer->SetInitialState();
    timerCG->SetInitialState();
    backButtonCG->SetInitialState();
    scoreCG->SetInitialState();
    inputsCG->SetInitialState();
    co_await engine::WaitSeconds(1.0);
    titleAnimPlayer->PlayAnim(nullptr);
    co_await engine::WaitSeconds(1.0);
    // Waits for the whole tutorial, however long the player takes, before the panels come in.
    co_await C_ShowTutorial();
    timerCG->PlayAnim(forced);
    scoreCG->PlayAnim(forced);
    backButtonCG->PlayAnim(forced);
    inputsCG->PlayAnim(forced);
    co_await engine::WaitSeconds(1.5);
    if (activitiesContainer) {
        activitiesContainer->alpha = 1.0f;
    }
    SetInputBlockerStatus(false);
    current_activity->StartGame();
}

engine::GameObject* ActivityManager::TutorialFor(ActivityKind kind) const
{
    if (current_variant == 1) {
        // The list is indexed by the enum's numeric value, so its order must follow ActivityKind.
        // A list that is too short gives null instead of reading past its end.
        const auto index = static_cast<std::size_t>(kind);
        return index < tutorialV2GOs.size() ? tutorialV2GOs[index] : nullptr;
    }
    switch (kind) {
    case ActivityKind::REPRESENTA:
        return representaTutorialGO;
    case ActivityKind::FRACCIONES_EQUIVALENTES:
        return equivalenteTutorialGO;
    case ActivityKind::SIMPLIFICA:
        return simplificaTutorialGO;
    case ActivityKind::SUMA_Y_RESTA:
        return sumaRestaTutorialGO;
    case ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM:
        return sumaRestaDistintoDenoTutorialGO;
    case ActivityKind::MULTIPLICA:
        return multiplicaTutorialGO;
    case ActivityKind::DIVIDE:
        return divideTutorialGO;
    }
    return nullptr;
}

// Both variants follow the tutorials setting: a child meeting the answer buttons for the first
// time is shown how they work too.
engine::Routine ActivityManager::C_ShowTutorial()
{
    if (!DataManager::ShowTutorials()) {
        co_return;
    }
    engine::SetActiveIfPresent(TutorialFor(currentActKind), true);
    engine::SetActiveIfPresent(tutorialsContainerGO, true);
    fadeInTutorialPlayer->SetInitialState();
    co_await engine::NextFrame();
    // Raised only after the one-frame wait, so a tap on the blocker before this point has no
    // effect on the tutorial.
    bShowingTutorial = true;
    fadeInTutorialPlayer->PlayAnim(nullptr);
    // Checks once per frame until TutorialAsEnded or B_InputBlocker lowers the flag; there is no
    // time limit.
    while (bShowingTutorial) {
        co_await engine::NextFrame();
    }
    fadeOutTutorialPlayer->PlayAnim(nullptr);
    // Gives the fade-out a second to play before the container is hidden.
    co_await engine::WaitSeconds(1.0);
    engine::SetActiveIfPresent(tutorialsContainerGO, false);
}

void ActivityManager::TutorialAsEnded()
{
    bShowingTutorial = false;
}

// The blocker is up throughout the intro, so a tap on it serves to dismiss the tutorial. At other
// times the tap does nothing.
void ActivityManager::B_InputBlocker()
{
    if (bShowingTutorial) {
        bShowingTutorial = false;
    }
}

// True means blocked: the blocker is shown and the keyboard's buttons get the opposite value.
void ActivityManager::SetInputBlockerStatus(bool status)
{
    keyboardAlternativeInput->SetButtonsInteractibility(!status);
    engine::SetActiveIfPresent(inputBlockerGO, status);
}

void ActivityManager::ShowTimeLeft(std::string_view text)
{
    if (timerDisplay) {
        timerDisplay->SetText(text);
    }
}

void ActivityManager::SetScoreUIValue(int score)
{
    if (scoreUIController) {
        scoreUIController->SetScoreUIValue(score);
    }
}

void ActivityManager::GivePointsAnim(int newTotalScore, int scoreToAdd)
{
    if (scoreUIController) {
        scoreUIController->GivePointsAnim(newTotalScore, scoreToAdd);
    }
}

// Without a blocker object, input counts as free.
bool ActivityManager::IsInputBlocked() const
{
    return inputBlockerGO && inputBlockerGO->ActiveSelf();
}

void ActivityManager::UpdateSkipsUI()
{
    SkipMarks::Show(*skipsCG, {skipFill1, skipFill2, skipFill3}, gameStatusSO->currentSkipsLeft);
}

// A box's id is its position in the list: the first is 0, the second 1. Ids stay unique because
// entries are never removed singly, only cleared together in Awake.
void ActivityManager::SubscribeEditableNumbersChannel(NumberSelection* ns)
{
    ns->id = static_cast<int>(allEditableNumbers.size());
    allEditableNumbers.push_back(ns);
}

// Keeps at most one box selected. With boxes 0, 1 and 2, choosing 1 deselects 0 and 2 and leaves 1
// untouched. The argument must not be null and should already be subscribed, as its id is what
// gets compared.
void ActivityManager::NewEditableNumberSelected(NumberSelection* ns)
{
    for (NumberSelection* box : allEditableNumbers) {
        if (box->id != ns->id) {
            box->Deselect();
        }
    }
    selectedNumber = ns;
}

void ActivityManager::DeselectAllEditableNumbers()
{
    for (NumberSelection* box : allEditableNumbers) {
        box->Deselect();
    }
    selectedNumber = nullptr;
}

void ActivityManager::KeypadInput(KeypadInputs input)
{
    if (current_activity) {
        current_activity->HandleInput(input);
    }
}

bool ActivityManager::isActivityEnded() const
{
    // The flag is static, shared by all exercises, so it can be read even when current_activity is
    // null.
    return ActivityGeneric::endOfActivity;
}

// An abandoned run ends here: its countdown must not reach zero behind the closing curtains and
// store or report a score the player walked away from.
void ActivityManager::StopTheRun()
{
    SetInputBlockerStatus(true);
    // Stops this object's own routines, such as the intro; the exercise's routines belong to the
    // exercise and are stopped separately below.
    StopAllRoutines();
    if (current_activity) {
        current_activity->StopAllRoutines();
    }
}

void ActivityManager::ActivityIsEnded()
{
    // The final score is taken now: a key typed behind the end display must not change it.
    keyboardAlternativeInput->SetEnabled(false);
    // The best score and the end display's review countdown are stored as one.
    const engine::PreferenceBatch endWrites = DataManager::WriteGroup();
    // The write group above lasts until this function returns, so it also covers the call to Show.
    const ActivitySO* selected = gameStatusSO->activity_selected;
    const bool newBest =
        gameStatusSO->SetActivityScore(selected->activity_type, gameStatusSO->variant_selected,
                                       static_cast<float>(current_activity->currentScore));
    AnalyticsManager::SendEventWithParameters(GameAnalyticScene::activity, "End_" + EventSuffix(),
                                              {{"aciertos", current_activity->rightsCount}});
    RecordFinishedRun();
    if (endOfActivityDisplay) {
        // The display gets a pointer to the exercise's own list, not a copy, so the exercise must
        // outlive its use there. It is set before Show so that it is in place when the display
        // opens.
        endOfActivityDisplay->missedExercises = &current_activity->missed;
        endOfActivityDisplay->Show(newBest, current_activity->currentScore);
    }
}

// Only a run that reached its end is kept: an abandoned one never gets here.
void ActivityManager::RecordFinishedRun() const
{
    RunHistory* history = RunHistory::Instance();
    if (!history) {
        return;
    }
    RunRecord run;
    run.kind = currentActKind;
    run.variant = current_variant;
    // Whole seconds since the system clock's epoch.
    run.playedAt = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    run.score = current_activity->currentScore;
    run.rightAnswers = current_activity->rightsCount;
    run.wrongAnswers = current_activity->wrongsCount;
    // With 3 skips allowed and 1 left, 2 were used. The lower bound of 0 covers a remaining count
    // above the maximum.
    run.skipsUsed = std::max(0, gameSettingsSO->maxSkips - gameStatusSO->currentSkipsLeft);
    // This is the run's maxTime with any fraction dropped, so 90.7 is stored as 90.
    run.lengthSeconds = static_cast<int>(current_activity->maxTime);
    history->Add(run);
}

void ActivityManager::Update()
{
    // The back key leaves a run as the back button does, whenever a tap could reach that button;
    // once the run has ended, the end display's own buttons (and its panels' back key) lead on.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !isActivityEnded() &&
        !IsInputBlocked()) {
        B_BackButtonPressed();
    }
}

// Reached from the back button and from Update's back key, so the check below covers both. The run
// is stopped before the scene change is requested, and no score is stored on this path.
void ActivityManager::B_BackButtonPressed()
{
    // A second tap while the curtains already move must not abandon the run twice.
    if (!CurtainsManager::CanLoadScene(GetEngine(), kSelectorScene)) {
        return;
    }
    AnalyticsManager::SendAction(GameAnalyticScene::activity, "Abandon_" + EventSuffix());
    AudioManager::PlayButtonBackEffect();
    StopTheRun();
    CurtainsManager::LoadScene(GetEngine(), kSelectorScene, TypeOfCourtains::LEFT_RIGHT, 0.5f);
}
