// Window mode: a resizable window titled "Fraction Sprint" showing the 1080 x 1920 canvas scaled
// to fit and centred (letterbox), so the game draws in canvas coordinates whatever the size.
//
// Renderer choice: the accelerated renderer where a GPU draws it. Without a GPU, OpenGL runs on
// a software rasteriser (llvmpipe) that is slower than SDL's own software renderer, so that case
// is detected and the software renderer used instead, with SDL_FRAMEBUFFER_ACCELERATION=0.
// FS_RENDERER=software or FS_RENDERER=accelerated overrides the choice.
#pragma once

#include "engine/sdl_handles.h"
#include "engine/vec.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

class WindowDisplay {
public:
    // Width and height 0 pick a portrait window about 90% of the usable screen height. None,
    // with a one-line `error`, when there is no display (SDL's offscreen or dummy video driver)
    // or the window cannot be made. Initialises SDL video when it is not yet.
    static std::unique_ptr<WindowDisplay> Open(int width, int height, std::string& error);

    class Token {
        friend class WindowDisplay;
        Token() = default;
    };
    WindowDisplay(Token, WindowHandle window, RendererHandle renderer);

    SDL_Window* Window() const { return window.get(); }
    SDL_Renderer* Sdl() const { return renderer.get(); }
    // The SDL render driver in use ("software", "opengl", ...).
    std::string RendererName() const;
    void Present();
    // Desktop fullscreen: the window covers its screen at the screen's own resolution.
    bool IsFullscreen() const;
    // Seconds between two refreshes of the window's display; 0 when the display does not say.
    double RefreshPeriod() const;
    // Whether presenting a frame waits for the display's refresh.
    bool HasVsync() const;
    void SetFullscreen(bool fullscreen);
    // Fills the window with one colour and shows it at once, so the window never appears
    // empty or black while the first scene loads.
    void ShowColor(Color color);

private:
    // Declared in this order so the renderer is destroyed before its window.
    WindowHandle window;
    RendererHandle renderer;
};

} // namespace engine
