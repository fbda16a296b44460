// Turns SDL's events into the engine's input each frame: the keys the game reads (digits of the
// top row and the keypad, Return, Backspace, Escape, arrows) and one pointer fed by both the left
// mouse button and touch, in canvas coordinates. Call Input::BeginFrame() before Poll().
#pragma once

#include "engine/input.h"
#include "engine/vec.h"

#include <SDL.h>

#include <optional>

namespace engine {

class PlatformEvents {
public:
    // The window's renderer maps touches through its letterbox onto the canvas.
    explicit PlatformEvents(SDL_Renderer* windowRenderer);

    // Drains SDL's event queue into Input; false once the window was asked to close.
    bool Poll();
    // One event; false for a quit request.
    bool Handle(const SDL_Event& event);

    static std::optional<KeyCode> KeyFor(SDL_Keycode key);
    // A touch position (0..1 across the window) on the canvas.
    Vector2 TouchToCanvas(float x, float y) const;

private:
    void HandleKey(const SDL_KeyboardEvent& key);
    void HandleMouse(const SDL_Event& event);
    void HandleTouch(const SDL_TouchFingerEvent& finger);

    SDL_Renderer* renderer;
};

} // namespace engine
