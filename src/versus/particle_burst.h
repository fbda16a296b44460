// A small burst of sparks from a point: a ring of dots that fly out, shrink and fade in a fraction
// of a second. The dots are made with the scene and only moved while a burst plays, so playing
// one allocates nothing. Until the engine has particle systems, this is the game's particle
// effect.
#pragma once

#include "engine/component.h"
#include "engine/fade_group.h"
#include "engine/rect_transform.h"

#include <vector>

class ParticleBurst : public engine::Component {
public:
    float duration = 0.6f;
    // How far the dots fly from the centre, in the burst's own space.
    float distance = 70;
    // The dots, children of the burst centred on it, in the order they go round.
    std::vector<engine::RectTransform*> particles;
    // Fades the dots out; on the burst's own object.
    engine::FadeGroup* group = nullptr;

    // Starts a burst from where the object stands (an earlier one starts again).
    void Play();
    bool IsPlaying() const { return playing; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Place(float progress);

    float elapsed = 0;
    bool playing = false;
};
