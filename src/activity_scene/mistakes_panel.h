// The worked solutions of a finished run, opened from the end display: one card per missed
// exercise, newest first, each with the child's answer crossed out, the right answer and the
// steps from the exercise to it, in a list that scrolls when it is longer than the screen. Its
// back button and the Escape key close it again.
#pragma once

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/game_object.h"

#include <cstddef>

class MissedExercises;
struct GameSettingsSO;
struct MissedExercise;

class MistakesPanel : public engine::Component {
public:
    // The scroll view's list the cards go into.
    engine::GameObject* content = nullptr;
    engine::Animator* _animator = nullptr;
    // The operation symbols the exercises were shown with.
    const GameSettingsSO* gameSettingsSO = nullptr;

    bool IsOpen() const { return open; }
    // Only a finished run is shown, so the cards are built once, at the first opening.
    void Open(const MissedExercises& missed);
    void B_Close();

protected:
    void Update() override;

private:
    // Lays one card out from `top` of the list; its height.
    float BuildItem(std::size_t index, const MissedExercise& missed, float top) const;

    bool open = false;
    bool built = false;
};
