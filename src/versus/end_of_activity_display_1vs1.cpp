/*
 * Keeps the two result pictures hidden until the match ends, then starts the fade and the sounds,
 * puts the pictures on the right sides and shows them. Show is meant for one call per match: it
 * swaps the pictures from wherever they stand, so a second win for player 2 would put them back.
 */
#include "versus/end_of_activity_display_1vs1.h"

#include "engine/engine.h"
#include "presentation/audio_manager.h"
#include "presentation/curtains_manager.h"
#include "versus/activity_manager_1vs1.h"

void EndOfActivityDisplay1vs1::Start()
{
    loser->SetActive(false);
    winner->SetActive(false);
}

void EndOfActivityDisplay1vs1::Show(bool player1win)
{
    _animator->Play("FadeIn1vs1");
    AudioManager::PlayEffect(winnerParticlesEffect);
    AudioManager::PlayEffect(fadeIn);
    if (!player1win) {
        // Both read before either moves.
        engine::RectTransform& first = winner->Transform();
        engine::RectTransform& second = loser->Transform();
        const engine::Vector3 firstPosition = first.Position();
        const engine::Vector3 secondPosition = second.Position();
        // The rotation moves with the position, because a picture that kept its own would be
        // upside down for its new side.
        const float firstRotation = first.rotationZ;
        first.SetPosition(secondPosition);
        first.rotationZ = second.rotationZ;
        second.SetPosition(firstPosition);
        second.rotationZ = firstRotation;
    }
    loser->SetActive(true);
    winner->SetActive(true);
}

void EndOfActivityDisplay1vs1::B_Menu()
{
    // A second tap while the curtains already move is not a second way out.
    if (!CurtainsManager::CanLoadScene(GetEngine(), ActivityManager1vs1::kSelectorScene)) {
        return;
    }
    // Comes after the check, so an ignored tap makes no sound either.
    AudioManager::PlayButtonForwardEffect();
    CurtainsManager::LoadScene(GetEngine(), ActivityManager1vs1::kSelectorScene,
                               TypeOfCourtains::LEFT_RIGHT, 0.5f);
}
