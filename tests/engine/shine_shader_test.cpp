#include "sdl_libraries.h"

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/material.h"
#include "engine/offscreen_target.h"
#include "engine/renderer.h"
#include "engine/resources.h"

#include <memory>
#include <string>

using namespace engine;

namespace {

const int kShow = Material::PropertyToID("_ShowShine");
const int kPercentage = Material::PropertyToID("_ShinePercentage");
const int kWidth = Material::PropertyToID("_ShineWidth");
const int kSlope = Material::PropertyToID("_Slope");
const int kRect = Material::PropertyToID("_Rect");

constexpr SDL_Color kCream{0xFF, 0xF7, 0xE8, 0xFF};
constexpr SDL_Color kBlue{0x23, 0x63, 0xC9, 0xFF};

std::string Describe(SDL_Color c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

bool Near(SDL_Color actual, SDL_Color expected, int tolerance = 4)
{
    return std::abs(actual.r - expected.r) <= tolerance &&
           std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

// Lighter than the blue by a clear margin in every channel: the band is on it.
bool Lit(SDL_Color c)
{
    return c.r > kBlue.r + 40 && c.g > kBlue.g + 40 && c.b > kBlue.b + 15;
}

TEST(ShineShaderTest, TheBandIsASoftSlantedStripeLeaningRightAtTheTop)
{
    const struct {
        float u, v, percentage;
        float expected;
    } cases[] = {
        {0.5f, 0.5f, 0.5f, 1},              // on the centre line at mid height
        {0.5f + 0.3247f, 0, 0.5f, 1},       // the line is 0.5 / slope further right at the top
        {0.5f - 0.3247f, 1, 0.5f, 1},       // and as far left at the bottom
        {0.5f + 0.0858f, 0.5f, 0.5f, 0.5f}, // half way to its edge, half covered
        {0.5f + 0.18f, 0.5f, 0.5f, 0},      // past its edge
        {0.5f, 0.5f, -0.5f, 0},             // the sweep's start and end are wholly off
        {0.5f, 0.5f, 1.5f, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ShineShader::Coverage(c.u, c.v, c.percentage, 0.343f, 1.54f), c.expected, 0.01f)
            << c.u << "," << c.v << " at " << c.percentage;
    }
}

class ShineDrawTest : public SdlLibrariesTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(target) << error;
        material->SetFloat(kShow, 1);
        material->SetFloat(kWidth, 0.343f);
        material->SetFloat(kSlope, 1.54f);
        material->SetVector(kRect, {0, 0, 1, 1});
        engine.RegisterScene("Test", [this](Scene& scene) {
            for (float left : {100.0f, 600.0f}) {
                GameObject* disc = scene.CreateObject("disc");
                disc->Transform().Place({0, 0}, {left, 100}, {400, 400});
                auto* image = disc->AddComponent<Image>();
                image->shape = ImageShape::Ellipse;
                image->color = Color::FromRgb(0x2363C9);
                image->material = material;
            }
        });
        engine.LoadSceneNow("Test");
    }

    SDL_Color At(float percentage, int x, int y)
    {
        material->SetFloat(kPercentage, percentage);
        renderer.DrawFrame(engine);
        return target->PixelAt(x, y);
    }

    std::string error;
    std::unique_ptr<OffscreenTarget> target = OffscreenTarget::Create(error);
    Resources resources{RepositoryRoot()};
    Renderer renderer{target ? target->Sdl() : nullptr, resources};
    Engine engine;
    std::shared_ptr<Material> material = std::make_shared<Material>();
};

// Two discs share one material: the band lights both at the same place, only on the discs (a
// point of the band beyond a disc's edge stays the page), and follows the position.
TEST_F(ShineDrawTest, TheBandLightsOnlyThePictureAndEveryPictureSharingItsMaterial)
{
    for (int left : {100, 600}) {
        const SDL_Color centre = At(0.5f, left + 200, 300);
        EXPECT_TRUE(Lit(centre)) << Describe(centre);
        EXPECT_TRUE(Near(target->PixelAt(left + 80, 300), kBlue)) << "left of the band";
        EXPECT_TRUE(Near(target->PixelAt(left + 340, 112), kCream)) << "the band off the disc";
    }
    EXPECT_TRUE(Near(At(0.2f, 300, 300), kBlue)) << "the band moved away";
    EXPECT_TRUE(Lit(target->PixelAt(180, 300)));

    for (float hidden : {-0.5f, 1.5f}) {
        EXPECT_TRUE(Near(At(hidden, 300, 300), kBlue)) << hidden;
    }
    material->SetFloat(kShow, 0);
    EXPECT_TRUE(Near(At(0.5f, 300, 300), kBlue)) << "_ShowShine 0 hides it";
    material->SetFloat(kShow, 1);
    material->SetVector(kRect, {0, 0, 0, 0});
    EXPECT_TRUE(Near(At(0.5f, 300, 300), kBlue)) << "an empty _Rect draws nothing";
}

TEST_F(ShineDrawTest, ASweepMakesOneTexturePerPictureAndNoneAfter)
{
    At(0.0f, 0, 0);
    const int before = renderer.TexturesCreated();
    EXPECT_EQ(renderer.Shine().Overlays(), 1u) << "the two discs are one picture";
    for (int frame = 0; frame <= 40; ++frame) {
        At(-0.5f + static_cast<float>(frame) * 0.05f, 0, 0);
    }
    EXPECT_EQ(renderer.TexturesCreated(), before);
}

// A window redraws only when the frame's signature changes, and a moving band changes no copy's
// texture, place or tint: the band itself must count.
TEST_F(ShineDrawTest, AMovingBandChangesTheFramesSignature)
{
    At(0.4f, 0, 0);
    const std::uint64_t first = renderer.FrameSignature(engine);
    EXPECT_EQ(renderer.FrameSignature(engine), first);
    material->SetFloat(kPercentage, 0.5f);
    EXPECT_NE(renderer.FrameSignature(engine), first);
}

} // namespace
