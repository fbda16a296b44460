/*
 * Runs both players through one shared series, each at their own pace. Awake registers the
 * controller, sizes the series and switches every display off; Start fills the series and gives
 * both players their first exercise. From then on the activities call GetMeANewActivity, which
 * either moves that player one position on or ends the match. The position, solved plus skipped,
 * picks the exercise slot and, modulo the number of kinds, the activity object, so the two stay in
 * step only while both use the same order of kinds.
 */
#include "versus/activity_manager_1vs1.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "exercises/activity_kind_names.h"
#include "exercises/game_settings_so.h"
#include "exercises/game_status.h"
#include "presentation/audio_manager.h"
#include "presentation/curtains_manager.h"
#include "versus/activity_generic_1vs1.h"
#include "versus/activity_operacion_1vs1.h"
#include "versus/activity_player_counter_1vs1.h"
#include "versus/activity_representa_1vs1.h"
#include "versus/end_of_activity_display_1vs1.h"
#include "versus/player.h"

#include <cstddef>
#include <string>

void ActivityManager1vs1::Awake()
{
    if (!MatchController::Instance()) {
        SetInstance(this);
    }
    activities = game_status->GetAllActiveActivities1vs1();
    if (activities.empty()) {
        // The selector starts no match without a kind; a match started otherwise is still a race.
        engine::Log::Warning("No hay actividades activas para 1vs1: se juega con REPRESENTA");
        // The list must not stay empty: its size is the divisor wherever a position is turned into
        // a kind.
        activities.push_back(ActivityKind::REPRESENTA);
    }
    // The furthest slot a player can reach is nEjercicios1vs1 - 1 solved plus maxSkips skipped:
    // with 10 and 3 that is index 12, the last of 13.
    ejercicios.assign(
        static_cast<std::size_t>(gameSettingsSO->nEjercicios1vs1 + gameSettingsSO->maxSkips),
        std::nullopt);
    DisableAllActivitiesUIs();
    game_status->currentSkipsLeft = gameSettingsSO->maxSkips;
}

void ActivityManager1vs1::OnDestroy()
{
    // Only the registered controller clears the entry, so destroying another one leaves the
    // running match registered.
    if (MatchController::Instance() == this) {
        SetInstance(nullptr);
    }
}

void ActivityManager1vs1::Start()
{
    player1->playerID = 1;
    player2->playerID = 2;
    // The series has to be filled before InitGame, which already reads its first slot for both
    // players.
    SetEjercicios();
    InitGame();
    AudioManager::PlayMusic(PossibleMusics::MENU, 0);
}

void ActivityManager1vs1::SetEjercicios()
{
    const std::size_t kinds = activities.size();
    for (std::size_t i = 0; i < ejercicios.size(); ++i) {
        // With three kinds, slots 0 to 3 get kinds 0, 1, 2 and 0 again. GetNextPlayerActivityIndex
        // repeats this modulo, so a slot's exercise always meets the activity of its kind.
        const ActivityKind kind = activities[i % kinds];
        ejercicios[i] = GetEjercicio(kind);
        if (!ejercicios[i]) {
            engine::Log::Warning(std::string("No se pudo encontrar ejercicio para la actividad ") +
                                 ActivityKindName(kind));
        }
    }
}

std::optional<Ejercicio> ActivityManager1vs1::GetEjercicio(ActivityKind act)
{
    std::optional<Ejercicio> exercise;
    switch (act) {
    case ActivityKind::REPRESENTA:
        exercise = ActivityRepresenta1vs1::GetEjercicioRepresenta();
        break;
    case ActivityKind::SUMA_Y_RESTA:
    case ActivityKind::MULTIPLICA:
    case ActivityKind::DIVIDE:
        exercise = ActivityOperacion1vs1::GetEjercicioOperacion(act, false);
        break;
    case ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM:
        exercise = ActivityOperacion1vs1::GetEjercicioOperacion(act, true);
        break;
    default:
        break;
    }
    // This check only reports; the exercise is returned as it is.
    if (exercise && exercise->solution.numerador <= 0) {
        engine::Log::Warning(std::string("NUMERADOR ES MENOR O IGUAL A 0 en ") +
                             ActivityKindName(act) +
                             "\nFraccion: " + std::to_string(exercise->fraccionPropuesta1[0]) +
                             "/" + std::to_string(exercise->fraccionPropuesta1[1]) + " y " +
                             std::to_string(exercise->fraccionPropuesta2[0]) + "/" +
                             std::to_string(exercise->fraccionPropuesta2[1]));
    }
    return exercise;
}

void ActivityManager1vs1::InitGame()
{
    SetNextActivityAndEjercicio(true);
    SetNextActivityAndEjercicio(false);
    // Both players have their activity and exercise assigned before either routine starts.
    player1->StartRoutine(player1->StartActivity());
    player2->StartRoutine(player2->StartActivity());
}

int ActivityManager1vs1::Position(const Player& p)
{
    // A skip moves the player on just as a solved exercise does: two solved and one skipped give
    // position 3.
    return p.nSkipsUsed + p.solvedActivities;
}

int ActivityManager1vs1::GetNextPlayerActivityIndex(const Player& p) const
{
    return Position(p) % static_cast<int>(activities.size());
}

void ActivityManager1vs1::SetNextActivityAndEjercicio(bool p1)
{
    Player& player = *GetPlayerRef(p1);
    SetNextPlayerActivity(player, p1);
    const std::optional<Ejercicio>& exercise =
        ejercicios[static_cast<std::size_t>(Position(player))];
    // A slot its generator left empty shows a fresh record, as an empty slot would.
    player.current_ejercicio = exercise.value_or(Ejercicio{});
}

void ActivityManager1vs1::SetNextPlayerActivity(Player& p, bool p1)
{
    const int position = Position(p);
    const int kinds = static_cast<int>(activities.size());
    // The activity of the previous position goes off before the next one goes on. With a single
    // kind both are the same component, and the reverse order would leave it disabled. This relies
    // on the position growing by one between calls: with three kinds, position 3 disables kind 2
    // and enables kind 0.
    if (position >= 1) {
        EnableActivityForPlayer(activities[static_cast<std::size_t>((position - 1) % kinds)], p1,
                                false);
    }
    ActivityGeneric1vs1* act = EnableActivityForPlayer(
        activities[static_cast<std::size_t>(GetNextPlayerActivityIndex(p))], p1, true);
    if (act) {
        act->targetPlayer = &p;
    }
    // Stored even when null, for a kind that has no object; GetMeANewActivity checks for that
    // before disabling it.
    p.current_activity = act;
}

void ActivityManager1vs1::GetMeANewActivity(Player& p, bool skipped)
{
    if (won) {
        // The other player's last answer, handled after the winning one: the race is over.
        return;
    }
    if (p.current_activity) {
        p.current_activity->SetEnabled(false);
    }
    p.playerScoreCounter1vs1->UpdateCounterUI(p.solvedActivities, !skipped);
    const bool isPlayer1 = &p == player1;
    // The caller has already raised its counter. A skip leaves solvedActivities unchanged, so
    // skipping alone cannot win: with nEjercicios1vs1 at 10, the match ends on the tenth solved
    // exercise.
    if (p.solvedActivities < gameSettingsSO->nEjercicios1vs1) {
        SetNextActivityAndEjercicio(isPlayer1);
        p.StartRoutine(p.StartActivity());
        return;
    }
    // From here on the check at the top turns further answers away, so the winner is shown once.
    won = true;
    endOfActivity->Show(isPlayer1);
}

std::vector<ActivityGeneric1vs1*> ActivityManager1vs1::ActivitiesOn(engine::GameObject& object)
{
    std::vector<ActivityGeneric1vs1*> found;
    // The order of the components is kept, because EnableActivityForPlayer tells the two players
    // apart by index.
    for (const auto& component : object.Components()) {
        if (auto* activity = dynamic_cast<ActivityGeneric1vs1*>(component.get())) {
            found.push_back(activity);
        }
    }
    return found;
}

void ActivityManager1vs1::DisableAllActivitiesUIs()
{
    for (engine::GameObject* object :
         {representa, sumaYResta, sumaYRestaDD, multiplicacion, division}) {
        DisableActivity(object);
    }
}

void ActivityManager1vs1::DisableActivity(engine::GameObject* activityObject)
{
    if (!activityObject) {
        return;
    }
    // The object itself stays active here, with its displays and activity components off;
    // EnableActivityForPlayer decides later whether it remains so.
    activityObject->SetActive(true);
    for (ActivityGeneric1vs1* activity : ActivitiesOn(*activityObject)) {
        activity->activityUI->SetActive(false);
        activity->SetEnabled(false);
    }
}

engine::GameObject*
ActivityManager1vs1::GetActivityGameObjectFromActivityKind(ActivityKind kind) const
{
    switch (kind) {
    case ActivityKind::REPRESENTA:
        return representa;
    case ActivityKind::SUMA_Y_RESTA:
        return sumaYResta;
    case ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM:
        return sumaYRestaDD;
    case ActivityKind::MULTIPLICA:
        return multiplicacion;
    case ActivityKind::DIVIDE:
        return division;
    default:
        engine::Log::Warning("No hay objeto para este tipo de actividad");
        return nullptr;
    }
}

ActivityGeneric1vs1* ActivityManager1vs1::EnableActivityForPlayer(ActivityKind ak, bool forPlayer1,
                                                                  bool enable)
{
    engine::GameObject* object = GetActivityGameObjectFromActivityKind(ak);
    if (!object) {
        return nullptr;
    }
    const std::vector<ActivityGeneric1vs1*> both = ActivitiesOn(*object);
    ActivityGeneric1vs1* mine = both[forPlayer1 ? 0 : 1];
    mine->SetEnabled(enable);
    mine->activityUI->SetActive(enable);
    // Both players share the object, so it may go inactive only when neither component is enabled.
    // If player 1 moves on while player 2 is still on the same kind, it has to stay active.
    bool anyEnabled = false;
    for (ActivityGeneric1vs1* activity : both) {
        anyEnabled = anyEnabled || activity->Enabled();
    }
    object->SetActive(anyEnabled);
    return mine;
}

void ActivityManager1vs1::Update()
{
    // The back key leaves the match as the back button does; once it is won, the winner display
    // leads on.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !won) {
        B_BackButtonPressed();
    }
}

void ActivityManager1vs1::B_BackButtonPressed()
{
    // A second tap while the curtains already move is not a second way out.
    if (!CurtainsManager::CanLoadScene(GetEngine(), kSelectorScene)) {
        return;
    }
    // Played after the check, so a refused tap makes no sound.
    AudioManager::PlayButtonBackEffect();
    CurtainsManager::LoadScene(GetEngine(), kSelectorScene, TypeOfCourtains::LEFT_RIGHT, 0.5f);
}
