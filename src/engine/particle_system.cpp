/*
 * Simulates particles in a pool sized once in Awake and draws them as textured quads in a single
 * geometry call. The first `alive` entries of the pool are the live ones: Emit appends there,
 * Advance closes the gaps and Draw reads just that stretch. LateUpdate moves the existing
 * particles before it emits new ones, so those start their first frame at age zero. Positions are
 * relative to the object's pivot, so live particles follow the object when it moves.
 */
#include "engine/particle_system.h"

#include "engine/frame_demand.h"
#include "engine/renderer.h"
#include "engine/time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180;

// Adding a half rounds to the nearest byte: 0.5 gives 128. Clamping first keeps the cast within
// range.
Uint8 ToByte(float unit)
{
    return static_cast<Uint8>(std::clamp(unit, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Color Mix(Color from, Color to, float t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

} // namespace

// Sizes everything for the full pool, so emitting and drawing need no allocation. A negative
// maximum counts as zero.
void ParticleSystem::Awake()
{
    const int capacity = std::max(0, maxParticles);
    pool.resize(static_cast<std::size_t>(capacity));
    vertices.resize(static_cast<std::size_t>(capacity) * 4);
    // Two triangles a quad, the same for every frame.
    indices.resize(static_cast<std::size_t>(capacity) * 6);
    for (int quad = 0; quad < capacity; ++quad) {
        const int corner = quad * 4;
        // Corners run around the quad, and both triangles share the diagonal from the first to the
        // third: quad 1 uses 4, 5, 6 and 4, 6, 7.
        const int triangles[] = {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3};
        std::copy(std::begin(triangles), std::end(triangles),
                  indices.begin() + static_cast<std::ptrdiff_t>(quad) * 6);
    }
}

void ParticleSystem::OnEnable()
{
    if (playOnEnable) {
        Play();
    }
}

// Restarts the timing and fires the burst, but leaves particles already alive in place; Clear
// removes those.
void ParticleSystem::Play()
{
    emitting = true;
    elapsed = 0;
    owed = 0;
    for (int i = 0; i < burstCount; ++i) {
        Emit(i, evenSpread ? burstCount : 0);
    }
}

// Ends emission only; live particles go on moving until their lifetimes run out.
void ParticleSystem::Stop()
{
    emitting = false;
}

void ParticleSystem::Clear()
{
    Stop();
    alive = 0;
}

// An empty or reversed range gives its minimum, since the distribution requires min not to exceed
// max.
float ParticleSystem::Pick(Range range)
{
    if (range.max <= range.min) {
        return range.min;
    }
    return std::uniform_real_distribution<float>(range.min, range.max)(generator);
}

// With `of` above zero the spread is cut into that many equal slices and the particle leaves
// through the middle of slice `slot`: four over 360 degrees around 0 go at -135, -45, 45 and 135.
// With zero the direction is random within the spread. A full pool drops the particle.
void ParticleSystem::Emit(int slot, int of)
{
    if (alive >= Capacity()) {
        return;
    }
    Particle& particle = pool[static_cast<std::size_t>(alive++)];
    const float share =
        of > 0 ? (static_cast<float>(slot) + 0.5f) / static_cast<float>(of) : Pick({0, 1});
    const float angle = (emitAngle + spread * (share - 0.5f)) * kDegrees;
    const float speed = Pick(startSpeed);
    particle.position = {Pick({-emitBox.x / 2, emitBox.x / 2}),
                         Pick({-emitBox.y / 2, emitBox.y / 2})};
    particle.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    particle.age = 0;
    // The floor keeps the division by lifetime in AddQuad away from zero.
    particle.lifetime = std::max(Pick(startLifetime), 0.001f);
    particle.size = Pick(startSize);
}

void ParticleSystem::LateUpdate()
{
    const float dt = Time::DeltaTime();
    Advance(dt);
    // Another frame is asked for while particles live or may still appear; an idle system asks for
    // none.
    if (alive > 0 || emitting) {
        FrameDemand::NextFrame();
    }
    if (!emitting) {
        return;
    }
    elapsed += dt;
    // Fractions of a particle carry over between frames: at 30 a second and a step of 0.05, 1.5
    // are owed, one is emitted and 0.5 waits.
    owed += rateOverTime * dt;
    for (; owed >= 1; owed -= 1) {
        Emit(0, 0);
    }
    if (!looping && elapsed >= duration) {
        emitting = false;
    }
}

// A particle that dies takes the place of the last live one, so the live ones stay packed.
void ParticleSystem::Advance(float dt)
{
    // Exponential decay makes the drag independent of the frame rate: two half steps slow a
    // particle as much as one full step.
    const float keep = drag > 0 ? std::exp(-drag * dt) : 1.0f;
    for (int i = 0; i < alive;) {
        Particle& particle = pool[static_cast<std::size_t>(i)];
        particle.age += dt;
        if (particle.age >= particle.lifetime) {
            particle = pool[static_cast<std::size_t>(--alive)];
            // The index stays put, because the particle just moved into this slot has not been
            // advanced yet.
            continue;
        }
        particle.velocity.y += gravity * dt;
        particle.velocity = particle.velocity * keep;
        particle.position = particle.position + particle.velocity * dt;
        ++i;
    }
}

TintedTexture* ParticleSystem::Picture(Renderer& renderer, const Affine& world)
{
    // Rasterised for the largest starting size, so one picture serves every particle in the draw
    // call.
    const int pixels = renderer.RasterSize(std::max(startSize.min, startSize.max), world.ScaleX());
    if (sprite.empty()) {
        return renderer.Shape(ImageShape::Ellipse, pixels, pixels, 0, 0);
    }
    return renderer.Svg(sprite, pixels, pixels);
}

// Advance removes particles that reach their lifetime, so `life` stays below 1. endSize is a
// factor on the starting size: size 10 with endSize 0.5 at half life gives a width of 7.5, hence a
// `half` of 3.75.
void ParticleSystem::AddQuad(const Affine& world, const Particle& particle, float alpha, int index)
{
    const float life = particle.age / particle.lifetime;
    const float half = particle.size * (1 + (endSize - 1) * life) / 2;
    const Color tint = Mix(startColor, endColor, life);
    const SDL_Color colour{ToByte(tint.r * color.r), ToByte(tint.g * color.g),
                           ToByte(tint.b * color.b), ToByte(tint.a * color.a * alpha)};
    const Vector2 corners[] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    // Listed in the same order as the corners; changing one alone would turn or mirror the
    // picture.
    const SDL_FPoint texels[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        const Vector2 at = world.Apply(particle.position + corners[i]);
        vertices[static_cast<std::size_t>(index * 4 + i)] = {{at.x, at.y}, colour, texels[i]};
    }
}

void ParticleSystem::Draw(Renderer& renderer, const Affine& world, const Rect& rect, float alpha)
{
    if (alive == 0) {
        return;
    }
    TintedTexture* picture = Picture(renderer, world);
    if (!picture) {
        return;
    }
    // Particles centre on the pivot, whatever the object's rectangle.
    const Affine pivot = world * Affine{1,
                                        0,
                                        0,
                                        1,
                                        rect.x + rect.width * Transform().pivot.x,
                                        rect.y + rect.height * Transform().pivot.y};
    for (int i = 0; i < alive; ++i) {
        AddQuad(pivot, pool[static_cast<std::size_t>(i)], alpha, i);
    }
    // Packing lets the buffers be cut to the live quads, leaving stale vertices past them undrawn.
    renderer.DrawGeometry(*picture, {vertices.data(), static_cast<std::size_t>(alive) * 4},
                          {indices.data(), static_cast<std::size_t>(alive) * 6});
}

} // namespace engine
