/*
 * Runs one particle system inside a real engine and checks its counts, its drawn pixels, its entry
 * in the object dump and its effect on the frame signature. The scene builder leaves a pointer to
 * the system in the fixture; a test changes the settings first, then calls Play and steps time
 * with Seconds. Pixels are read back from an offscreen target that the renderer draws into.
 */
#include "sdl_libraries.h"

#include "engine/engine.h"
#include "engine/object_tree_dump.h"
#include "engine/offscreen_target.h"
#include "engine/particle_system.h"
#include "engine/renderer.h"
#include "engine/resources.h"

#include <string>

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60;

// One system, its pivot at (500, 500) on the canvas.
class ParticleSystemTest : public SdlLibrariesTest {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test draws with the
        // null renderer that a failed target leaves behind.
        ASSERT_TRUE(target) << error;
        engine.RegisterScene("Test", [this](Scene& scene) {
            GameObject* object = scene.CreateObject("sparks");
            object->Transform().Place({0, 0}, {500, 500}, {0, 0});
            system = object->AddComponent<ParticleSystem>();
            system->maxParticles = 8;
            // Start and end colour are equal, so Red holds at any age of a particle.
            system->startColor = Color::FromRgb(0xFF0000);
            system->endColor = Color::FromRgb(0xFF0000);
        });
        engine.LoadSceneNow("Test");
    }

    void Seconds(float seconds)
    {
        // The half-frame margin keeps rounding in t from adding a frame: for 0.5 the last step
        // starts at 29/60, and 30/60 is past the limit, which makes 30 frames.
        for (float t = 0; t < seconds - kDt / 2; t += kDt) {
            engine.RunFrame(kDt);
        }
    }

    // Whether the canvas shows the particles' red at a point.
    bool Red(int x, int y)
    {
        // Draws first, so the pixel shows the particles as they are now and not as they were at an
        // earlier check.
        renderer.DrawFrame(engine);
        const SDL_Color pixel = target->PixelAt(x, y);
        return pixel.r > 200 && pixel.g < 80 && pixel.b < 80;
    }

    std::string error;
    // Members are built in this order: Create writes to error, and the renderer takes its SDL
    // renderer from target, so both must come before their users.
    std::unique_ptr<OffscreenTarget> target = OffscreenTarget::Create(error);
    Resources resources{RepositoryRoot()};
    Renderer renderer{target ? target->Sdl() : nullptr, resources};
    Engine engine;
    ParticleSystem* system = nullptr;
};

TEST_F(ParticleSystemTest, ThePoolNeverGrowsWhateverIsEmitted)
{
    system->burstCount = 20;
    // 600 a second for half a second offers 300 particles to 8 places, and with a lifetime of 5
    // seconds none dies to make room.
    system->rateOverTime = 600;
    system->looping = true;
    system->startLifetime = {5, 5};
    for (int play = 0; play < 3; ++play) {
        system->Play();
        EXPECT_EQ(system->ParticleCount(), 8) << "a burst bigger than the pool fills it";
        Seconds(0.5f);
        EXPECT_EQ(system->ParticleCount(), 8);
        EXPECT_EQ(system->Capacity(), 8);
    }
}

TEST_F(ParticleSystemTest, ABurstLivesItsLifetimeAndARateEmitsForItsDuration)
{
    system->burstCount = 5;
    system->startLifetime = {0.5f, 0.5f};
    system->Play();
    EXPECT_TRUE(system->IsPlaying());
    Seconds(0.45f);
    EXPECT_EQ(system->ParticleCount(), 5);
    // 27 frames have run and 6 more make 33, or 0.55 seconds, just past the lifetime of 0.5.
    Seconds(0.1f);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());

    system->burstCount = 0;
    system->rateOverTime = 10;
    system->duration = 0.5f;
    // Longer than the second that is played, so the count is the number emitted, with no deaths
    // taken off.
    system->startLifetime = {10, 10};
    system->Play();
    Seconds(1);
    EXPECT_EQ(system->ParticleCount(), 5) << "10 a second for half a second";
    EXPECT_TRUE(system->IsPlaying()) << "emitting is over, the particles live on";
    system->Clear();
    EXPECT_FALSE(system->IsPlaying());
}

// Drawn where speed and gravity take it: still at first, then fallen by g t^2 / 2 (with the
// frame-step error of a few units).
TEST_F(ParticleSystemTest, AParticleFallsUnderGravityAndShrinksToItsEndSize)
{
    system->burstCount = 1;
    system->startSpeed = {0, 0};
    system->startSize = {40, 40};
    system->endSize = 0.25f;
    system->startLifetime = {1, 1};
    system->gravity = 400;
    system->Play();
    EXPECT_TRUE(Red(500, 500));
    EXPECT_TRUE(Red(500, 515)) << "40 across at birth";
    Seconds(0.5f);
    // After half a second the fall is 400 x 0.5 x 0.5 / 2 = 50, so the centre is near 550. At its
    // birth size of 40 the particle would still reach about 570 and cover 566, so the missing red
    // there shows that it shrank.
    EXPECT_FALSE(Red(500, 500));
    EXPECT_TRUE(Red(500, 550)) << "fallen by about 50";
    EXPECT_FALSE(Red(500, 566)) << "grown smaller than at birth";
}

TEST_F(ParticleSystemTest, TheDumpShowsTheLiveParticleCount)
{
    system->burstCount = 3;
    system->Play();
    // The text is matched as it stands, so the order of the fields and the lack of spaces in the
    // dump matter here.
    EXPECT_NE(ObjectTreeDump::ToJson(engine).find("\"kind\":\"particles\",\"visible\":true"),
              std::string::npos);
    EXPECT_NE(ObjectTreeDump::ToJson(engine).find("\"particles\":3"), std::string::npos);
}

// A resting window redraws only when the frame's signature changes: falling particles change it
// although their texture and object stay, and taking it draws nothing.
TEST_F(ParticleSystemTest, FallingParticlesChangeTheFramesSignatureAndSigningDrawsNothing)
{
    system->burstCount = 1;
    system->startSpeed = {0, 0};
    system->startSize = {40, 40};
    system->startLifetime = {1, 1};
    system->gravity = 400;
    system->Play();
    // Besides checking the start, this draws the frame that the canvas keeps until the last check,
    // with no red at 550.
    EXPECT_FALSE(Red(500, 550));
    const std::uint64_t first = renderer.FrameSignature(engine);
    Seconds(0.5f);
    EXPECT_NE(renderer.FrameSignature(engine), first);
    // Read straight from the target, because Red would draw a frame itself. The particle has
    // fallen to about 550 by now, so a signature that drew would leave red here.
    const SDL_Color pixel = target->PixelAt(500, 550);
    EXPECT_FALSE(pixel.r > 200 && pixel.g < 80 && pixel.b < 80) << "signing drew the particle";
}

} // namespace
