// What the two-player exercises ask of the match that runs them: the tuning records, the answer
// sounds, and where a solved or skipped exercise is reported. The scene's controller implements
// it, so the exercises see the match the way the single-player ones see ActivityController.
#pragma once

class AudioEffectSO;
class Player;
struct GameSettingsSO;

class MatchController {
public:
    // The controller of the two-player scene that is loaded, or none.
    static MatchController* Instance() { return instance; }

    virtual const GameSettingsSO& GameSettings() const = 0;
    virtual const AudioEffectSO* RightFractionSound() const = 0;
    virtual const AudioEffectSO* WrongFractionSound() const = 0;
    // Called once the player's counts include the exercise just solved (skipped false) or
    // skipped (skipped true).
    virtual void GetMeANewActivity(Player& p, bool skipped) = 0;

protected:
    ~MatchController() = default;
    // The implementer registers itself while its scene is loaded and clears itself when it goes.
    static void SetInstance(MatchController* controller) { instance = controller; }

private:
    static inline MatchController* instance = nullptr;
};
