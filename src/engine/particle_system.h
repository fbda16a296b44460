// Sparks, glitter and puffs: small copies of one picture emitted from the object, in a burst when
// the system is played and continuously while it emits, each flying with its own speed under
// gravity and drag and changing colour and size over its life.
//
// What bounds it: the pool of maxParticles is made when the system wakes and never grows; an
// emission that finds it full is dropped. Playing, emitting and drawing allocate nothing. All live
// particles are drawn in one textured geometry call from one texture, rasterised at the largest
// size a particle starts with, so sizes change smoothly with no texture per size and no scaled
// copies (which make the software renderer allocate on every copy).
//
// Particles live in the object's own space: a system moved after it was played carries its
// particles along, and gravity turns with a turned object. Their draws come from the system's own
// generator, not the game's random source, so a spark never shifts the draws of the game.
#pragma once

#include "engine/graphic.h"

#include <SDL.h>

#include <random>
#include <string>
#include <vector>

namespace engine {

class TintedTexture;

class ParticleSystem : public Graphic {
public:
    // A value drawn uniformly between two bounds for each particle.
    struct Range {
        float min = 0;
        float max = 0;
    };

    // Fixed when the system wakes.
    int maxParticles = 32;
    // Emitted at once by Play.
    int burstCount = 0;
    // Particles per second while emitting, for `duration` seconds after Play or until Stop when
    // looping.
    float rateOverTime = 0;
    float duration = 0;
    bool looping = false;
    // Plays whenever the object is switched on.
    bool playOnEnable = false;

    Range startLifetime{1, 1};
    // Canvas units per second, in a direction within `spread` degrees centred on `emitAngle`
    // (degrees clockwise from the x axis; 90 points down the screen).
    Range startSpeed{100, 100};
    float emitAngle = -90;
    float spread = 360;
    // A burst shares the spread evenly, a ring of sparks, instead of drawing each direction.
    bool evenSpread = false;
    // Particles start anywhere in a box of this size centred on the object's pivot.
    Vector2 emitBox{0, 0};
    // Canvas units per second squared, down the object's y axis.
    float gravity = 0;
    // The share of its speed a particle loses per second, for sparks that slow down.
    float drag = 0;

    // Side length of a particle at birth.
    Range startSize{20, 20};
    // Its size at the end of its life, as a share of its starting size.
    float endSize = 1;
    // Its colour at birth and at the end of its life (multiplied by the graphic's colour).
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    // The picture, an SVG relative to assets/; none draws a round dot.
    std::string sprite;

    // Starts emitting from the beginning, with the burst; live particles carry on.
    void Play();
    // Emits no more; live particles finish their lives.
    void Stop();
    // Stops and removes every particle.
    void Clear();
    // Emitting, or with particles still alive.
    bool IsPlaying() const { return emitting || alive > 0; }
    int ParticleCount() const { return alive; }
    // The pool's size, which never changes after the system wakes.
    int Capacity() const { return static_cast<int>(pool.size()); }

    void Draw(Renderer& renderer, const Affine& world, const Rect& rect, float alpha) override;
    const char* Kind() const override { return "particles"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0;
    };

    float Pick(Range range);
    // `slot` and `of` place a particle of an even burst; of = 0 draws its direction.
    void Emit(int slot, int of);
    void Advance(float dt);
    TintedTexture* Picture(Renderer& renderer, const Affine& world);
    void AddQuad(const Affine& world, const Particle& particle, float alpha, int index);

    std::vector<Particle> pool;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::minstd_rand generator{1};
    int alive = 0;
    bool emitting = false;
    float elapsed = 0;
    // Particles owed by the rate but not yet emitted (a fraction of one between frames).
    float owed = 0;
};

} // namespace engine
