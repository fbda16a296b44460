// Turns SDL's events into the engine's input each frame: the keys the game reads (digits of the
// top row and the keypad, Return, Backspace, Escape, arrows) and the pointers in canvas
// coordinates. The left mouse button is one pointer and every finger another, each from its own
// events: SDL is told not to make mouse events from touches (nor touches from the mouse). When a
// touch is taken from the game (focus lost, window hidden or minimised, app sent to the
// background) every live pointer is cancelled. It also follows what the desktop does with the
// window: hidden or back, and the fullscreen keys. Call Input::BeginFrame() before Poll().
#pragma once

#include "engine/input.h"
#include "engine/vec.h"

#include <SDL.h>

#include <optional>
#include <vector>

namespace engine {

class PlatformEvents {
public:
    // The window's renderer maps wheel positions through its letterbox onto the canvas.
    explicit PlatformEvents(SDL_Renderer* windowRenderer);

    // Drains SDL's event queue into Input, first waiting up to `waitMs` for an event when the
    // queue is empty; false once the window was asked to close.
    bool Poll(int waitMs = 0);
    // One event; false for a quit request.
    bool Handle(const SDL_Event& event);

    // The window is hidden or minimised, or the app was sent to the background, and has not come
    // back since.
    bool Hidden() const { return hidden; }
    // F11 or Alt+Return was pressed since the last call: the desktop's way to ask for fullscreen
    // and back. Alt+Return is not the game's Return.
    bool TakeFullscreenToggle();
    // Whether the last Poll handled any event: input, or something the desktop did.
    bool Arrived() const { return arrived; }
    // The window was uncovered, resized or shown again since the last call: what it showed may
    // be gone and must be drawn again.
    bool TakeRedraw();

    static std::optional<KeyCode> KeyFor(SDL_Keycode key);
    // A finger position on the canvas: SDL's renderer already rescaled it to 0..1 across the
    // letterboxed canvas (clamping touches in the bars to 0 or 1).
    static Vector2 FingerToCanvas(float x, float y);

private:
    struct Finger {
        SDL_TouchID touch;
        SDL_FingerID finger;
        PointerId id;
    };

    void HandleKey(const SDL_KeyboardEvent& key);
    void HandleMouse(const SDL_Event& event);
    void HandleWheel(const SDL_MouseWheelEvent& wheel);
    void HandleFinger(const SDL_TouchFingerEvent& finger);
    void PressFinger(const SDL_TouchFingerEvent& finger);
    void HandleWindow(const SDL_WindowEvent& window);
    void CancelAll();
    std::vector<Finger>::iterator FindFinger(const SDL_TouchFingerEvent& finger);
    // The smallest id no finger holds: ids stay small and come back only after a release.
    PointerId FreeFingerId() const;

    SDL_Renderer* renderer;
    std::vector<Finger> fingers;
    bool mouseDown = false;
    bool hidden = false;
    bool fullscreenToggle = false;
    bool arrived = false;
    bool redraw = false;
};

} // namespace engine
