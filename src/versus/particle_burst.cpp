/*
 * Animates a ring of dots from a single progress value between 0 and 1. Play resets the clock and
 * sets the first frame, Update advances the clock, and Place works out every dot afresh, so no
 * error builds up between frames.
 */
#include "versus/particle_burst.h"

#include "engine/frame_demand.h"
#include "engine/game_object.h"
#include "engine/time.h"

#include <cmath>
#include <cstddef>
#include <numbers>

void ParticleBurst::Awake()
{
    group->alpha = 0;
}

void ParticleBurst::Play()
{
    elapsed = 0;
    playing = true;
    Place(0);
}

void ParticleBurst::Update()
{
    if (!playing) {
        return;
    }
    engine::FrameDemand::NextFrame();
    elapsed += engine::Time::DeltaTime();
    // Leaving here also covers a duration of 0, which therefore never reaches the division below.
    if (elapsed >= duration) {
        playing = false;
        group->alpha = 0;
        return;
    }
    Place(elapsed / duration);
}

// Quick out and slowing down, every other dot a little shorter, so the ring reads as sparks.
void ParticleBurst::Place(float progress)
{
    // At progress 0.5 eased is 0.75: with a distance of 70, even dots are 52.5 out and odd ones
    // 36.75, at scale 0.7 and alpha 0.75.
    const float eased = 1 - (1 - progress) * (1 - progress);
    const std::size_t count = particles.size();
    for (std::size_t i = 0; i < count; ++i) {
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        const float reach = distance * eased * (i % 2 == 0 ? 1.0f : 0.7f);
        engine::RectTransform& dot = *particles[i];
        dot.anchoredPosition = {std::cos(angle) * reach, std::sin(angle) * reach};
        const float size = 1 - 0.6f * progress;
        dot.localScale = {size, size, 1};
    }
    group->alpha = 1 - progress * progress;
}
