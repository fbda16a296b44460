/*
 * Translates each SDL event either into a call on Input or into a flag that the caller collects.
 * Poll drains the queue through Handle, which passes an event to the handler for its kind. The
 * list of fingers and mouseDown remember which presses are still open, so that CancelAll can
 * cancel just those and a release arriving afterwards is dropped. The redraw and fullscreen flags
 * stay set until their Take method reads them, while arrived starts afresh with each Poll.
 */
#include "engine/platform_events.h"

#include "engine/canvas.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Two children's fingers.
constexpr std::size_t kFingerRoom = 20;

// Relies on consecutive KeyCode values within a run of digits: Alpha0 plus 7 has to be the code of
// the digit 7. Reordering that enum would break KeyFor without any compile error.
KeyCode Offset(KeyCode first, int steps)
{
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

} // namespace

PlatformEvents::PlatformEvents(SDL_Renderer* windowRenderer) : renderer(windowRenderer)
{
    // SDL would turn the first finger into the mouse as well, pressing it twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Makes room up front so that a new finger does not allocate during play; with more fingers
    // than this the vector simply grows.
    fingers.reserve(kFingerRoom);
}

bool PlatformEvents::Poll(int waitMs)
{
    bool running = true;
    SDL_Event event;
    arrived = false;
    // The wait takes the event off the queue, so it has to be handled here and not left to the
    // loop. After a timeout the event is not filled in and must not be read.
    if (waitMs > 0 && SDL_WaitEventTimeout(&event, waitMs)) {
        arrived = true;
        running = Handle(event);
    }
    while (SDL_PollEvent(&event)) {
        arrived = true;
        // Handle stands first so that it runs even when running is already false; the other way
        // round, the short circuit would drop whatever was queued behind a quit.
        running = Handle(event) && running;
    }
    return running;
}

bool PlatformEvents::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        HandleMouse(event);
        break;
    case SDL_MOUSEWHEEL:
        HandleWheel(event.wheel);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        HandleFinger(event.tfinger);
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(event.window);
        break;
    // The releases of fingers held at this moment may not arrive any more, so their presses are
    // ended here.
    case SDL_APP_WILLENTERBACKGROUND:
        hidden = true;
        CancelAll();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        hidden = false;
        break;
    // Kinds that are not handled still count as arrived in Poll.
    default:
        break;
    }
    return true;
}

std::optional<KeyCode> PlatformEvents::KeyFor(SDL_Keycode key)
{
    // SDL's codes for these digits are consecutive, so the distance from SDLK_0 is the digit:
    // SDLK_7 gives Alpha0 + 7.
    if (key >= SDLK_0 && key <= SDLK_9) {
        return Offset(KeyCode::Alpha0, key - SDLK_0);
    }
    // SDL places the keypad's 0 after its 9, so this range starts at 1 and 0 has its own case
    // below. SDLK_KP_3 gives Keypad1 + 2.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        return Offset(KeyCode::Keypad1, key - SDLK_KP_1);
    }
    switch (key) {
    case SDLK_KP_0:
        return KeyCode::Keypad0;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    default:
        return std::nullopt;
    }
}

bool PlatformEvents::TakeRedraw()
{
    // Reads and clears in one step: several events since the last call are reported as one.
    return std::exchange(redraw, false);
}

bool PlatformEvents::TakeFullscreenToggle()
{
    return std::exchange(fullscreenToggle, false);
}

void PlatformEvents::HandleKey(const SDL_KeyboardEvent& key)
{
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    if (key.keysym.sym == SDLK_F11 || (alt && key.keysym.sym == SDLK_RETURN)) {
        // Key repeats are left out, or holding the key would keep toggling. The old value is kept,
        // so the release that follows does not wipe out a press nobody has taken yet.
        fullscreenToggle = fullscreenToggle || (key.type == SDL_KEYDOWN && !key.repeat);
        return;
    }
    const std::optional<KeyCode> code = KeyFor(key.keysym.sym);
    if (!code || key.repeat) {
        return;
    }
    if (key.type == SDL_KEYDOWN) {
        Input::PressKey(*code);
    }
    else {
        Input::ReleaseKey(*code);
    }
}

void PlatformEvents::HandleMouse(const SDL_Event& event)
{
    // SDL already moved mouse positions onto the canvas (the renderer has a logical size). It makes
    // no mouse events from touches with the hint set, but the environment can override the hint.
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            // Queued whether or not the button is down, since the mouse can hover.
            Input::QueuePointer(PointerAction::Move, {static_cast<float>(event.motion.x),
                                                      static_cast<float>(event.motion.y)});
        }
        return;
    }
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) {
        return;
    }
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    if (!down && !mouseDown) {
        // Its press was cancelled.
        return;
    }
    // Marks the press as open, both for CancelAll and for the check above when the release comes.
    mouseDown = down;
    Input::QueuePointer(down ? PointerAction::Down : PointerAction::Up,
                        {static_cast<float>(button.x), static_cast<float>(button.y)});
}

void PlatformEvents::HandleWheel(const SDL_MouseWheelEvent& wheel)
{
    if (wheel.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    // Unlike the other mouse events, the wheel's position is left in window coordinates.
    float x = static_cast<float>(wheel.mouseX), y = static_cast<float>(wheel.mouseY);
    if (renderer) {
        SDL_RenderWindowToLogical(renderer, wheel.mouseX, wheel.mouseY, &x, &y);
    }
    // A flipped wheel reports its steps with the opposite sign; turning them back keeps y > 0
    // meaning away from the user. The precise values keep the fractions of a step.
    const float direction = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    Input::QueueWheel({x, y}, {wheel.preciseX * direction, wheel.preciseY * direction});
}

std::vector<PlatformEvents::Finger>::iterator
PlatformEvents::FindFinger(const SDL_TouchFingerEvent& finger)
{
    // Both ids have to match, because two touch devices may use the same finger id.
    return std::find_if(fingers.begin(), fingers.end(), [&finger](const Finger& known) {
        return known.touch == finger.touchId && known.finger == finger.fingerId;
    });
}

PointerId PlatformEvents::FreeFingerId() const
{
    // Tries ids upwards from the one after the mouse: with 1 and 3 held it passes 1 and returns 2.
    PointerId id = kMousePointer + 1;
    while (std::any_of(fingers.begin(), fingers.end(),
                       [id](const Finger& known) { return known.id == id; })) {
        ++id;
    }
    return id;
}

void PlatformEvents::HandleFinger(const SDL_TouchFingerEvent& finger)
{
    if (finger.touchId == SDL_MOUSE_TOUCHID) {
        // A touch made up from the mouse, which is a pointer of its own.
        return;
    }
    if (finger.type == SDL_FINGERDOWN) {
        PressFinger(finger);
        return;
    }
    const auto known = FindFinger(finger);
    if (known == fingers.end()) {
        // Pressed in a letterbox bar, or cancelled since.
        return;
    }
    // Copied before the erase below, which invalidates the iterator.
    const PointerId id = known->id;
    if (finger.type == SDL_FINGERUP) {
        fingers.erase(known);
    }
    Input::QueuePointer(finger.type == SDL_FINGERUP ? PointerAction::Up : PointerAction::Move,
                        FingerToCanvas(finger.x, finger.y), id);
}

void PlatformEvents::PressFinger(const SDL_TouchFingerEvent& finger)
{
    // SDL clamps touches in the letterbox bars onto the canvas edge: a press exactly there came
    // from a bar.
    if (finger.x <= 0 || finger.x >= 1 || finger.y <= 0 || finger.y >= 1) {
        return;
    }
    // A finger pressed again without its release keeps its id; the event system releases it.
    auto known = FindFinger(finger);
    if (known == fingers.end()) {
        // The free id is worked out before the new finger joins the list, so it is compared only
        // with fingers already down.
        fingers.push_back({finger.touchId, finger.fingerId, FreeFingerId()});
        known = fingers.end() - 1;
    }
    Input::QueuePointer(PointerAction::Down, FingerToCanvas(finger.x, finger.y), known->id);
}

void PlatformEvents::HandleWindow(const SDL_WindowEvent& window)
{
    switch (window.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
        hidden = true;
        CancelAll();
        break;
    // A window without focus may still be visible, so hidden stays as it is.
    case SDL_WINDOWEVENT_FOCUS_LOST:
        CancelAll();
        break;
    // Some desktops restore a minimised window with only one of these.
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_EXPOSED:
        hidden = false;
        redraw = true;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        redraw = true;
        break;
    default:
        break;
    }
}

void PlatformEvents::CancelAll()
{
    // Once the list is empty and mouseDown is false, later events of these presses are ignored,
    // and a second call queues nothing. That matters because minimising a window can bring a loss
    // of focus too.
    for (const Finger& finger : fingers) {
        Input::QueueCancel(finger.id);
    }
    fingers.clear();
    if (mouseDown) {
        Input::QueueCancel(kMousePointer);
        mouseDown = false;
    }
}

Vector2 PlatformEvents::FingerToCanvas(float x, float y)
{
    return {x * static_cast<float>(kCanvasWidth), y * static_cast<float>(kCanvasHeight)};
}

} // namespace engine
