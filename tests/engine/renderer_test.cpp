#include "sdl_libraries.h"
#include "temporary_directory.h"

#include "engine/draw_layer.h"
#include "engine/engine.h"
#include "engine/fade_group.h"
#include "engine/frame_demand.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/offscreen_target.h"
#include "engine/particle_system.h"
#include "engine/raster_cache.h"
#include "engine/rect_mask.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/styled_text_label.h"
#include "engine/tinted_texture.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace engine;

namespace {

constexpr const char* kFont = "assets/Fonts/Andika-Regular.ttf";
// The clear colour: a pixel near it counts as not drawn on, and blended results are worked out
// against it.
constexpr SDL_Color kCream{0xFF, 0xF7, 0xE8, 0xFF};

// Compares channel by channel and ignores alpha. The tolerance takes up rounding: a half blend of
// 0 over 0xF7 is 123.5, which may land on either neighbour.
bool Near(SDL_Color actual, SDL_Color expected, int tolerance = 3)
{
    return std::abs(actual.r - expected.r) <= tolerance &&
           std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

// Channels are 8-bit and would stream as characters, so they are turned into decimal text for
// failure messages.
std::string Describe(SDL_Color c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// Every pixel of the target, row by row.
std::vector<Uint32> Pixels(const OffscreenTarget& drawn)
{
    SDL_RenderFlush(drawn.Sdl());
    const SDL_Surface* surface = drawn.Surface();
    const auto* first = static_cast<const Uint32*>(surface->pixels);
    return {first, first + surface->h * surface->pitch / 4};
}

class RendererTest : public SdlLibrariesTest {
protected:
    // Members are built before SetUp, so a failed Create has already left target null. The fatal
    // assert keeps the test body from running and dereferencing it.
    void SetUp() override { ASSERT_TRUE(target) << error; }

    // The builder runs inside LoadSceneNow, so pointers it assigns through its reference captures
    // are set when Build returns. Tests that loop call this again under the same name and must use
    // the pointers from the latest call.
    void Build(std::function<void(Scene&)> builder)
    {
        engine.RegisterScene("Test", std::move(builder));
        engine.LoadSceneNow("Test");
    }

    // The rect is measured from the parent's corner. It equals canvas coordinates for a top-level
    // object or for a child of one that was stretched over the canvas, which is why tests call
    // Stretch on their group objects.
    static Image* AddImage(GameObject* object, Rect rect, Color color,
                           ImageShape shape = ImageShape::Rectangle)
    {
        object->Transform().Place({0, 0}, {rect.x, rect.y}, {rect.width, rect.height});
        Image* image = object->AddComponent<Image>();
        image->shape = shape;
        image->color = color;
        image->cornerRadius = 20;
        return image;
    }

    // Plain material and a dark colour give ink that stands well clear of cream. Size, wrapping
    // and effects are left for the test to set after Build, before the first draw.
    static StyledTextLabel* AddLabel(GameObject* object, Rect rect, std::string_view text)
    {
        object->Transform().Place({0, 0}, {rect.x, rect.y}, {rect.width, rect.height});
        auto* label = object->AddComponent<StyledTextLabel>();
        label->material = TextMaterial::Plain;
        label->font = kFont;
        label->color = Color::FromRgb(0x202020);
        label->SetText(text);
        return label;
    }

    // The test picture (a 2:1 badge, fitted) and a blue rounded key beside it.
    // The key is below the size from which shapes are sliced, so it is one picture.
    static void AddBadgeAndKey(Scene& scene)
    {
        Image* badge = AddImage(scene.CreateObject("badge"), {100, 100, 400, 400}, {1, 1, 1, 1});
        badge->SetSprite("tests/data/badge.svg");
        AddImage(scene.CreateObject("key"), {600, 100, 250, 250}, Color::FromRgb(0x0000FF),
                 ImageShape::RoundedRectangle);
    }

    // Draws frames, `eachFrame` after each, until the pictures rasterised off the frame have come
    // (for at most five seconds).
    void DrawUntilRasterised(const std::function<void()>& eachFrame = [] {})
    {
        DrawUntilRasterised(renderer, eachFrame);
    }
    void DrawUntilRasterised(
        Renderer& drawing, const std::function<void()>& eachFrame = [] {})
    {
        for (int wait = 0; wait < 5000 && drawing.RastersAwaited(); ++wait) {
            SDL_Delay(1);
            drawing.DrawFrame(engine);
            eachFrame();
        }
    }

    // Once the pictures rasterised off the frame have come, the frame is drawn from them 1:1, and
    // exactly as a renderer that rasterised them in its frame draws it.
    void ExpectTheNewPicturesDrawnAsInTheFrame()
    {
        DrawUntilRasterised();
        ASSERT_FALSE(renderer.RastersAwaited());
        renderer.DrawFrame(engine);
        EXPECT_EQ(renderer.ScaledCopies(), 0);
        const std::vector<Uint32> offTheFrame = Pixels(*target);
        Renderer inTheFrame(target->Sdl(), resources);
        inTheFrame.DrawFrame(engine);
        EXPECT_TRUE(Pixels(*target) == offTheFrame);
    }

    // A card at (100, 100), 400 x 300, flattened at half alpha, with a red square 100 in.
    struct FlattenedCard {
        FadeGroup* group = nullptr;
        Image* square = nullptr;
    };
    FlattenedCard BuildFlattenedCard()
    {
        FlattenedCard built;
        Build([&built](Scene& scene) {
            GameObject* card = scene.CreateObject("card");
            card->Transform().Place({0, 0}, {100, 100}, {400, 300});
            built.group = card->AddComponent<FadeGroup>();
            built.group->alpha = 0.5f;
            built.group->flattenWhileFaded = true;
            built.square =
                AddImage(card->AddChild("square"), {100, 100, 100, 100}, Color::FromRgb(0xFF0000));
        });
        return built;
    }

    // Draws a whole frame, then reads one pixel. For a second point in the same frame use
    // target->PixelAt, since another Draw would render again and start a new set of per-frame
    // counts.
    SDL_Color Draw(int x, int y)
    {
        renderer.DrawFrame(engine);
        return target->PixelAt(x, y);
    }

    // Pixels in `area` that are not the clear colour, counted inside and outside `rect`.
    struct Ink {
        int inside = 0;
        int outside = 0;
    };
    // Draws a frame and scans the rect widened by margin on all sides, cut to the canvas. For a
    // rect at (100, 300) of 600 by 120 and a margin of 200 that is x 0 to 899 and y 100 to 619;
    // ink farther out is not seen.
    Ink CountInk(const Rect& rect, int margin = 200)
    {
        renderer.DrawFrame(engine);
        Ink ink;
        const int top = std::max(0, static_cast<int>(rect.y) - margin);
        const int bottom = std::min(kCanvasHeight, static_cast<int>(rect.y + rect.height) + margin);
        const int left = std::max(0, static_cast<int>(rect.x) - margin);
        const int right = std::min(kCanvasWidth, static_cast<int>(rect.x + rect.width) + margin);
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                // The wide tolerance treats the faintest antialiased edges as background. It also
                // takes pure white for cream, since white is off by just 0, 8 and 23.
                if (Near(target->PixelAt(x, y), kCream, 24)) {
                    continue;
                }
                const bool inside = rect.Contains({static_cast<float>(x), static_cast<float>(y)});
                ++(inside ? ink.inside : ink.outside);
            }
        }
        return ink;
    }

    std::string error;
    // Order matters from here on: Create writes to error, and renderer takes both target and
    // resources, so those three must be declared first. Destruction runs backwards, so the
    // renderer goes before the target it draws to.
    std::unique_ptr<OffscreenTarget> target = OffscreenTarget::Create(error);
    Resources resources{RepositoryRoot()};
    // A null target is passed on as a null renderer here, because this initialiser runs before
    // SetUp can stop the test.
    Renderer renderer{target ? target->Sdl() : nullptr, resources};
    Engine engine;
};

TEST_F(RendererTest, ShapesDrawTheirColourAndAFadeGroupHalvesIt)
{
    const ImageShape shapes[] = {ImageShape::Rectangle, ImageShape::RoundedRectangle,
                                 ImageShape::Ellipse};
    for (ImageShape shape : shapes) {
        FadeGroup* group = nullptr;
        Build([&](Scene& scene) {
            GameObject* root = scene.CreateObject("root");
            root->Transform().Stretch();
            group = root->AddComponent<FadeGroup>();
            AddImage(root->AddChild("image"), {100, 100, 200, 200}, Color::FromRgb(0xFF0000),
                     shape);
        });
        // The middle of the image, which is covered whatever the shape; a corner would be empty
        // for the ellipse.
        const SDL_Color opaque = Draw(200, 200);
        EXPECT_TRUE(Near(opaque, {255, 0, 0, 255})) << Describe(opaque);
        EXPECT_TRUE(Near(target->PixelAt(50, 50), kCream));
        group->alpha = 0.5f;
        const SDL_Color half = Draw(200, 200);
        // Half red over cream: red stays (255 + 255) / 2 = 255, green is 247 / 2 = 0x7B and blue
        // is 232 / 2 = 0x74.
        EXPECT_TRUE(Near(half, {255, 0x7B, 0x74, 255})) << Describe(half);
    }
}

TEST_F(RendererTest, InactiveObjectsDisabledImagesAndDisabledLayersDrawNothing)
{
    GameObject* hidden = nullptr;
    Image* disabled = nullptr;
    DrawLayer* layer = nullptr;
    Build([&](Scene& scene) {
        hidden = scene.CreateObject("hidden");
        hidden->Transform().Stretch();
        AddImage(hidden->AddChild("image"), {0, 0, 100, 100}, Color::FromRgb(0x0000FF));
        disabled =
            AddImage(scene.CreateObject("disabled"), {200, 0, 100, 100}, Color::FromRgb(0x0000FF));
        GameObject* layered = scene.CreateObject("layered");
        layered->Transform().Stretch();
        layer = layered->AddComponent<DrawLayer>();
        AddImage(layered->AddChild("image"), {400, 0, 100, 100}, Color::FromRgb(0x0000FF));
    });
    const SDL_Color blue{0, 0, 255, 255};
    // All three must show first, or their absence below would prove nothing about the switches.
    // One Draw serves the three reads.
    EXPECT_TRUE(Near(Draw(50, 50), blue));
    EXPECT_TRUE(Near(target->PixelAt(250, 50), blue));
    EXPECT_TRUE(Near(target->PixelAt(450, 50), blue));

    // Three different ways to hide: the parent object, the image component itself, and the layer
    // above an image that stays enabled.
    hidden->SetActive(false);
    disabled->SetEnabled(false);
    layer->SetEnabled(false);
    EXPECT_TRUE(Near(Draw(50, 50), kCream));
    EXPECT_TRUE(Near(target->PixelAt(250, 50), kCream));
    EXPECT_TRUE(Near(target->PixelAt(450, 50), kCream));
}

TEST_F(RendererTest, ATurnedImageIsDrawnTurned)
{
    for (ImageShape shape : {ImageShape::Rectangle, ImageShape::RoundedRectangle}) {
        GameObject* bar = nullptr;
        Build([&](Scene& scene) {
            bar = scene.CreateObject("bar");
            AddImage(bar, {340, 940, 400, 40}, Color::FromRgb(0x00A000), shape);
            // Place left the bar positioned by its corner. With the pivot at its middle the
            // anchored position must become the middle as well, so the bar still covers x 340 to
            // 740 and y 940 to 980, and turns about (540, 960).
            bar->Transform().pivot = {0.5f, 0.5f};
            bar->Transform().anchoredPosition = {540, 960};
        });
        const SDL_Color green{0, 0xA0, 0, 255};
        EXPECT_TRUE(Near(Draw(540 + 150, 960), green));
        EXPECT_TRUE(Near(target->PixelAt(540, 960 + 150), kCream));

        // After a quarter turn the bar covers x 520 to 560 and y 760 to 1160, so the two outer
        // points swap colours while the centre stays green. The bar is symmetric, so the direction
        // of the turn does not matter here.
        bar->Transform().rotationZ = 90;
        EXPECT_TRUE(Near(Draw(540, 960 + 150), green));
        EXPECT_TRUE(Near(target->PixelAt(540 + 150, 960), kCream));
        EXPECT_TRUE(Near(target->PixelAt(540, 960), green));
    }
}

// Two identical sides as a two-player screen lays them out, the upper one turned to face the
// other way: every pixel of the upper side is the point reflection of the lower one's, and the
// turned side is drawn from textures of its own, made once and copied unmodulated.
TEST_F(RendererTest, AHalfTurnedSubtreeDrawsPicturesLabelsAndShapesUpsideDown)
{
    Build([&](Scene& scene) {
        for (const bool turned : {false, true}) {
            GameObject* side = scene.CreateObject(turned ? "turned" : "upright");
            side->Transform().Place({0.5f, 0.5f}, {0, turned ? -480.0f : 480.0f}, {1080, 960});
            side->Transform().rotationZ = turned ? 180 : 0;
            AddImage(side->AddChild("shape"), {60, 100, 300, 200}, Color::FromRgb(0x00A000),
                     ImageShape::RoundedRectangle);
            AddImage(side->AddChild("bar"), {60, 360, 300, 40}, Color::FromRgb(0x3A86FF));
            AddImage(side->AddChild("picture"), {500, 100, 400, 320}, Color::FromRgb(0xFFFFFF))
                ->SetSprite("assets/Art/ActivityScene/key_erase.svg");
            AddLabel(side->AddChild("label"), {100, 500, 800, 300}, "Fr 7/4 = 1¾");
        }
    });
    renderer.DrawFrame(engine);
    int ink = 0;
    int differing = 0;
    for (int y = 960; y < kCanvasHeight; ++y) {
        for (int x = 0; x < kCanvasWidth; ++x) {
            const SDL_Color upright = target->PixelAt(x, y);
            ink += Near(upright, kCream, 24) ? 0 : 1;
            differing += Near(upright, target->PixelAt(kCanvasWidth - 1 - x, 1919 - y), 40) ? 0 : 1;
        }
    }
    EXPECT_GT(ink, 100000);
    EXPECT_LT(differing, ink / 200) << "of " << ink << " inked pixels";
    EXPECT_EQ(renderer.ModulatedCopies(), 0);
    const int warm = renderer.TexturesCreated();
    renderer.DrawFrame(engine);
    EXPECT_EQ(renderer.TexturesCreated(), warm);
}

TEST_F(RendererTest, TextInksInsideItsRectangleOnly)
{
    const Rect box{100, 300, 600, 120};
    StyledTextLabel* label = nullptr;
    Build(
        [&](Scene& scene) { label = AddLabel(scene.CreateObject("label"), box, "Fraction 3/4"); });
    label->fontSize = 60;
    const Ink ink = CountInk(box);
    // A floor on the ink, because a label that drew nothing would pass the outside check as well.
    EXPECT_GT(ink.inside, 500);
    EXPECT_EQ(ink.outside, 0);
}

TEST_F(RendererTest, ShrinkToFitKeepsALongTextInsideWrappedOrNot)
{
    const Rect box{100, 300, 400, 160};
    for (bool wrap : {false, true}) {
        StyledTextLabel* label = nullptr;
        Build([&](Scene& scene) {
            label = AddLabel(scene.CreateObject("label"), box,
                             "Arrastra la fracción hasta la recta numérica");
        });
        label->fontSize = 120;
        label->minFontSize = 10;
        label->wrap = wrap;
        label->shrinkToFit = false;
        // The text has to overflow at size 120 first; otherwise the check after shrinking could
        // pass without any shrinking.
        EXPECT_GT(CountInk(box).outside, 0) << "the text overflows without shrinking";
        label->shrinkToFit = true;
        const Ink ink = CountInk(box);
        EXPECT_GT(ink.inside, 300) << wrap;
        EXPECT_EQ(ink.outside, 0) << wrap;
    }
}

TEST_F(RendererTest, WrappedTextBreaksIntoLinesAtSpaces)
{
    const Rect box{100, 300, 360, 600};
    StyledTextLabel* label = nullptr;
    Build([&](Scene& scene) {
        label = AddLabel(scene.CreateObject("label"), box, "uno dos tres cuatro cinco seis");
    });
    label->fontSize = 60;
    label->wrap = true;
    label->shrinkToFit = false;
    // With the first line at the top of the box, how far down ink reaches tells how many lines
    // there are.
    label->verticalAlign = VerticalAlign::Top;
    const Ink ink = CountInk(box);
    EXPECT_EQ(ink.outside, 0);
    // Three lines or more reach below twice the line height.
    bool inkLow = false;
    for (int x = 100; x < 460 && !inkLow; ++x) {
        // Reads the frame CountInk drew, rows 520 to 599, and stops at the first inked pixel.
        for (int y = 300 + 220; y < 300 + 300 && !inkLow; ++y) {
            inkLow = !Near(target->PixelAt(x, y), kCream, 24);
        }
    }
    EXPECT_TRUE(inkLow);
}

TEST_F(RendererTest, OutlineAndShadowDrawTheEffectColourAroundTheText)
{
    const Rect box{100, 300, 600, 200};
    for (TextMaterial material : {TextMaterial::Outline, TextMaterial::Shadow}) {
        StyledTextLabel* label = nullptr;
        Build([&](Scene& scene) { label = AddLabel(scene.CreateObject("label"), box, "3/4"); });
        label->material = material;
        label->fontSize = 150;
        label->color = Color::FromRgb(0xFFFFFF);
        label->effectColor = Color::FromRgb(0x0000FF);
        label->effectSize = 6;
        // White fill passes for cream inside CountInk, so this checks how far the blue effect
        // reaches.
        EXPECT_EQ(CountInk(box).outside, 0);
        int blue = 0, white = 0;
        for (int y = 300; y < 500; ++y) {
            for (int x = 100; x < 700; ++x) {
                const SDL_Color c = target->PixelAt(x, y);
                // At tolerance 10 white and cream are told apart by blue, 255 against 232, which
                // the 24 used by CountInk would not do.
                blue += Near(c, {0, 0, 255, 255}, 10) ? 1 : 0;
                white += Near(c, {255, 255, 255, 255}, 10) ? 1 : 0;
            }
        }
        EXPECT_GT(blue, 200);
        EXPECT_GT(white, 200);
    }
}

TEST_F(RendererTest, NewTextAmongSeenGlyphsCreatesNoTexture)
{
    StyledTextLabel* label = nullptr;
    Build([&](Scene& scene) {
        label = AddLabel(scene.CreateObject("label"), {0, 0, 800, 200}, "0123456789:");
    });
    renderer.DrawFrame(engine);
    // By now the ten digits and the colon have been drawn, so "12:34" is made of known glyphs
    // although the string itself is new.
    const int warmed = renderer.TexturesCreated();

    label->SetText("12:34");
    renderer.DrawFrame(engine);
    EXPECT_EQ(renderer.TexturesCreated(), warmed);
    // The space adds no texture, so x accounts for the single new one.
    label->SetText("12:34 x");
    renderer.DrawFrame(engine);
    EXPECT_EQ(renderer.TexturesCreated(), warmed + 1) << "one new glyph, one new texture";
}

TEST_F(RendererTest, ACountdownKeepsTheTextureCountFlat)
{
    StyledTextLabel* label = nullptr;
    Build([&](Scene& scene) {
        label = AddLabel(scene.CreateObject("label"), {0, 0, 400, 200}, "0123456789:");
    });
    // Set before the warming frame, so that textures needed for the outline are part of the
    // baseline.
    label->material = TextMaterial::Outline;
    renderer.DrawFrame(engine);
    const int warmed = renderer.TexturesCreated();
    for (int second = 100; second > 0; --second) {
        // Minutes, then two digits of seconds: 100 gives "1:40" and 9 gives "0:09". The last digit
        // can use second % 10 directly because 60 is a multiple of 10.
        label->SetText(std::to_string(second / 60) + ":" + std::to_string(second % 60 / 10) +
                       std::to_string(second % 10));
        renderer.DrawFrame(engine);
    }
    EXPECT_EQ(renderer.TexturesCreated(), warmed);
}

TEST_F(RendererTest, PicturesAreRasterisedOnceAndKeepTheirAspect)
{
    Build([&](Scene& scene) {
        // A white tint leaves the picture's own colours as they are.
        Image* image = AddImage(scene.CreateObject("badge"), {100, 100, 400, 400}, {1, 1, 1, 1});
        image->SetSprite("tests/data/badge.svg");
    });
    const SDL_Color green{0x2B, 0xAA, 0x4A, 255};
    EXPECT_TRUE(Near(Draw(140, 300), green)) << "the fitted picture spans the width";
    EXPECT_TRUE(Near(target->PixelAt(300, 300), {255, 255, 255, 255}));
    // Fitted to a width of 400, a 2:1 picture is 200 high, so half of the 400 rows stay empty, row
    // 140 among them.
    EXPECT_TRUE(Near(target->PixelAt(300, 140), kCream)) << "a 2:1 picture leaves the top free";
    const int created = renderer.TexturesCreated();
    renderer.DrawFrame(engine);
    EXPECT_EQ(renderer.TexturesCreated(), created);
}

TEST_F(RendererTest, AMissingPictureIsReportedOnceAndDrawsNothing)
{
    Build([&](Scene& scene) {
        Image* image = AddImage(scene.CreateObject("missing"), {0, 0, 200, 200}, {1, 1, 1, 1});
        image->SetSprite("tests/data/missing.svg");
    });
    // Opened after Build and before the first frame: the picture is looked up while drawing, so
    // the report falls inside the capture. The second frame must stay silent, which shows that the
    // failure is remembered.
    LogCapture capture;
    EXPECT_TRUE(Near(Draw(100, 100), kCream));
    renderer.DrawFrame(engine);
    int reports = 0;
    for (const LogEntry& entry : capture.Entries()) {
        reports += entry.message.starts_with("Renderer: cannot load picture tests/data/missing.svg")
                       ? 1
                       : 0;
    }
    EXPECT_EQ(reports, 1);
}

TEST_F(RendererTest, AMissingFontDrawsNothing)
{
    StyledTextLabel* label = nullptr;
    Build([&](Scene& scene) {
        label = AddLabel(scene.CreateObject("label"), {0, 0, 400, 200}, "12");
    });
    // Changed before anything is drawn, so no glyph of the working font can be cached and hide the
    // failure.
    label->font = "assets/Fonts/Missing.ttf";
    LogCapture capture;
    EXPECT_EQ(CountInk({0, 0, 400, 200}, 0).inside, 0);
    EXPECT_TRUE(capture.ContainsPrefix("Resources: cannot open font "));
}

TEST_F(RendererTest, SteadyColoursAreBakedSoOnlyAFadeDrawsModulated)
{
    FadeGroup* group = nullptr;
    Build([&](Scene& scene) {
        GameObject* root = scene.CreateObject("root");
        root->Transform().Stretch();
        group = root->AddComponent<FadeGroup>();
        AddImage(root->AddChild("key"), {100, 100, 200, 200}, Color::FromRgb(0x3A86FF),
                 ImageShape::RoundedRectangle);
        AddImage(root->AddChild("card"), {400, 100, 200, 200}, Color::FromRgb(0xFFFFFF, 0.5f),
                 ImageShape::Ellipse);
        AddImage(root->AddChild("badge"), {100, 400, 400, 400}, {1, 1, 1, 1})
            ->SetSprite("tests/data/badge.svg");
        AddLabel(root->AddChild("label"), {100, 900, 600, 200}, "3/4");
    });
    const SDL_Color blue = Draw(200, 200);
    EXPECT_TRUE(Near(blue, {0x3A, 0x86, 0xFF, 255})) << Describe(blue);
    const SDL_Color halfWhite = target->PixelAt(500, 200);
    // Half white over cream: green is (255 + 247) / 2 = 0xFB, blue is (255 + 232) / 2, rounded to
    // 0xF4.
    EXPECT_TRUE(Near(halfWhite, {0xFF, 0xFB, 0xF4, 255})) << Describe(halfWhite);
    // Still zero with a half transparent card in the scene: a graphic's own alpha is baked into
    // its texture along with its colour, and modulation is left for the group's fade.
    EXPECT_EQ(renderer.ModulatedCopies(), 0);
    const int warmed = renderer.TexturesCreated();

    group->alpha = 0.5f;
    const SDL_Color fadedBlue = Draw(200, 200);
    // The baked blue at half strength: red (58 + 255) / 2 gives 0x9D, green (134 + 247) / 2 gives
    // 0xBF and blue (255 + 232) / 2 gives 0xF4.
    EXPECT_TRUE(Near(fadedBlue, {0x9D, 0xBF, 0xF4, 255})) << Describe(fadedBlue);
    EXPECT_GT(renderer.ModulatedCopies(), 0);
    group->alpha = 1;
    renderer.DrawFrame(engine);
    // The count drops back to zero, so it covers the latest frame, whereas TexturesCreated is a
    // running total.
    EXPECT_EQ(renderer.ModulatedCopies(), 0);
    EXPECT_EQ(renderer.TexturesCreated(), warmed) << "a fade reuses the baked textures";
}

TEST_F(RendererTest, AColourChangingEveryFrameStopsMakingTexturesAndStillDrawsRight)
{
    Image* image = nullptr;
    StyledTextLabel* label = nullptr;
    Build([&](Scene& scene) {
        image = AddImage(scene.CreateObject("key"), {100, 100, 200, 200}, {0, 0, 0, 1},
                         ImageShape::RoundedRectangle);
        // One character, so the label is one glyph and the scene holds exactly two pictures to
        // count.
        label = AddLabel(scene.CreateObject("label"), {100, 400, 400, 200}, "8");
    });
    label->fontSize = 150;
    int textures = 0;
    // The 60 colours all differ. The loop must run for more frames than kBakedColours, or the
    // limit is not reached and the counts below fail.
    for (int frame = 0; frame < 60; ++frame) {
        const Color tween{frame / 60.0f, 0.2f, 1 - frame / 60.0f, 1};
        image->color = tween;
        label->color = tween;
        const SDL_Color drawn = Draw(200, 200);
        // The same rounding to 8 bits as a drawn colour is expected to have: at frame 30 red and
        // blue are 0.5 * 255 + 0.5 = 128, and green is 0.2 * 255 = 51.
        const SDL_Color expected{static_cast<Uint8>(tween.r * 255 + 0.5f), 51,
                                 static_cast<Uint8>(tween.b * 255 + 0.5f), 255};
        EXPECT_TRUE(Near(drawn, expected)) << frame << ": " << Describe(drawn);
        textures = renderer.TexturesCreated();
    }
    // Per picture: the baked colours, then its own texture for every later colour.
    EXPECT_EQ(textures, 2 * (TintedTexture::kBakedColours + 1));
    // In the last frame the image and the glyph are both past their baked colours, so each is one
    // modulated copy.
    EXPECT_EQ(renderer.ModulatedCopies(), 2);
}

TEST_F(RendererTest, TransparentAndOffCanvasGraphicsMakeNothing)
{
    FadeGroup* group = nullptr;
    Build([&](Scene& scene) {
        GameObject* panel = scene.CreateObject("panel");
        panel->Transform().Stretch();
        group = panel->AddComponent<FadeGroup>();
        // Zero from the start, before any draw, so nothing under the panel has had a reason to
        // make a texture.
        group->alpha = 0;
        AddImage(panel->AddChild("image"), {100, 100, 200, 200}, Color::FromRgb(0xFF0000),
                 ImageShape::RoundedRectangle);
        AddLabel(panel->AddChild("label"), {100, 400, 400, 200}, "12");
        AddImage(scene.CreateObject("clear"), {100, 100, 200, 200}, {1, 0, 0, 0},
                 ImageShape::Ellipse);
        // Spans x -400 to -100, wholly left of the canvas; the next one starts at y 2000, below
        // the last row, 1919.
        AddImage(scene.CreateObject("left"), {-400, 100, 300, 300}, Color::FromRgb(0xFF0000),
                 ImageShape::RoundedRectangle);
        AddImage(scene.CreateObject("below"), {100, 2000, 300, 300}, Color::FromRgb(0xFF0000),
                 ImageShape::Ellipse);
    });
    EXPECT_TRUE(Near(Draw(200, 200), kCream));
    EXPECT_EQ(renderer.TexturesCreated(), 0);

    // The same objects now make textures, so the zero above came from skipping them and not from a
    // scene that could draw nothing.
    group->alpha = 1;
    EXPECT_TRUE(Near(Draw(200, 200), {255, 0, 0, 255}));
    EXPECT_GT(renderer.TexturesCreated(), 0);
}

TEST_F(RendererTest, AMaskClipsItsSubtreeAndSkipsWhatLiesWhollyOutside)
{
    const Rect window{100, 100, 300, 300};
    RectMask* mask = nullptr;
    Build([&](Scene& scene) {
        GameObject* clip = scene.CreateObject("clip");
        clip->Transform().Place({0, 0}, {window.x, window.y}, {window.width, window.height});
        mask = clip->AddComponent<RectMask>();
        AddImage(clip->AddChild("wide"), {-100, -100, 500, 500}, Color::FromRgb(0xFF0000));
        AddImage(clip->AddChild("beside"), {400, 0, 100, 100}, Color::FromRgb(0x0000FF),
                 ImageShape::Ellipse);
        AddImage(scene.CreateObject("after"), {700, 700, 100, 100}, Color::FromRgb(0x00A000));
    });
    const Ink clipped = CountInk(window, 150);
    EXPECT_EQ(clipped.inside, 300 * 300);
    EXPECT_EQ(clipped.outside, 0);
    EXPECT_EQ(renderer.TexturesCreated(), 0) << "the ellipse beside the mask was never rasterised";
    EXPECT_TRUE(Near(target->PixelAt(750, 750), {0, 0xA0, 0, 255}))
        << "the clip ends with the mask";

    mask->SetEnabled(false);
    EXPECT_GT(CountInk(window, 150).outside, 0);
    EXPECT_GT(renderer.TexturesCreated(), 0);
}

// A faded card: a rounded face with a red square on it, under a fade group at half alpha.
TEST_F(RendererTest, AFlattenedFadeDrawsLikeTheFadeInOneCopyAndFollowsItsGroup)
{
    FadeGroup* group = nullptr;
    Image* square = nullptr;
    Build([&](Scene& scene) {
        GameObject* card = scene.CreateObject("card");
        card->Transform().Place({0, 0}, {100, 100}, {400, 300});
        group = card->AddComponent<FadeGroup>();
        group->alpha = 0.5f;
        AddImage(card->AddChild("face"), {0, 0, 400, 300}, Color::FromRgb(0x3A86FF),
                 ImageShape::RoundedRectangle);
        square = AddImage(card->AddChild("square"), {100, 100, 100, 100}, Color::FromRgb(0xFF0000));
    });
    // On the face, on the square, on the face's rounded corner, outside the card.
    const SDL_Point points[] = {{150, 150}, {250, 250}, {104, 104}, {90, 90}};
    std::vector<SDL_Color> faded;
    for (const SDL_Point& point : points) {
        faded.push_back(Draw(point.x, point.y));
    }
    const int fadedCopies = renderer.ModulatedCopies();
    group->flattenWhileFaded = true;
    // Faded as one picture, the face no longer shows through the square.
    constexpr SDL_Color kHalfRed{255, 0x7B, 0x74, 255};
    faded[1] = kHalfRed;
    for (std::size_t i = 0; i < std::size(points); ++i) {
        const SDL_Color flat = Draw(points[i].x, points[i].y);
        EXPECT_TRUE(Near(flat, faded[i]))
            << i << ": " << Describe(flat) << " for " << Describe(faded[i]);
    }
    EXPECT_EQ(renderer.ModulatedCopies(), 1) << "in place of " << fadedCopies;

    group->Transform().anchoredPosition = {300, 100};
    EXPECT_TRUE(Near(Draw(450, 250), kHalfRed)) << "the square, moved with its card";
    square->color = Color::FromRgb(0x00FF00);
    EXPECT_GT(Draw(450, 250).g, 100) << "a change inside shows in the next frame";
    group->alpha = 1;
    EXPECT_TRUE(Near(Draw(450, 250), {0, 255, 0, 255})) << "unfaded, drawn directly";
}

// A layer costs the card's size in pixels, so it lives only while its group is drawn faded: shown
// unfaded or out of sight, the group gives it back, and its next fade paints what it holds now.
TEST_F(RendererTest, AFlattenedLayerLivesOnlyWhileItsGroupIsDrawnFaded)
{
    const auto [group, square] = BuildFlattenedCard();
    renderer.DrawFrame(engine);
    EXPECT_EQ(renderer.LiveLayers(), 1);
    group->alpha = 1;
    renderer.DrawFrame(engine);
    EXPECT_EQ(renderer.LiveLayers(), 0) << "unfaded";

    square->color = Color::FromRgb(0x00FF00);
    group->alpha = 0.5f;
    EXPECT_GT(Draw(250, 250).g, 100) << "faded again, the layer shows the square as it is now";
    EXPECT_EQ(renderer.LiveLayers(), 1);
    group->Owner().SetActive(false);
    renderer.DrawFrame(engine);
    EXPECT_EQ(renderer.LiveLayers(), 0) << "out of sight";
}

// Faded cards on screen at once share one layer, painted and copied for each in turn, the
// larger first: each shows its own square, faded as one picture, and the smaller copies only
// its own part of the layer.
TEST_F(RendererTest, FadedCardsShareOneLayerEachDrawnAsItsOwn)
{
    Build([&](Scene& scene) {
        const auto card = [&scene](const char* name, const Rect& at, Color colour) {
            GameObject* object = scene.CreateObject(name);
            object->Transform().Place({0, 0}, {at.x, at.y}, {at.width, at.height});
            auto* group = object->AddComponent<FadeGroup>();
            group->alpha = 0.5f;
            group->flattenWhileFaded = true;
            AddImage(object->AddChild("face"), {0, 0, at.width, at.height},
                     Color::FromRgb(0x3A86FF), ImageShape::RoundedRectangle);
            AddImage(object->AddChild("square"), {100, 100, 100, 100}, colour);
        };
        card("large", {100, 100, 800, 500}, Color::FromRgb(0xFF0000));
        card("small", {100, 800, 400, 300}, Color::FromRgb(0x00FF00));
    });
    renderer.DrawFrame(engine);
    EXPECT_EQ(renderer.LiveLayers(), 1);
    EXPECT_TRUE(Near(target->PixelAt(250, 250), {255, 0x7B, 0x74, 255}))
        << Describe(target->PixelAt(250, 250));
    EXPECT_TRUE(Near(target->PixelAt(250, 950), {0x7F, 0xFA, 0x74, 255}))
        << Describe(target->PixelAt(250, 950));
    for (const SDL_Point& outside : {SDL_Point{700, 1000}, SDL_Point{550, 850}, {90, 90}}) {
        EXPECT_TRUE(Near(target->PixelAt(outside.x, outside.y), kCream))
            << outside.x << "," << outside.y << ": "
            << Describe(target->PixelAt(outside.x, outside.y));
    }
}

// A window half the canvas's size, scaled the way windows are: the layer is drawn at the window's
// pixels and lands where the card is.
TEST_F(RendererTest, AFlattenedFadeLandsInPlaceOnAScaledWindow)
{
    std::unique_ptr<OffscreenTarget> window =
        OffscreenTarget::Create(error, kCanvasWidth / 2, kCanvasHeight / 2);
    ASSERT_TRUE(window) << error;
    SDL_RenderSetLogicalSize(window->Sdl(), kCanvasWidth, kCanvasHeight);
    Renderer scaled(window->Sdl(), resources);
    BuildFlattenedCard();
    scaled.DrawFrame(engine);
    EXPECT_TRUE(Near(window->PixelAt(125, 125), {255, 0x7B, 0x74, 255}))
        << Describe(window->PixelAt(125, 125));
    EXPECT_TRUE(Near(window->PixelAt(95, 95), kCream)) << Describe(window->PixelAt(95, 95));
    EXPECT_TRUE(Near(window->PixelAt(155, 155), kCream)) << Describe(window->PixelAt(155, 155));
}

// A window takes the frame's signature before it draws: that must neither leave an empty layer
// behind for the drawing nor miss a change inside the faded card.
TEST_F(RendererTest, TakingTheSignatureLeavesAFlattenedLayerWholeAndSeesInsideIt)
{
    Image* square = BuildFlattenedCard().square;
    const std::uint64_t red = renderer.FrameSignature(engine);
    EXPECT_TRUE(Near(Draw(250, 250), {255, 0x7B, 0x74, 255})) << Describe(Draw(250, 250));
    square->color = Color::FromRgb(0x00FF00);
    EXPECT_NE(renderer.FrameSignature(engine), red);
}

// A frame's signature stays while the picture does and moves with anything that changes what is
// drawn: text, colour, fade, place, clip; it is found without touching the pixels.
TEST_F(RendererTest, TheSignatureChangesWithWhatIsDrawnAndNothingElse)
{
    StyledTextLabel* label = nullptr;
    Image* image = nullptr;
    FadeGroup* group = nullptr;
    GameObject* masked = nullptr;
    Build([&](Scene& scene) {
        GameObject* root = scene.CreateObject("root");
        root->Transform().Stretch();
        group = root->AddComponent<FadeGroup>();
        label = AddLabel(root->AddChild("label"), {0, 0, 400, 200}, "01:59");
        image = AddImage(root->AddChild("image"), {100, 400, 200, 200}, Color::FromRgb(0xFF0000));
        masked = root->AddChild("masked");
        AddImage(masked, {0, 800, 300, 300}, Color::FromRgb(0x00FF00));
    });
    const SDL_Color before = Draw(200, 500);
    const std::uint64_t still = renderer.FrameSignature(engine);
    EXPECT_EQ(renderer.FrameSignature(engine), still);

    image->color = Color::FromRgb(0x0000FF);
    const std::uint64_t recoloured = renderer.FrameSignature(engine);
    EXPECT_NE(recoloured, still);
    EXPECT_TRUE(Near(target->PixelAt(200, 500), before)) << "nothing was drawn";

    const std::function<void()> changes[] = {
        [&] { label->SetText("01:58"); },
        [&] { group->alpha = 0.5f; },
        [&] {
            image->Transform().Place({0, 0}, {110, 400}, {200, 200});
        },
        [&] { masked->AddComponent<RectMask>(); },
    };
    std::uint64_t last = recoloured;
    for (const auto& change : changes) {
        change();
        const std::uint64_t next = renderer.FrameSignature(engine);
        EXPECT_NE(next, last);
        last = next;
    }
}

} // namespace

namespace {

// On a target wider than the canvas the bars show the clear colour, and the solid rectangles
// that reach a canvas edge go on to the target's edge: a translucent dim is laid over the bars
// once, a strip entering from the left fills the left bar beside it; a rounded shape or one
// inside a mask stays on the canvas.
TEST_F(RendererTest, SolidRectanglesAtTheCanvasEdgeGoOnIntoTheBars)
{
    std::unique_ptr<OffscreenTarget> wide = OffscreenTarget::Create(error, 1440, 1920);
    ASSERT_TRUE(wide) << error;
    SDL_RenderSetLogicalSize(wide->Sdl(), kCanvasWidth, kCanvasHeight);
    Renderer windowed(wide->Sdl(), resources);
    Build([&](Scene& scene) {
        GameObject* root = scene.CreateObject("root");
        root->Transform().Stretch();
        AddImage(root->AddChild("strip"), {-300, 0, 780, 200}, Color::FromRgb(0xFF0000));
        AddImage(root->AddChild("round"), {0, 400, 300, 200}, Color::FromRgb(0x00FF00),
                 ImageShape::RoundedRectangle);
        GameObject* list = root->AddChild("list");
        list->Transform().Place({0, 0}, {0, 800}, {1080, 400});
        list->AddComponent<RectMask>();
        AddImage(list->AddChild("row"), {0, 0, 1080, 100}, Color::FromRgb(0x0000FF));
        AddImage(root->AddChild("dim"), {0, 0, 1080, 1920}, Color::FromRgb(0x000000, 0.5f));
    });
    windowed.DrawFrame(engine);
    const SDL_Color dimmedCream{0x80, 0x7C, 0x74, 255};
    const SDL_Color dimmedRed{0x80, 0, 0, 255};
    struct Probe {
        const char* where;
        int x, y;
        SDL_Color expected;
    };
    const Probe probes[] = {
        {"left bar beside the strip", 20, 100, dimmedRed},
        {"canvas under the strip", 400, 100, dimmedRed},
        {"right bar beside the strip", 1420, 100, dimmedCream},
        {"left bar beside the rounded shape", 20, 500, dimmedCream},
        {"left bar beside the masked row", 20, 850, dimmedCream},
        {"bottom of the left bar", 20, 1900, dimmedCream},
        {"bottom of the right bar", 1420, 1900, dimmedCream},
        {"canvas", 700, 1500, dimmedCream},
    };
    for (const Probe& probe : probes) {
        const SDL_Color seen = wide->PixelAt(probe.x, probe.y);
        EXPECT_TRUE(Near(seen, probe.expected, 4)) << probe.where << ": " << Describe(seen);
    }
    EXPECT_TRUE(Near(wide->PixelAt(180 + 40, 850), {0x00, 0x00, 0x80, 255}))
        << "the masked row is drawn on the canvas";
}

} // namespace

namespace {

// At a scale that puts the canvas edge between pixels, a dim over everything still meets the
// bars without a seam: every pixel across the target is dimmed alike.
TEST_F(RendererTest, ADimMeetsTheBarsWithoutASeamAtAnyScale)
{
    Build([&](Scene& scene) {
        GameObject* root = scene.CreateObject("root");
        root->Transform().Stretch();
        AddImage(root->AddChild("dim"), {0, 0, 1080, 1920}, Color::FromRgb(0x000000, 0.5f));
    });
    const SDL_Color dimmedCream{0x80, 0x7C, 0x74, 255};
    for (const auto& [width, height] : {std::pair{545, 1003}, std::pair{1001, 777}}) {
        std::unique_ptr<OffscreenTarget> target = OffscreenTarget::Create(error, width, height);
        ASSERT_TRUE(target) << error;
        SDL_RenderSetLogicalSize(target->Sdl(), kCanvasWidth, kCanvasHeight);
        Renderer windowed(target->Sdl(), resources);
        windowed.DrawFrame(engine);
        const bool tall = height * kCanvasWidth > width * kCanvasHeight;
        const int across = tall ? height : width;
        for (int i = 0; i < across; ++i) {
            const SDL_Color seen =
                tall ? target->PixelAt(width / 2, i) : target->PixelAt(i, height / 2);
            ASSERT_TRUE(Near(seen, dimmedCream, 4))
                << width << "x" << height << " at " << i << ": " << Describe(seen);
        }
    }
}

// The width of what is not the clear colour in rows top..bottom of a drawing.
int InkWidth(const OffscreenTarget& drawn, int top, int bottom)
{
    int left = drawn.Surface()->w, right = -1;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < drawn.Surface()->w; ++x) {
            if (!Near(drawn.PixelAt(x, y), kCream, 24)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right - left + 1;
}

// A window of another size than the canvas shows it scaled: everything is rasterised for the
// window's pixels, so nothing is copied scaled, and each thing lands where the scale puts it at
// the size it puts it.
TEST_F(RendererTest, InAScaledWindowEverythingIsRasterisedForItsPixels)
{
    const Rect box{100, 1000, 700, 200};
    Build([&](Scene& scene) {
        Image* badge = AddImage(scene.CreateObject("badge"), {100, 100, 400, 400}, {1, 1, 1, 1});
        badge->SetSprite("tests/data/badge.svg");
        AddImage(scene.CreateObject("key"), {600, 100, 300, 300}, Color::FromRgb(0x0000FF),
                 ImageShape::RoundedRectangle);
        AddImage(scene.CreateObject("ring"), {600, 500, 300, 300}, Color::FromRgb(0x0000FF),
                 ImageShape::RoundedOutline)
            ->outlineWidth = 12;
        AddLabel(scene.CreateObject("plain"), box, "Plain 3/4")->fontSize = 80;
        for (TextMaterial material : {TextMaterial::Outline, TextMaterial::Shadow}) {
            StyledTextLabel* label = AddLabel(scene.CreateObject("styled"),
                                              {box.x, box.y + 300, box.width, box.height}, "1/2");
            label->material = material;
            label->effectSize = 6;
            label->effectColor = Color::FromRgb(0x0000FF);
        }
    });
    renderer.DrawFrame(engine);
    const int outlinedWidth = InkWidth(*target, 1300, 1500);
    for (const int percent : {50, 90, 150}) {
        SCOPED_TRACE(percent);
        const float scale = static_cast<float>(percent) / 100;
        auto scaled = OffscreenTarget::Create(error, kCanvasWidth * percent / 100,
                                              kCanvasHeight * percent / 100);
        ASSERT_TRUE(scaled) << error;
        SDL_RenderSetLogicalSize(scaled->Sdl(), kCanvasWidth, kCanvasHeight);
        Renderer window(scaled->Sdl(), resources);
        window.DrawFrame(engine);
        EXPECT_EQ(window.ScaledCopies(), 0);
        const int created = window.TexturesCreated();
        window.DrawFrame(engine);
        EXPECT_EQ(window.TexturesCreated(), created);
        const auto at = [&](float x, float y) {
            return scaled->PixelAt(static_cast<int>(x * scale), static_cast<int>(y * scale));
        };
        EXPECT_TRUE(Near(at(750, 250), {0, 0, 255, 255}));
        EXPECT_TRUE(Near(at(140, 300), {0x2B, 0xAA, 0x4A, 255})) << "the badge's green edge";
        EXPECT_TRUE(Near(at(750, 650), kCream)) << "inside the ring";
        EXPECT_TRUE(Near(at(606, 650), {0, 0, 255, 255})) << "on the ring";
        EXPECT_NEAR(InkWidth(*scaled, 1300 * percent / 100, 1500 * percent / 100),
                    outlinedWidth * scale, 3)
            << "the outlined text and its outline";
    }
}

// A window resized to another scale rasterises everything again for its new pixels.
TEST_F(RendererTest, ANewWindowScaleRasterisesAgain)
{
    Build([&](Scene& scene) {
        AddImage(scene.CreateObject("key"), {100, 100, 300, 300}, Color::FromRgb(0x0000FF),
                 ImageShape::RoundedRectangle);
        AddLabel(scene.CreateObject("label"), {100, 500, 600, 150}, "3/4")->fontSize = 100;
    });
    renderer.DrawFrame(engine);
    const int created = renderer.TexturesCreated();
    // The whole canvas shown in half the pixels, as a window half the size shows it.
    SDL_RenderSetScale(target->Sdl(), 0.5f, 0.5f);
    renderer.DrawFrame(engine);
    EXPECT_GT(renderer.TexturesCreated(), created);
    EXPECT_EQ(renderer.ScaledCopies(), 0);
    EXPECT_TRUE(Near(target->PixelAt(125, 125), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(target->PixelAt(225, 225), kCream)) << "beyond the halved key";

    // The rasters of a scale left behind are let go, so resizing back and forth does not pile
    // them up: going back makes them anew, as many as the first frame at that scale made.
    const int halved = renderer.TexturesCreated();
    SDL_RenderSetScale(target->Sdl(), 1, 1);
    renderer.DrawFrame(engine);
    EXPECT_EQ(renderer.TexturesCreated() - halved, created);
}

struct SliceCase {
    const char* name;
    // A picture of the assets in place of the shape when given.
    const char* sprite;
    ImageShape shape;
    float outline;
    Color colour;
    float fade;
    int windowWidth;
};

void PrintTo(const SliceCase& c, std::ostream* out)
{
    *out << c.name;
}

class SlicedShapeTest : public RendererTest, public testing::WithParamInterface<SliceCase> {};

// A panel drawn from its corners and bands gives the pixels its whole picture gives, in every
// colour and fade, on the canvas and on a scaled window.
TEST_P(SlicedShapeTest, ALargeRoundedShapeDrawsThePixelsOfItsWholePicture)
{
    const SliceCase& c = GetParam();
    const int windowHeight = c.windowWidth * kCanvasHeight / kCanvasWidth;
    const Rect rect = c.sprite ? Rect{40, 360, 1000, 430} : Rect{60, 360, 960, 1000};
    FadeGroup* group = nullptr;
    Build([&](Scene& scene) {
        // Something under it for a translucent panel to blend with.
        AddImage(scene.CreateObject("under"), {0, 600, 1080, 300}, Color::FromRgb(0x3A86FF));
        GameObject* panel = scene.CreateObject("panel");
        group = panel->AddComponent<FadeGroup>();
        group->alpha = c.fade;
        Image* image = AddImage(panel, rect, c.colour, c.shape);
        image->cornerRadius = 60;
        image->outlineWidth = c.outline;
        if (c.sprite) {
            image->SetSprite(c.sprite);
        }
    });
    const auto drawn = [&](bool whole) {
        std::unique_ptr<OffscreenTarget> window =
            OffscreenTarget::Create(error, c.windowWidth, windowHeight);
        SDL_RenderSetLogicalSize(window->Sdl(), kCanvasWidth, kCanvasHeight);
        Renderer drawing(window->Sdl(), resources);
        drawing.DrawFrame(engine);
        EXPECT_TRUE(whole || drawing.TexturesCreated() >= 3) << "drawn in pieces";
        if (whole) {
            // The panel again, as one copy of its picture at the size the image rasterises it.
            const int width = drawing.RasterSize(rect.width, 1);
            const int height = drawing.RasterSize(rect.height, 1);
            const float perUnit = static_cast<float>(width) / rect.width;
            TintedTexture* picture =
                c.sprite ? drawing.Svg(c.sprite, width, height)
                         : drawing.Shape(c.shape, width, height,
                                         static_cast<int>(std::lround(60 * perUnit)),
                                         static_cast<int>(std::lround(c.outline * perUnit)));
            group->alpha = 0;
            drawing.DrawFrame(engine);
            group->alpha = c.fade;
            drawing.Draw(*picture, Affine{}, rect, c.colour, c.fade);
        }
        return Pixels(*window);
    };
    const std::vector<Uint32> sliced = drawn(false);
    const std::vector<Uint32> whole = drawn(true);
    ASSERT_EQ(sliced.size(), whole.size());
    int differing = 0;
    for (std::size_t i = 0; i < sliced.size(); ++i) {
        differing += sliced[i] != whole[i] ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlicedShapeTest,
    testing::Values(SliceCase{"Opaque", nullptr, ImageShape::RoundedRectangle, 0,
                              Color::FromRgb(0xFFFFFF), 1, 1080},
                    SliceCase{"TranslucentColour", nullptr, ImageShape::RoundedRectangle, 0,
                              Color::FromRgb(0xFFFFFF, 0.92f), 1, 1080},
                    SliceCase{"Fading", nullptr, ImageShape::RoundedRectangle, 0,
                              Color::FromRgb(0xFFB703), 0.4f, 972},
                    SliceCase{"OutlineOnAWindow", nullptr, ImageShape::RoundedOutline, 12,
                              Color::FromRgb(0x202020), 1, 972},
                    SliceCase{"OutlineFading", nullptr, ImageShape::RoundedOutline, 12,
                              Color::FromRgb(0x202020), 0.5f, 1080},
                    // A card's face (a gradient from top to bottom) and its tinted frame.
                    SliceCase{"CardFace", "assets/Art/Selector/card_face.svg", ImageShape::Sprite,
                              0, Color::FromRgb(0xFFFFFF), 1, 972},
                    SliceCase{"TintedFrameFading", "assets/Art/Selector/card_frame.svg",
                              ImageShape::Sprite, 0, Color::FromRgb(0x3A86FF), 0.6f, 1080}),
    [](const testing::TestParamInfo<SliceCase>& info) { return std::string(info.param.name); });

// A panel reaching the canvas's edge on a wider window stops there, as its picture did: only solid
// rectangles go on into the letterbox bars.
TEST_F(RendererTest, ASlicedPanelAtTheCanvasEdgeStaysOutOfTheBars)
{
    std::unique_ptr<OffscreenTarget> window = OffscreenTarget::Create(error, 1280, 1920);
    ASSERT_TRUE(window) << error;
    SDL_RenderSetLogicalSize(window->Sdl(), kCanvasWidth, kCanvasHeight);
    Renderer wide(window->Sdl(), resources);
    Build([&](Scene& scene) {
        Image* bar = AddImage(scene.CreateObject("bar"), {0, 1500, 1080, 420},
                              Color::FromRgb(0x3A86FF), ImageShape::RoundedRectangle);
        bar->cornerRadius = 60;
    });
    wide.DrawFrame(engine);
    EXPECT_TRUE(Near(window->PixelAt(640, 1800), {0x3A, 0x86, 0xFF, 255}));
    EXPECT_TRUE(Near(window->PixelAt(50, 1800), kCream)) << Describe(window->PixelAt(50, 1800));
    EXPECT_TRUE(Near(window->PixelAt(1230, 1800), kCream)) << Describe(window->PixelAt(1230, 1800));
}

// A panel over a dimmed screen: what is under the dim is composed once it holds still and copied
// from then on, pixel for pixel what drawing it all again gives, and drawn again as soon as it
// changes; without a dim nothing is kept.
TEST_F(RendererTest, UnderADimmingOverlayOnlyAChangeIsDrawnAgain)
{
    GameObject* mover = nullptr;
    GameObject* dim = nullptr;
    Build([&](Scene& scene) {
        AddImage(scene.CreateObject("key"), {100, 100, 200, 200}, Color::FromRgb(0xFF0000),
                 ImageShape::RoundedRectangle);
        mover = scene.CreateObject("mover");
        AddImage(mover, {600, 100, 100, 100}, Color::FromRgb(0x0000FF), ImageShape::Ellipse);
        AddLabel(scene.CreateObject("label"), {100, 400, 600, 150}, "3/4");
        dim = scene.CreateObject("dim");
        AddImage(dim, {0, 0, 1080, 1920}, Color::FromRgb(0x000000, 0.5f));
        AddImage(scene.CreateObject("card"), {100, 1000, 400, 400}, Color::FromRgb(0xFFFFFF),
                 ImageShape::RoundedRectangle);
    });
    renderer.DrawFrame(engine);
    EXPECT_FALSE(renderer.ReusedBackdrop());
    const std::vector<Uint32> drawnWhole = Pixels(*target);
    renderer.DrawFrame(engine);
    EXPECT_FALSE(renderer.ReusedBackdrop()) << "held still: composed, not yet reused";
    EXPECT_TRUE(Pixels(*target) == drawnWhole);
    for (int frame = 0; frame < 2; ++frame) {
        renderer.DrawFrame(engine);
        EXPECT_TRUE(renderer.ReusedBackdrop());
        EXPECT_TRUE(Pixels(*target) == drawnWhole);
    }
    EXPECT_TRUE(Near(target->PixelAt(200, 200), {0x80, 0, 0, 255})) << "the key, dimmed";
    EXPECT_TRUE(Near(target->PixelAt(300, 1200), {255, 255, 255, 255})) << "the card, not";

    mover->Transform().anchoredPosition.x = 800;
    renderer.DrawFrame(engine);
    EXPECT_FALSE(renderer.ReusedBackdrop());
    EXPECT_TRUE(Near(target->PixelAt(850, 150), {0, 0, 0x80, 255})) << "moved, and drawn there";
    EXPECT_TRUE(Near(target->PixelAt(650, 150), {0x80, 0x7C, 0x74, 255})) << "gone from here";

    dim->SetActive(false);
    for (int frame = 0; frame < 3; ++frame) {
        renderer.DrawFrame(engine);
        EXPECT_FALSE(renderer.ReusedBackdrop()) << "nothing to keep without a dim";
    }
    EXPECT_TRUE(Near(target->PixelAt(200, 200), {255, 0, 0, 255}));
}

// A renderer with a picture cache draws from it what an earlier run kept and keeps what it
// rasterises, pixel for pixel what a renderer without one draws.
TEST_F(RendererTest, PicturesAndShapesComeFromThePictureCacheExactlyAsRasterised)
{
    Build([&](Scene& scene) { AddBadgeAndKey(scene); });
    renderer.DrawFrame(engine);
    const std::vector<Uint32> fresh = Pixels(*target);
    TemporaryDirectory temporary;
    RasterCache cache(temporary.Path());
    for (const char* run : {"cold", "warm"}) {
        SCOPED_TRACE(run);
        Renderer cached(target->Sdl(), resources, &cache);
        cached.DrawFrame(engine);
        EXPECT_TRUE(Pixels(*target) == fresh);
        cache.Flush();
        int kept = 0;
        for (const auto& item : std::filesystem::directory_iterator(temporary.Path())) {
            kept += item.is_regular_file() ? 1 : 0;
        }
        EXPECT_EQ(kept, 2) << "the badge and the key's shape";
    }

    // What the cache holds is what is drawn: the badge kept in red shows red.
    SurfaceHandle red(SDL_CreateRGBSurfaceWithFormat(0, 400, 200, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(red.get(), nullptr, 0xFFFF0000);
    const std::string document = resources.ReadText("tests/data/badge.svg").value_or("");
    cache.Store({"tests/data/badge.svg", document, 400, 400}, *red);
    cache.Flush();
    Renderer doctored(target->Sdl(), resources, &cache);
    doctored.DrawFrame(engine);
    EXPECT_TRUE(Near(target->PixelAt(300, 300), {255, 0, 0, 255}))
        << Describe(target->PixelAt(300, 300));
}

// A large panel is kept in the picture cache as its pieces, a small fraction of its raster: a
// later run reads them, rewriting nothing, and draws exactly what a renderer without a cache
// draws. So does a new scale rasterised off the frame, once its pieces are kept too.
TEST_F(RendererTest, ASlicedPanelIsKeptAsItsPiecesAndDrawnFromThemExactly)
{
    Build([&](Scene& scene) {
        AddImage(scene.CreateObject("panel"), {100, 100, 880, 1300}, {0.2f, 0.4f, 0.9f, 0.5f},
                 ImageShape::RoundedRectangle)
            ->cornerRadius = 60;
    });
    renderer.DrawFrame(engine);
    const std::vector<Uint32> fresh = Pixels(*target);
    TemporaryDirectory temporary;
    RasterCache cache(temporary.Path());
    // Each entry in the cache, which holds only pieces: each a small fraction of the raster.
    const auto kept = [&] {
        cache.Flush();
        std::vector<std::filesystem::path> files;
        for (const auto& item : std::filesystem::directory_iterator(temporary.Path())) {
            EXPECT_LT(item.file_size(), 880u * 1300 * 4 / 10) << item.path();
            files.push_back(item.path());
        }
        return files;
    };
    const auto inode = [](const std::filesystem::path& path) {
        struct stat status {};
        return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
    };
    {
        Renderer cold(target->Sdl(), resources, &cache);
        cold.DrawFrame(engine);
    }
    const std::vector<std::filesystem::path> first = kept();
    ASSERT_EQ(first.size(), 1u);
    const ino_t written = inode(first[0]);

    Renderer warm(target->Sdl(), resources, &cache);
    warm.RasteriseOffTheFrame(1);
    warm.DrawFrame(engine);
    EXPECT_TRUE(Pixels(*target) == fresh);
    EXPECT_EQ(kept(), first);
    EXPECT_EQ(inode(first[0]), written) << "read, not rasterised and written again";

    SDL_RenderSetScale(target->Sdl(), 0.5f, 0.5f);
    warm.DrawFrame(engine);
    EXPECT_TRUE(warm.RastersAwaited());
    DrawUntilRasterised(warm);
    ASSERT_FALSE(warm.RastersAwaited());
    warm.DrawFrame(engine);
    const std::vector<Uint32> offTheFrame = Pixels(*target);
    EXPECT_EQ(kept().size(), 2u) << "the pieces of both scales";

    // Resized to a scale whose pieces are kept, a window draws them at once.
    Renderer again(target->Sdl(), resources, &cache);
    again.RasteriseOffTheFrame(1);
    SDL_RenderSetScale(target->Sdl(), 1, 1);
    again.DrawFrame(engine);
    SDL_RenderSetScale(target->Sdl(), 0.5f, 0.5f);
    again.DrawFrame(engine);
    EXPECT_FALSE(again.RastersAwaited());
    EXPECT_TRUE(Pixels(*target) == offTheFrame);
    Renderer uncached(target->Sdl(), resources);
    uncached.DrawFrame(engine);
    EXPECT_TRUE(Pixels(*target) == offTheFrame);
}

// Rasterising off the frame, a new window scale draws the old pictures and shapes scaled at once,
// asks for frames until the workers have made the new ones, and then draws exactly what a
// renderer that rasterised them in its frame draws.
TEST_F(RendererTest, OffTheFrameANewScaleDrawsTheOldPicturesScaledUntilTheNewOnesCome)
{
    Build([&](Scene& scene) {
        AddBadgeAndKey(scene);
        AddLabel(scene.CreateObject("label"), {100, 700, 600, 150}, "3/4")->fontSize = 100;
    });
    renderer.RasteriseOffTheFrame(2);
    renderer.DrawFrame(engine);
    EXPECT_FALSE(renderer.RastersAwaited()) << "a first frame has nothing to stand in";

    SDL_RenderSetScale(target->Sdl(), 0.5f, 0.5f);
    FrameDemand::Reset();
    const std::uint64_t standingIn = renderer.FrameSignature(engine);
    renderer.DrawSignedFrame(engine);
    EXPECT_TRUE(renderer.RastersAwaited());
    EXPECT_TRUE(FrameDemand::NextFrameWanted());
    EXPECT_EQ(renderer.ScaledCopies(), 2) << "the badge and the key, from their old rasters";
    EXPECT_TRUE(Near(target->PixelAt(375, 125), {0, 0, 255, 255})) << "the key";
    EXPECT_TRUE(Near(target->PixelAt(70, 150), {0x2B, 0xAA, 0x4A, 255})) << "the badge's edge";

    DrawUntilRasterised();
    ASSERT_FALSE(renderer.RastersAwaited());
    FrameDemand::Reset();
    EXPECT_NE(renderer.FrameSignature(engine), standingIn) << "a window draws the new pictures";
    renderer.DrawSignedFrame(engine);
    EXPECT_FALSE(FrameDemand::NextFrameWanted());
    EXPECT_EQ(renderer.ScaledCopies(), 0);
    const std::vector<Uint32> offTheFrame = Pixels(*target);
    Renderer inTheFrame(target->Sdl(), resources);
    inTheFrame.DrawFrame(engine);
    EXPECT_TRUE(Pixels(*target) == offTheFrame);
}

// A large panel kept in pieces stands in at a new scale with its pieces spread edge to edge: no
// row or column across it shows a seam (a gap shows the clear colour, an overlap blends the
// translucent colour twice), and once its pieces of the new scale come, it draws what a renderer
// that rasterised them in its frame draws.
TEST_F(RendererTest, OffTheFrameASlicedPanelStandsInWithItsPiecesEdgeToEdge)
{
    Build([&](Scene& scene) {
        AddImage(scene.CreateObject("panel"), {100, 100, 880, 1300}, {0.2f, 0.4f, 0.9f, 0.5f},
                 ImageShape::RoundedRectangle)
            ->cornerRadius = 60;
    });
    renderer.RasteriseOffTheFrame(1);
    renderer.DrawFrame(engine);
    // 0.7 spreads the pieces over fractional pixels.
    SDL_RenderSetScale(target->Sdl(), 0.7f, 0.7f);
    renderer.DrawFrame(engine);
    ASSERT_TRUE(renderer.RastersAwaited()) << "the panel of the new scale is rasterised off it";
    EXPECT_GT(renderer.ScaledCopies(), 0) << "its pieces of the scale before, spread";
    const SDL_Color middle = target->PixelAt(378, 525);
    for (int x = 80; x < 680; ++x) {
        EXPECT_TRUE(Near(target->PixelAt(x, 525), middle, 2)) << "at x " << x;
    }
    for (int y = 80; y < 970; ++y) {
        EXPECT_TRUE(Near(target->PixelAt(378, y), middle, 2)) << "at y " << y;
    }

    ExpectTheNewPicturesDrawnAsInTheFrame();
    EXPECT_TRUE(Near(target->PixelAt(378, 525), middle, 2));
}

// A large picture that did not slice at the scale before is not rasterised in the frame at a new
// one to try slicing it again: that is tried off the frame too, while its whole picture of the
// scale before stands in, scaled.
TEST_F(RendererTest, OffTheFrameALargePictureNotSlicedBeforeStandsInWhole)
{
    Build([&](Scene& scene) {
        AddImage(scene.CreateObject("badge"), {100, 100, 400, 400}, {1, 1, 1, 1})
            ->SetSprite("tests/data/badge.svg");
    });
    renderer.RasteriseOffTheFrame(1);
    renderer.DrawFrame(engine);
    SDL_RenderSetScale(target->Sdl(), 1.5f, 1.5f);
    renderer.DrawFrame(engine);
    EXPECT_TRUE(renderer.RastersAwaited());
    EXPECT_EQ(renderer.ScaledCopies(), 1) << "the badge, from its old raster";
    ExpectTheNewPicturesDrawnAsInTheFrame();
}

// A window dragged through sizes: a scale left before its pictures came lets them go, and the
// A new scene starts without the pictures and glyphs of the one before: back to a scene, they
// are made anew. What a scene draws stays however long it is drawn.
TEST_F(RendererTest, ANewSceneStartsWithoutThePicturesOfTheSceneBefore)
{
    const auto scene = [](const char* colourName, Color colour) {
        return [=](Scene& built) {
            AddImage(built.CreateObject(colourName), {100, 100, 300, 300}, colour,
                     ImageShape::RoundedRectangle);
            AddLabel(built.CreateObject("label"), {100, 700, 600, 150}, colourName);
        };
    };
    engine.RegisterScene("Red", scene("red", Color::FromRgb(0xFF0000)));
    engine.RegisterScene("Blue", scene("blue", Color::FromRgb(0x0000FF)));
    const auto show = [&](const char* name, int frameCount) {
        engine.LoadSceneNow(name);
        const int before = renderer.TexturesCreated();
        for (int frame = 0; frame < frameCount; ++frame) {
            renderer.DrawFrame(engine);
        }
        return renderer.TexturesCreated() - before;
    };
    const int red = show("Red", 1);
    ASSERT_GT(red, 0);
    show("Blue", 1);
    EXPECT_EQ(show("Red", 1), red) << "every picture and glyph of the red scene made anew";
    const int before = renderer.TexturesCreated();
    for (int frame = 0; frame < Renderer::kUnusedFrames + 2; ++frame) {
        renderer.DrawFrame(engine);
    }
    EXPECT_EQ(renderer.TexturesCreated(), before) << "what a scene draws in every frame stays";
}

// rasters of the scale before it go on standing in until those of the last scale have come.
TEST_F(RendererTest, OffTheFrameAScaleLeftBeforeItsPicturesCameLetsThemGo)
{
    Build([&](Scene& scene) {
        // Below the size from which shapes are sliced, as in AddBadgeAndKey.
        AddImage(scene.CreateObject("key"), {600, 100, 250, 250}, Color::FromRgb(0x0000FF),
                 ImageShape::RoundedRectangle);
        AddImage(scene.CreateObject("ring"), {100, 500, 250, 250}, Color::FromRgb(0x0000FF),
                 ImageShape::RoundedOutline)
            ->outlineWidth = 12;
    });
    renderer.RasteriseOffTheFrame(1);
    renderer.DrawFrame(engine);
    for (const float scale : {0.5f, 0.75f}) {
        SDL_RenderSetScale(target->Sdl(), scale, scale);
        renderer.DrawFrame(engine);
        EXPECT_EQ(renderer.ScaledCopies(), 2) << scale;
    }
    DrawUntilRasterised([&] {
        EXPECT_TRUE(Near(target->PixelAt(562, 187), {0, 0, 255, 255})) << "the key, always";
    });
    ExpectTheNewPicturesDrawnAsInTheFrame();
}

} // namespace

namespace {

// A little of what lies under a still dim changes, frame after frame: each frame is repaired only
// where it changed, and shows exactly the pixels of drawing everything afresh. So does a frame
// without the dim repaired on its own output. The scene has every
// way of drawing under the dim: pictures copied 1:1, a picture grown (copied scaled) and one
// turned, text, a list clipped by its mask, a group faded as one layer, and particles.
class DamageUnderADimTest : public RendererTest {
protected:
    struct Parts {
        GameObject* mover = nullptr;
        GameObject* pulse = nullptr;
        GameObject* turned = nullptr;
        GameObject* listed = nullptr;
        GameObject* dim = nullptr;
        FadeGroup* group = nullptr;
        ParticleSystem* sparks = nullptr;
    };

    void BuildScene()
    {
        Build([this](Scene& scene) {
            AddImage(scene.CreateObject("key"), {100, 100, 300, 300}, Color::FromRgb(0xFF0000),
                     ImageShape::RoundedRectangle);
            parts.mover = scene.CreateObject("mover");
            AddImage(parts.mover, {600, 100, 120, 120}, Color::FromRgb(0x0000FF),
                     ImageShape::Ellipse);
            parts.pulse = scene.CreateObject("pulse");
            AddImage(parts.pulse, {150, 500, 250, 120}, Color::FromRgb(0x2BAA4A),
                     ImageShape::RoundedRectangle);
            parts.turned = scene.CreateObject("turned");
            AddImage(parts.turned, {650, 500, 200, 100}, Color::FromRgb(0xFFAA00),
                     ImageShape::RoundedOutline)
                ->outlineWidth = 10;
            GameObject* text = scene.CreateObject("label");
            text->Transform().Place({0, 0}, {100, 700}, {700, 150});
            auto* label = text->AddComponent<StyledTextLabel>();
            label->material = TextMaterial::Plain;
            label->font = kFont;
            label->color = Color::FromRgb(0x202020);
            label->SetText("3/4 + 1/8");
            GameObject* list = scene.CreateObject("list");
            list->Transform().Place({0, 0}, {100, 900}, {500, 300});
            list->AddComponent<RectMask>();
            AddImage(list->AddChild("row"), {-50, 50, 600, 100}, Color::FromRgb(0x8338EC),
                     ImageShape::RoundedRectangle);
            parts.listed = list->AddChild("listed");
            AddImage(parts.listed, {300, 180, 160, 160}, Color::FromRgb(0x00A0A0),
                     ImageShape::Ellipse);
            GameObject* card = scene.CreateObject("card");
            card->Transform().Place({0, 0}, {650, 900}, {300, 300});
            parts.group = card->AddComponent<FadeGroup>();
            parts.group->alpha = 0.5f;
            parts.group->flattenWhileFaded = true;
            AddImage(card->AddChild("face"), {0, 0, 300, 300}, Color::FromRgb(0x3A86FF),
                     ImageShape::RoundedRectangle);
            AddImage(card->AddChild("spot"), {100, 100, 100, 100}, Color::FromRgb(0xFF006E),
                     ImageShape::Rectangle);
            GameObject* sparks = scene.CreateObject("sparks");
            sparks->Transform().Place({0, 0}, {300, 1400}, {0, 0});
            parts.sparks = sparks->AddComponent<ParticleSystem>();
            parts.sparks->maxParticles = 6;
            parts.sparks->burstCount = 6;
            parts.sparks->startSpeed = {60, 60};
            parts.sparks->startColor = Color::FromRgb(0xFFBE0B);
            parts.sparks->endColor = Color::FromRgb(0xFFBE0B);
            parts.dim = scene.CreateObject("dim");
            AddImage(parts.dim, {0, 0, 1080, 1920}, Color::FromRgb(0x000000, 0.5f),
                     ImageShape::Rectangle);
            AddImage(scene.CreateObject("panel"), {200, 1500, 600, 300}, Color::FromRgb(0xFFFFFF),
                     ImageShape::RoundedRectangle);
        });
    }

    // A target `percent` of the canvas size showing all of it, as a window of that size does;
    // `wider` gives it bars at its sides.
    std::unique_ptr<OffscreenTarget> Window(int percent, bool wider)
    {
        auto window =
            OffscreenTarget::Create(error, (kCanvasWidth + (wider ? 300 : 0)) * percent / 100,
                                    kCanvasHeight * percent / 100);
        if (window) {
            SDL_RenderSetLogicalSize(window->Sdl(), kCanvasWidth, kCanvasHeight);
        }
        return window;
    }

    Parts parts;
};

TEST_F(DamageUnderADimTest, ARepairedBackdropShowsWhatDrawingEverythingShows)
{
    BuildScene();
    const std::function<void()> changes[] = {
        [&] { parts.mover->Transform().anchoredPosition.x += 37; },
        [&] {
            parts.pulse->Transform().localScale = {1.1f, 1.1f, 1};
        },
        [&] { parts.turned->Transform().rotationZ = 12; },
        [&] { parts.listed->Transform().anchoredPosition.y += 45; },
        [&] { parts.group->alpha = 0.6f; },
        [&] { parts.mover->GetComponent<Image>()->color = Color::FromRgb(0x00FF00); },
        [&] { parts.sparks->Play(); },
        [&] { engine.RunFrame(1.0f / 60); },
        [&] { parts.group->Owner().Transform().anchoredPosition.x -= 200; },
    };
    // Under a dim, and on an output only the renderer draws on with the dim and without it.
    // A window with bars at its sides too.
    struct Case {
        bool dimmed;
        bool keptOutput;
        bool wider;
    };
    for (const Case& shown :
         {Case{true, false, false}, Case{true, true, false}, Case{false, true, false},
          Case{true, true, true}, Case{false, true, true}}) {
        for (const int percent : {100, 90, 150}) {
            SCOPED_TRACE(std::to_string(percent) + (shown.dimmed ? " dimmed" : "") +
                         (shown.keptOutput ? " kept output" : "") + (shown.wider ? " wider" : ""));
            engine.LoadSceneNow("Test");
            parts.dim->SetActive(shown.dimmed);
            auto window = Window(percent, shown.wider);
            auto afresh = Window(percent, shown.wider);
            ASSERT_TRUE(window && afresh) << error;
            Renderer kept(window->Sdl(), resources);
            if (shown.keptOutput) {
                kept.KeepOutput();
            }
            for (int frame = 0; frame < 3; ++frame) {
                kept.DrawFrame(engine);
            }
            const auto repairedNow = [&] {
                return shown.keptOutput ? kept.RepairedOutput() : kept.RepairedBackdrop();
            };
            // Still: the output is left as it is, or the backdrop copied.
            const auto stillNow = [&] {
                return shown.keptOutput ? kept.RepairedOutput() : kept.ReusedBackdrop();
            };
            EXPECT_TRUE(stillNow());
            int repaired = 0, reused = 0;
            const auto drawnAlike = [&] {
                Renderer fresh(afresh->Sdl(), resources);
                fresh.DrawFrame(engine);
                EXPECT_FALSE(fresh.ReusedBackdrop() || fresh.RepairedBackdrop() ||
                             fresh.RepairedOutput());
                return Pixels(*window) == Pixels(*afresh);
            };
            for (std::size_t i = 0; i < std::size(changes); ++i) {
                SCOPED_TRACE(i);
                changes[i]();
                kept.DrawFrame(engine);
                repaired += repairedNow() ? 1 : 0;
                EXPECT_TRUE(drawnAlike());
                // Still again (particles just played take a frame to show): copied.
                kept.DrawFrame(engine);
                reused += stillNow() ? 1 : 0;
                EXPECT_TRUE(drawnAlike());
            }
            EXPECT_GE(reused, static_cast<int>(std::size(changes)) - 1);
            // Between bars at another scale SDL may put a turned copy anywhere: once the outline
            // is turned, every change is drawn whole.
            EXPECT_GE(repaired, shown.wider && percent != 100 ? 2 : 5) << "most changes are small";
        }
    }
}

} // namespace

namespace {

// A picture's largest transparent rectangle is left out of its copies at its own size, upright
// and half turned, in every colour; smaller ones are not worth it.
TEST_F(RendererTest, APictureKnowsItsLargestTransparentRectangleEachWayUp)
{
    const auto picture = [](SDL_Rect hole) {
        SurfaceHandle surface(
            SDL_CreateRGBSurfaceWithFormat(0, 300, 200, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(surface.get(), nullptr, 0x80FF0000);
        SDL_FillRect(surface.get(), &hole, 0x00FFFFFF);
        return TintedTexture(std::move(surface));
    };
    TintedTexture framed = picture({20, 30, 200, 120});
    const SDL_Rect upright{20, 30, 200, 120}, turned{80, 50, 200, 120};
    for (const SDL_Color colour : {SDL_Color{255, 255, 255, 255}, SDL_Color{0, 0, 255, 128}}) {
        const SDL_Rect hollow = framed.For(renderer, colour).hollow;
        const SDL_Rect turnedHollow = framed.For(renderer, colour, true).hollow;
        EXPECT_TRUE(SDL_RectEquals(&hollow, &upright));
        EXPECT_TRUE(SDL_RectEquals(&turnedHollow, &turned));
    }
    TintedTexture pinhole = picture({100, 50, 100, 100});
    EXPECT_EQ(pinhole.For(renderer, {255, 255, 255, 255}).hollow.w, 0);
}

} // namespace
