/*
 * Feeds hand-made SDL events to PlatformEvents and checks what reaches the static Input state: key
 * edges, the pointer queue and the return value that ends the run. The key and mouse tests pass a
 * null renderer; the touch test needs a real one, because the letterbox comes from its logical
 * size.
 */
#include "sdl_libraries.h"

#include "engine/offscreen_target.h"
#include "engine/platform_events.h"

using namespace engine;

namespace {

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, bool repeat = false)
{
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0)
{
    SDL_Event event{};
    event.type = type;
    event.button.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// Input is shared by the whole process, so it is reset on both sides of a test; a key still held
// or a queued pointer event would otherwise reach the next one.
class PlatformEventsTest : public SdlLibrariesTest {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(PlatformEventsTest, MapsTheKeysTheGameReads)
{
    // Both Enter keys give Return, and the last two keys have no KeyCode, so they give nullopt.
    const std::pair<SDL_Keycode, std::optional<KeyCode>> cases[] = {
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_7, KeyCode::Alpha7},
        {SDLK_KP_0, KeyCode::Keypad0},
        {SDLK_KP_9, KeyCode::Keypad9},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_a, std::nullopt},
        {SDLK_KP_PLUS, std::nullopt},
    };
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(PlatformEvents::KeyFor(key), expected) << SDL_GetKeyName(key);
    }
}

TEST_F(PlatformEventsTest, KeyRepeatsDoNotPressAgainAndQuitEndsTheRun)
{
    PlatformEvents events(nullptr);
    EXPECT_TRUE(events.Handle(KeyEvent(SDL_KEYDOWN, SDLK_5)));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Alpha5));
    // BeginFrame ends the down edge of the first press. Without it GetKeyDown would still be true
    // from that press and say nothing about the repeat.
    Input::BeginFrame();
    events.Handle(KeyEvent(SDL_KEYDOWN, SDLK_5, true));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Alpha5));
    EXPECT_TRUE(Input::GetKey(KeyCode::Alpha5));
    events.Handle(KeyEvent(SDL_KEYUP, SDLK_5));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Alpha5));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(events.Handle(quit));
}

TEST_F(PlatformEventsTest, TheLeftButtonIsThePointerButMouseEventsMadeFromTouchesAreNot)
{
    PlatformEvents events(nullptr);
    events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
    // SDL marks mouse events it makes from touches with this id. The press at (300, 400) must be
    // dropped, so three events leave two queue entries.
    events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 300, 400, SDL_TOUCH_MOUSEID));
    events.Handle(MouseButton(SDL_MOUSEBUTTONUP, 110, 210));
    const auto& queue = Input::PointerQueue();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].action, PointerAction::Down);
    EXPECT_EQ(queue[0].position, (Vector2{100, 200}));
    EXPECT_EQ(queue[1].action, PointerAction::Up);
}

TEST_F(PlatformEventsTest, TouchesMapThroughTheLetterboxOntoTheCanvas)
{
    // A window half the canvas wide and a little taller than half its height: bars of 70 pixels
    // above and below the canvas.
    std::string error;
    auto window = OffscreenTarget::Create(error, 540, 1100);
    ASSERT_TRUE(window) << error;
    SDL_RenderSetLogicalSize(window->Sdl(), kCanvasWidth, kCanvasHeight);
    PlatformEvents events(window->Sdl());

    // The scale is 540 / 1080 = 0.5, so the canvas takes 960 of the 1100 rows. Touch y 1030 / 1100
    // is window row 1030, and (1030 - 70) / 0.5 = 1920, the bottom of the canvas.
    const std::pair<Vector2, Vector2> cases[] = {
        {{0.5f, 0.5f}, {540, 960}},
        {{0, 70.0f / 1100}, {0, 0}},
        {{1, 1030.0f / 1100}, {1080, 1920}},
    };
    for (const auto& [touch, canvas] : cases) {
        const Vector2 mapped = events.TouchToCanvas(touch.x, touch.y);
        EXPECT_NEAR(mapped.x, canvas.x, 0.5f);
        EXPECT_NEAR(mapped.y, canvas.y, 0.5f);
    }
}

} // namespace
