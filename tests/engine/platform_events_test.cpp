/*
 * Feeds hand-made SDL events to PlatformEvents and checks the results: keys and a pointer queue in
 * Input, a return value that turns false on quit, and the hidden state and fullscreen request that
 * PlatformEvents keeps itself. Small builder functions fill in the events, so no mouse, keyboard
 * or touch screen is needed. Input is static and outlives a test, so the fixture resets it before
 * and after each one. The queue grows until it is cleared, so a test that loops over cases has to
 * empty it between rounds.
 */
#include "sdl_libraries.h"

#include "engine/canvas.h"
#include "engine/platform_events.h"
#include "engine/sdl_handles.h"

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
    // SDL marks the mouse events it makes from touches with SDL_TOUCH_MOUSEID here; the default 0
    // stands for a real mouse.
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y)
{
    SDL_Event event{};
    event.type = type;
    event.tfinger.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    // Finger positions are fractions from 0 to 1, unlike the whole pixels of a mouse button.
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

class PlatformEventsTest : public SdlLibrariesTest {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(PlatformEventsTest, MapsTheKeysTheGameReads)
{
    // Both Enter keys give Return, so the game need not tell them apart. A key without a mapping
    // has to give nullopt and not some default key.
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
    // No renderer is passed, as in the other tests that involve no window coordinates; the wheel
    // test is the one that needs a real one.
    PlatformEvents events(nullptr);
    EXPECT_TRUE(events.Handle(KeyEvent(SDL_KEYDOWN, SDLK_5)));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Alpha5));
    // Ends the frame of the first press while the key stays held. Without it GetKeyDown would
    // still answer for that press and the repeat would go untested.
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
    // Sent between the real press and its release, so a queue of two entries shows that this one
    // was dropped.
    events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 300, 400, SDL_TOUCH_MOUSEID));
    events.Handle(MouseButton(SDL_MOUSEBUTTONUP, 110, 210));
    const auto& queue = Input::PointerQueue();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].action, PointerAction::Down);
    EXPECT_EQ(queue[0].position, (Vector2{100, 200}));
    EXPECT_EQ(queue[1].action, PointerAction::Up);
}

TEST_F(PlatformEventsTest, FingersAreFractionsOfTheCanvasAndAPressInABarIsIgnored)
{
    // SDL's renderer has already rescaled the fingers to the letterboxed canvas: in a 1080 x 2340
    // window the canvas top is at 0, not at -210 as a fraction of the whole window would put it.
    const std::pair<Vector2, Vector2> cases[] = {
        {{0.5f, 0.5f}, {540, 960}},
        {{0.25f, 0.001f}, {270, 1.92f}},
        {{1, 1}, {1080, 1920}},
    };
    for (const auto& [finger, canvas] : cases) {
        const Vector2 mapped = PlatformEvents::FingerToCanvas(finger.x, finger.y);
        EXPECT_NEAR(mapped.x, canvas.x, 0.01f);
        EXPECT_NEAR(mapped.y, canvas.y, 0.01f);
    }

    PlatformEvents events(nullptr);
    // SDL clamps a touch outside the letterboxed canvas to its edge, so a press in a bar arrives
    // with 0 or 1 on one axis. Handle must refuse such a press, although FingerToCanvas still maps
    // an edge, as with (1, 1) above.
    for (const Vector2 bar :
         {Vector2{0.5f, 0}, Vector2{0.5f, 1}, Vector2{0, 0.5f}, Vector2{1, 0.5f}}) {
        events.Handle(Finger(SDL_FINGERDOWN, 7, bar.x, bar.y));
        // The finger moves on to the middle of the canvas and lifts there. Neither event may reach
        // the queue, because a finger whose press was ignored stays ignored until it is released.
        events.Handle(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
        events.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    }
    EXPECT_TRUE(Input::PointerQueue().empty()) << "a press from a bar and its finger are ignored";
}

TEST_F(PlatformEventsTest, EachFingerIsItsOwnPointerWithASmallIdReusedAfterItsRelease)
{
    PlatformEvents events(nullptr);
    // The default of SDL_TRUE makes an unset hint fail too, so the hint must have been switched
    // off explicitly by now.
    EXPECT_FALSE(SDL_GetHintBoolean(SDL_HINT_TOUCH_MOUSE_EVENTS, SDL_TRUE))
        << "the first finger is not the mouse as well";
    events.Handle(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f));
    events.Handle(Finger(SDL_FINGERDOWN, 42, 0.75f, 0.5f));
    events.Handle(Finger(SDL_FINGERMOTION, 9001, 0.25f, 0.6f));
    events.Handle(Finger(SDL_FINGERUP, 9001, 0.25f, 0.6f));
    // Finger 9001 had id 1 and has lifted, while 42 still holds id 2. The new finger therefore
    // gets 1, the free id, and not 3.
    events.Handle(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));

    struct Expected {
        PointerAction action;
        PointerId id;
        Vector2 position;
    };
    // Positions are the fractions times 1080 x 1920: 0.75 gives x 810, and the move to 0.6 gives y
    // 1152. The mouse keeps its own id and its position as sent.
    const Expected expected[] = {
        {PointerAction::Down, 1, {270, 960}},  {PointerAction::Down, 2, {810, 960}},
        {PointerAction::Move, 1, {270, 1152}}, {PointerAction::Up, 1, {270, 1152}},
        {PointerAction::Down, 1, {540, 960}},  {PointerAction::Down, kMousePointer, {10, 20}},
    };
    const auto& queue = Input::PointerQueue();
    // Has to stop the test on a mismatch, since the loop indexes expected by the length of the
    // queue.
    ASSERT_EQ(queue.size(), std::size(expected));
    for (std::size_t i = 0; i < queue.size(); ++i) {
        EXPECT_EQ(queue[i].action, expected[i].action) << i;
        EXPECT_EQ(queue[i].id, expected[i].id) << i;
        EXPECT_NEAR(queue[i].position.x, expected[i].position.x, 0.01f) << i;
        EXPECT_NEAR(queue[i].position.y, expected[i].position.y, 0.01f) << i;
    }
}

TEST_F(PlatformEventsTest, LosingTheTouchCancelsEveryLivePointerAndTheirLaterEventsAreDropped)
{
    SDL_Event focusLost{};
    focusLost.type = SDL_WINDOWEVENT;
    focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    // Losing the focus and going to the background must act alike, so both go through the same
    // steps, each with a new PlatformEvents.
    for (const SDL_Event& loss : {focusLost, background}) {
        PlatformEvents events(nullptr);
        events.Handle(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
        events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
        // Throws away the two presses, so that what is counted below comes from the loss and the
        // events after it.
        Input::PointerQueue().clear();

        events.Handle(loss);
        events.Handle(Finger(SDL_FINGERMOTION, 3, 0.5f, 0.6f));
        events.Handle(Finger(SDL_FINGERUP, 3, 0.5f, 0.6f));
        events.Handle(MouseButton(SDL_MOUSEBUTTONUP, 10, 20));
        // A second loss finds no live pointer and must add no further cancels; the queue stays at
        // two.
        events.Handle(loss);

        const auto& queue = Input::PointerQueue();
        ASSERT_EQ(queue.size(), 2u);
        EXPECT_EQ(queue[0].action, PointerAction::Cancel);
        EXPECT_EQ(queue[0].id, 1);
        EXPECT_EQ(queue[1].action, PointerAction::Cancel);
        EXPECT_EQ(queue[1].id, kMousePointer);
        // The queue belongs to Input, not to the PlatformEvents that ends here, so leftovers would
        // count in the next round.
        Input::PointerQueue().clear();
    }
}

TEST_F(PlatformEventsTest, TheWheelGoesWhereTheMouseIsOnTheCanvasInItsOwnDirection)
{
    // A window half the canvas wide and a little taller than half its height: bars of 70 pixels
    // above and below the canvas.
    // Only a window's renderer maps window coordinates (one on a bare surface has no window); its
    // frame is kept in software, away from OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    WindowHandle window(SDL_CreateWindow("wheel", 0, 0, 540, 1100, SDL_WINDOW_HIDDEN));
    ASSERT_TRUE(window) << SDL_GetError();
    // Declared after the window, so it is destroyed before the window it draws to.
    RendererHandle renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    // Hints hold for the whole process, so this one is dropped as soon as the renderer has been
    // made.
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    ASSERT_TRUE(renderer) << SDL_GetError();
    // The canvas is scaled by 540 / 1080 = 0.5 and takes 960 of the 1100 pixels in height, which
    // leaves (1100 - 960) / 2 = 70 above and below.
    SDL_RenderSetLogicalSize(renderer.get(), kCanvasWidth, kCanvasHeight);
    PlatformEvents events(renderer.get());
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    // In canvas units x is 135 / 0.5 = 270, and y, with the bar of 70 taken off, is 240 / 0.5 =
    // 480.
    wheel.wheel.mouseX = 135;
    wheel.wheel.mouseY = 70 + 240;
    events.Handle(wheel);
    // With a flipped direction SDL reports the opposite sign, so the same 1.5 has to be queued as
    // -1.5.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    events.Handle(wheel);

    const auto& queue = Input::PointerQueue();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].action, PointerAction::Wheel);
    EXPECT_NEAR(queue[0].position.x, 270, 0.5f);
    EXPECT_NEAR(queue[0].position.y, 480, 0.5f);
    EXPECT_EQ(queue[0].wheel.y, 1.5f);
    EXPECT_EQ(queue[1].wheel.y, -1.5f);
}

} // namespace

namespace {

SDL_Event WindowEvent(SDL_WindowEventID id)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

SDL_Event AppEvent(Uint32 type)
{
    SDL_Event event{};
    event.type = type;
    return event;
}

// The window is away from its first hiding event to the first sign it is back; losing the focus
// alone leaves it on screen.
TEST_F(PlatformEventsTest, TheWindowIsHiddenFromMinimisingOrBackgroundUntilItComesBack)
{
    struct Case {
        SDL_Event away;
        SDL_Event back;
    };
    // Minimising is listed twice because either a restore or an expose is enough by itself to
    // bring the window back.
    const Case cases[] = {
        {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_RESTORED)},
        {WindowEvent(SDL_WINDOWEVENT_HIDDEN), WindowEvent(SDL_WINDOWEVENT_SHOWN)},
        {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_EXPOSED)},
        {AppEvent(SDL_APP_WILLENTERBACKGROUND), AppEvent(SDL_APP_DIDENTERFOREGROUND)},
    };
    for (const Case& c : cases) {
        PlatformEvents events(nullptr);
        events.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
        EXPECT_FALSE(events.Hidden());
        events.Handle(c.away);
        // Some systems send a focus loss after the window has gone; it must not be taken for a
        // sign of return.
        events.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
        EXPECT_TRUE(events.Hidden()) << c.away.type << " " << int{c.away.window.event};
        events.Handle(c.back);
        EXPECT_FALSE(events.Hidden()) << c.back.type << " " << int{c.back.window.event};
    }
}

// F11 and Alt+Return ask once per press, held keys do not ask again, and Alt+Return never
// reaches the game as its Return.
TEST_F(PlatformEventsTest, F11AndAltReturnAskForFullscreenOncePerPress)
{
    PlatformEvents events(nullptr);
    EXPECT_FALSE(events.TakeFullscreenToggle());
    events.Handle(KeyEvent(SDL_KEYDOWN, SDLK_F11));
    events.Handle(KeyEvent(SDL_KEYDOWN, SDLK_F11, true));
    events.Handle(KeyEvent(SDL_KEYUP, SDLK_F11));
    // The press, its repeat and the release leave one request. Taking it clears it, so the next
    // call gives false.
    EXPECT_TRUE(events.TakeFullscreenToggle());
    EXPECT_FALSE(events.TakeFullscreenToggle());

    SDL_Event altReturn = KeyEvent(SDL_KEYDOWN, SDLK_RETURN);
    // The modifier is read from the key event itself; no separate press of Alt is sent.
    altReturn.key.keysym.mod = KMOD_LALT;
    events.Handle(altReturn);
    EXPECT_TRUE(events.TakeFullscreenToggle());
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));

    // No release of Return came in between, so this also shows that the swallowed Alt+Return does
    // not hold back a plain press.
    events.Handle(KeyEvent(SDL_KEYDOWN, SDLK_RETURN));
    EXPECT_FALSE(events.TakeFullscreenToggle());
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
}

} // namespace
