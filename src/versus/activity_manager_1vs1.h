// The controller of the scene "1VS1", a race between two children on one screen: it builds the
// series of exercises once (the kinds switched on for two players, taken in turn), gives both
// halves the same series, hands each player the activity and exercise of their position, and
// shows the first player to solve nEjercicios1vs1 of them as the winner. No time limit, no score,
// nothing stored.
#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "exercises/activity_kind.h"
#include "exercises/ejercicio.h"
#include "versus/match_controller.h"

#include <optional>
#include <vector>

class ActivityGeneric1vs1;
class AudioEffectSO;
class EndOfActivityDisplay1vs1;
class GameStatus;
class Player;
struct GameSettingsSO;

class ActivityManager1vs1 : public engine::Component, public MatchController {
public:
    static constexpr const char* kSelectorScene = "ActivitySelector";

    GameStatus* game_status = nullptr;
    const GameSettingsSO* gameSettingsSO = nullptr;
    const AudioEffectSO* rightFractionSound = nullptr;
    const AudioEffectSO* wrongFractionSound = nullptr;
    // The tick played with the numbers of the intro countdown, and its start signal.
    const AudioEffectSO* countdown1Sound = nullptr;
    const AudioEffectSO* countdownGOSound = nullptr;
    Player* player1 = nullptr;
    Player* player2 = nullptr;
    // One object per two-player kind, each with two activity components: the first serves
    // player 1, the second player 2.
    engine::GameObject* representa = nullptr;
    engine::GameObject* sumaYResta = nullptr;
    engine::GameObject* sumaYRestaDD = nullptr;
    engine::GameObject* multiplicacion = nullptr;
    engine::GameObject* division = nullptr;
    EndOfActivityDisplay1vs1* endOfActivity = nullptr;
    // The kinds of the match, in series order; representation alone when none is switched on.
    std::vector<ActivityKind> activities;
    // The series, shared by both players: enough for a player who uses every skip.
    std::vector<std::optional<Ejercicio>> ejercicios;

    // The scene's controller, or none outside the scene.
    static ActivityManager1vs1* Instance()
    {
        return dynamic_cast<ActivityManager1vs1*>(MatchController::Instance());
    }

    // One new exercise of a kind; none for a kind two players do not play.
    static std::optional<Ejercicio> GetEjercicio(ActivityKind act);
    void SetEjercicios();
    void InitGame();
    Player* GetPlayerRef(bool p1) const { return p1 ? player1 : player2; }
    void SetNextPlayerActivity(Player& p, bool p1);
    void SetNextActivityAndEjercicio(bool p1);
    int GetNextPlayerActivityIndex(const Player& p) const;
    void GetMeANewActivity(Player& p, bool skipped) override;
    void DisableAllActivitiesUIs();
    static void DisableActivity(engine::GameObject* activityObject);
    engine::GameObject* GetActivityGameObjectFromActivityKind(ActivityKind kind) const;
    ActivityGeneric1vs1* EnableActivityForPlayer(ActivityKind ak, bool forPlayer1, bool enable);
    void B_BackButtonPressed();
    // Whether a player has solved the whole series; the match then takes no more answers.
    bool IsWon() const { return won; }

    const GameSettingsSO& GameSettings() const override { return *gameSettingsSO; }
    const AudioEffectSO* RightFractionSound() const override { return rightFractionSound; }
    const AudioEffectSO* WrongFractionSound() const override { return wrongFractionSound; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static std::vector<ActivityGeneric1vs1*> ActivitiesOn(engine::GameObject& object);
    static int Position(const Player& p);
    bool won = false;
};
