/*
 * Poll takes events from SDL until the queue is empty and passes each to Handle, which picks the
 * key, mouse or touch path by event type. Keys are translated by KeyFor and pressed or released in
 * Input at once, while mouse and touch both end in Input::QueuePointer as Down, Up or Move at a
 * canvas position. Event types with no path are ignored and do not stop the loop.
 */
#include "engine/platform_events.h"

namespace engine {

namespace {

// Works only while the KeyCode values of a digit run are consecutive and ascending, so keep Alpha0
// to Alpha9 and Keypad1 to Keypad9 in order.
KeyCode Offset(KeyCode first, int steps)
{
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

} // namespace

PlatformEvents::PlatformEvents(SDL_Renderer* windowRenderer) : renderer(windowRenderer) {}

bool PlatformEvents::Poll()
{
    bool running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Handle must stay on the left: with running first, the && would skip every event queued
        // after a quit request, and a key release among them would be lost.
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
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        HandleTouch(event.tfinger);
        break;
    default:
        break;
    }
    return true;
}

std::optional<KeyCode> PlatformEvents::KeyFor(SDL_Keycode key)
{
    // SDL's codes for the top row run from 0 to 9, so SDLK_7 is 7 steps from SDLK_0 and maps to
    // Alpha0 + 7.
    if (key >= SDLK_0 && key <= SDLK_9) {
        return Offset(KeyCode::Alpha0, key - SDLK_0);
    }
    // SDL places keypad 0 after keypad 9, so this run starts at 1 and the switch below handles 0.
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

void PlatformEvents::HandleKey(const SDL_KeyboardEvent& key)
{
    const std::optional<KeyCode> code = KeyFor(key.keysym.sym);
    // Repeats that the system sends while a key is held are dropped, so a held key is pressed once
    // until its release.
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
    // SDL already moved mouse positions onto the canvas (the renderer has a logical size); the
    // mouse events it makes up from touches would press the pointer twice.
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            Input::QueuePointer(PointerAction::Move, {static_cast<float>(event.motion.x),
                                                      static_cast<float>(event.motion.y)});
        }
        return;
    }
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) {
        return;
    }
    Input::QueuePointer(button.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down
                                                           : PointerAction::Up,
                        {static_cast<float>(button.x), static_cast<float>(button.y)});
}

void PlatformEvents::HandleTouch(const SDL_TouchFingerEvent& finger)
{
    const PointerAction action = finger.type == SDL_FINGERDOWN ? PointerAction::Down
                                 : finger.type == SDL_FINGERUP ? PointerAction::Up
                                                               : PointerAction::Move;
    Input::QueuePointer(action, TouchToCanvas(finger.x, finger.y));
}

// Scales the fraction to output pixels, divides by the render scale to get canvas units, then
// subtracts the viewport's offset, which SDL gives in those same units. With an output 2000 wide,
// scale 2 and viewport x 100, a touch at 0.5 gives 0.5 * 2000 / 2 - 100 = 400. A touch on the left
// bar comes out negative; nothing is clamped here.
Vector2 PlatformEvents::TouchToCanvas(float x, float y) const
{
    // Touches are fractions of the whole window; SDL leaves them there even with a logical size.
    int outputWidth = 0, outputHeight = 0;
    float scaleX = 1, scaleY = 1;
    SDL_Rect viewport{0, 0, 0, 0};
    // Without a renderer or its output size there is nothing to scale by, so the fraction is
    // returned as it came.
    if (!renderer || SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight) != 0) {
        return {x, y};
    }
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    SDL_RenderGetViewport(renderer, &viewport);
    return {x * static_cast<float>(outputWidth) / scaleX - static_cast<float>(viewport.x),
            y * static_cast<float>(outputHeight) / scaleY - static_cast<float>(viewport.y)};
}

} // namespace engine
