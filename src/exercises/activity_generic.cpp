/*
 * Runs the clock, score, combo and answer feedback shared by the activities. Awake must come
 * before StartGame, which starts TimerLoop; keys arrive through HandleInput and reach the handlers
 * a derived activity overrides. A judged answer goes through Acierto or Fallo into a routine that
 * blocks input, shows a message, waits and unblocks. Once time is up, endOfActivity stops the
 * loop, and wrong, skipped or unsolved exercises are collected in missed.
 */
#include "exercises/activity_generic.h"

#include "engine/log.h"
#include "engine/random.h"
#include "engine/time.h"
#include "exercises/activity_controller.h"
#include "exercises/activity_messages.h"
#include "exercises/activity_settings.h"
#include "exercises/activity_so.h"
#include "exercises/game_settings_so.h"
#include "exercises/game_status.h"
#include "exercises/tuning_limits.h"
#include "presentation/audio_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

using KeyHandler = void (ActivityGeneric::*)();

// Indexed by KeypadInputs.
constexpr std::array<KeyHandler, 13> kKeyHandlers = {
    &ActivityGeneric::KeyInputZero,  &ActivityGeneric::KeyInputOne,
    &ActivityGeneric::KeyInputTwo,   &ActivityGeneric::KeyInputThree,
    &ActivityGeneric::KeyInputFour,  &ActivityGeneric::KeyInputFive,
    &ActivityGeneric::KeyInputSix,   &ActivityGeneric::KeyInputSeven,
    &ActivityGeneric::KeyInputEight, &ActivityGeneric::KeyInputNine,
    &ActivityGeneric::KeyInputErase, &ActivityGeneric::KeyInputCheck,
    &ActivityGeneric::KeyInputSkip};
// Catches a key added or removed without its handler, provided SKIP stays the last enumerator. It
// cannot catch handlers listed in a different order from the enum.
static_assert(kKeyHandlers.size() == static_cast<std::size_t>(KeypadInputs::SKIP) + 1);

} // namespace

void ActivityGeneric::Awake()
{
    // The controller is used on the very next line, so it must have registered itself before this
    // runs.
    activity_manager = ActivityController::Instance();
    activity_variant = activity_manager->Status().variant_selected;
    endOfActivity = false;
    comboCount = 0;
    rightsCount = 0;
    wrongsCount = 0;
}

void ActivityGeneric::StartGame()
{
    SetMaxTime();
    timer = maxTime;
    currentScore = 0;
    activity_manager->SetScoreUIValue(0);
    StartRoutine(TimerLoop());
}

void ActivityGeneric::SetMaxTime()
{
    const ActivitySettings& settings = activity_manager->CurrentSettings();
    if (activity_variant == 0) {
        maxTime = static_cast<float>(settings.gameTimeV1);
    }
    else if (activity_variant == 1) {
        maxTime = static_cast<float>(settings.gameTimeV2);
    }
    else {
        engine::Log::Error("No hay game time para la variante " + std::to_string(activity_variant));
        // With no time at all, the run ends on the first frame the countdown processes.
        maxTime = 0;
    }
}

engine::Routine ActivityGeneric::TimerLoop()
{
    // Skips the frame that started the run, so its delta time is not taken off the clock and a
    // derived StartGame can finish its set-up first.
    co_await engine::NextFrame();
    while (!endOfActivity) {
        CountDownOneFrame();
        if (endOfActivity) {
            break;
        }
        co_await engine::NextFrame();
    }
}

void ActivityGeneric::CountDownOneFrame()
{
    ShowTimeLeft();
    timer -= engine::Time::DeltaTime();
    if (timer <= 0) {
        // Set before the calls below, because CheckCorrect can read it to tell this final check
        // from a key press. The score must be taken first, so a right answer found below no longer
        // adds to the recorded result.
        endOfActivity = true;
        activity_manager->ActivityIsEnded();
        // After the score was taken: an answer complete in the boxes still gets its feedback,
        // unless an answer routine (the input is blocked for it) has judged it already. One
        // that is not judged right was left unsolved.
        if (!activity_manager->IsInputBlocked()) {
            // A right answer is recognised by rightsCount having grown. C_AciertoAnim raises it
            // before its first wait, so this comparison depends on that part having run by the
            // time CheckCorrect returns.
            const int32_t rightsBefore = rightsCount;
            CheckCorrect();
            if (rightsCount == rightsBefore) {
                RecordMissed();
            }
        }
    }
}

// Written every frame, so it goes through a stack buffer and allocates nothing. A time penalty
// can take the countdown below zero for its last frame, which reads as 00:00.
void ActivityGeneric::ShowTimeLeft() const
{
    const float left = std::max(timer, 0.0f);
    const int minutes = static_cast<int>(left / 60);
    const int seconds = static_cast<int>(std::fmod(left, 60.0f));
    char buffer[32];
    // 65.4 seconds left gives 1 minute and 5 seconds, written as 01:05.
    const int length = std::snprintf(buffer, sizeof(buffer), "0%d:%s%d", minutes,
                                     seconds < 10 ? "0" : "", seconds);
    activity_manager->ShowTimeLeft(std::string_view(buffer, static_cast<std::size_t>(length)));
}

void ActivityGeneric::HandleInput(KeypadInputs input)
{
    const auto index = static_cast<std::size_t>(input);
    // An input beyond the table is ignored. The call through the member pointer is still virtual,
    // so the derived activity's override runs.
    if (index < kKeyHandlers.size()) {
        (this->*kKeyHandlers[index])();
    }
}

void ActivityGeneric::KeyInputSkip()
{
    GameStatus& status = activity_manager->Status();
    if (status.currentSkipsLeft <= 0) {
        return;
    }
    --status.currentSkipsLeft;
    activity_manager->UpdateSkipsUI();
    // Must precede SetNewActivity, which replaces the exercise and the answer being recorded.
    RecordMissed();
    SetNewActivity();
}

void ActivityGeneric::Correct()
{
    SetNewActivity();
}

void ActivityGeneric::Acierto()
{
    AudioManager::PlayEffect(activity_manager->RightFractionSound());
    StartRoutine(C_AciertoAnim());
}

engine::Routine ActivityGeneric::C_AciertoAnim()
{
    activity_manager->SetInputBlockerStatus(true);
    // Raised before the points are worked out, so the first right answer counts once. At 10 points
    // per right answer, three in a row give 10, 20 and 30, 60 in total. The score is added before
    // the wait, so it still counts if time runs out during the message.
    ++comboCount;
    ++rightsCount;
    const int pointsPerRight = activity_manager->GameSettings().pointsPerRight;
    const int points = comboCount * pointsPerRight;
    currentScore += points;
    activity_manager->GivePointsAnim(currentScore, points);
    if (activityMessagesController) {
        activityMessagesController->ShowMessageRightWithScore(pointsPerRight, comboCount);
    }
    co_await engine::WaitSeconds(kRightAnswerSeconds);
    if (activityMessagesController) {
        activityMessagesController->HideMessages();
    }
    activity_manager->SetInputBlockerStatus(false);
    Correct();
}

void ActivityGeneric::Fallo(std::optional<bool> num, std::optional<bool> denom)
{
    ++wrongsCount;
    AudioManager::PlayEffect(activity_manager->WrongFractionSound());
    // Recorded before the routine starts, while the exercise and the typed answer are still those
    // just judged.
    RecordMissed();
    StartRoutine(C_FalloAnim(num, denom));
}

void ActivityGeneric::RecordMissed()
{
    const ActivitySO* selected = activity_manager->Status().activity_selected;
    if (selected) {
        missed.Record({selected->activity_type, PosedExercise(), GivenAnswer()});
    }
}

engine::Routine ActivityGeneric::C_FalloAnim(std::optional<bool> num, std::optional<bool> denom)
{
    Incorrect(num, denom);
    // The next right answer starts again at a single pointsPerRight. Unlike the right-answer
    // routine, this one never asks for a new exercise, so the player can retry the same one.
    comboCount = 0;
    activity_manager->SetInputBlockerStatus(true);
    if (activityMessagesController) {
        activityMessagesController->ShowMessageWrong(0);
    }
    co_await engine::WaitSeconds(kWrongAnswerSeconds);
    if (activityMessagesController) {
        activityMessagesController->HideMessages();
    }
    activity_manager->SetInputBlockerStatus(false);
}

int ActivityGeneric::GetRandomNonRepeat(int min, const std::vector<int>& nonRepeat, int max,
                                        GapEnd end)
{
    // From here on nonRepeat must be sorted in ascending order, since its front and back are taken
    // as its smallest and largest values.
    if (nonRepeat.empty()) {
        return engine::Random::Range(min, max);
    }
    std::vector<int> bounds;
    bounds.reserve(nonRepeat.size() + 2);
    // Each gap is drawn from one above its lower bound, so min - 1 keeps min itself within reach.
    // For min 1, max 9 and a listed 4, the bounds are 0, 4, 9. If min is listed, it serves as the
    // first bound and is never drawn.
    if (min != nonRepeat.front()) {
        bounds.push_back(min - 1);
    }
    bounds.insert(bounds.end(), nonRepeat.begin(), nonRepeat.end());
    if (max != nonRepeat.back()) {
        bounds.push_back(max);
    }
    // A single bound (min, max and the one listed value equal) leaves no gap to draw from.
    if (nonRepeat.front() < min || nonRepeat.back() > max || bounds.size() < 2) {
        engine::Log::Info("Los valores no repetidos no estan dentro del intervalo min max");
        // Callers have to treat -1 as a failed draw, not as a number from the range.
        return -1;
    }
    // Picks the gap first, each with equal chance whatever its width, so numbers in narrow gaps
    // come up more often. With bounds 0, 4, 9 and the first gap, GapEnd::Drawn draws from 1 to 4
    // with the upper bound included.
    const auto gap = static_cast<std::size_t>(
        engine::Random::RangeInclusive(0, static_cast<int>(bounds.size()) - 2));
    return end == GapEnd::Drawn ? engine::Random::RangeInclusive(bounds[gap] + 1, bounds[gap + 1])
                                : engine::Random::Range(bounds[gap] + 1, bounds[gap + 1]);
}
