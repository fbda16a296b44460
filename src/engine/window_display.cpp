#include "engine/window_display.h"

#include "engine/canvas.h"
#include "engine/log.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace engine {

namespace {

enum class RendererChoice { Automatic, Software, Accelerated };

bool HasGpuRenderNode()
{
    // With an error code passed in, a missing /dev/dri gives an empty range instead of an
    // exception, so that machine counts as having no render node.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD")) {
            return true;
        }
    }
    return false;
}

RendererChoice ChoiceFromEnvironment()
{
    const char* value = std::getenv("FS_RENDERER");
    const std::string_view choice = value ? value : "";
    if (choice == "software") {
        return RendererChoice::Software;
    }
    if (choice == "accelerated") {
        return RendererChoice::Accelerated;
    }
    if (!choice.empty()) {
        Log::Warning("Window: unknown FS_RENDERER " + std::string(choice) +
                     " (software or accelerated); choosing automatically");
    }
    // Without a GPU render node OpenGL can only be emulated, and starting it just to find that
    // out costs a fifth of a second before the first frame.
    return HasGpuRenderNode() ? RendererChoice::Automatic : RendererChoice::Software;
}

bool HasDisplay()
{
    // SDL reports no driver until video is initialised, so Open has to start the video subsystem
    // before asking this.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    return !name.empty() && name != "offscreen" && name != "dummy";
}

void DefaultSize(int& width, int& height)
{
    // These values stand if SDL cannot report the usable area. Height leads: 1920 x 1040 usable
    // gives 936 high and 526 wide. Only a narrow screen takes the second path: 1000 x 2000 gives
    // 1012 wide at first, over the limit of 900, so the size becomes 900 x 1600.
    SDL_Rect usable{0, 0, kCanvasWidth / 2, kCanvasHeight / 2};
    SDL_GetDisplayUsableBounds(0, &usable);
    height = usable.h * 9 / 10;
    width = height * kCanvasWidth / kCanvasHeight;
    if (width > usable.w * 9 / 10) {
        width = usable.w * 9 / 10;
        height = width * kCanvasHeight / kCanvasWidth;
    }
}

WindowHandle MakeWindow(int width, int height)
{
    return WindowHandle(SDL_CreateWindow("Fraction Sprint", SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, width, height,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

RendererHandle MakeSoftwareRenderer(SDL_Window* window)
{
    // Without this SDL shows the software frame through an OpenGL texture, on llvmpipe again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return RendererHandle(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

// OpenGL on a machine without a GPU is Mesa's software rasteriser; it says so in its name.
bool RunsOnSoftwareOpenGl(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 ||
        !std::string_view(info.name).starts_with("opengl")) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    // Needs a current OpenGL context, which is why the check runs right after the renderer is
    // created. If the lookup or the query gives null, the device name stays empty and matches none
    // of the names below.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    const std::string_view device = name ? reinterpret_cast<const char*>(name) : "";
    return device.find("llvmpipe") != std::string_view::npos ||
           device.find("softpipe") != std::string_view::npos ||
           device.find("Software Rasterizer") != std::string_view::npos;
}

} // namespace

std::unique_ptr<WindowDisplay> WindowDisplay::Open(int width, int height, std::string& error)
{
    const bool videoReady = SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!videoReady || !HasDisplay()) {
        error = "no display to open a window on (run with --headless)";
        return nullptr;
    }
    if (width <= 0 || height <= 0) {
        DefaultSize(width, height);
    }
    const RendererChoice choice = ChoiceFromEnvironment();
    WindowHandle window = MakeWindow(width, height);
    RendererHandle renderer;
    if (window && choice != RendererChoice::Software) {
        renderer.reset(SDL_CreateRenderer(window.get(), -1,
                                          SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    }
    if (renderer && choice == RendererChoice::Automatic && RunsOnSoftwareOpenGl(renderer.get())) {
        // A fresh window: the one the OpenGL renderer used keeps its OpenGL set-up.
        renderer.reset();
        window = MakeWindow(width, height);
    }
    if (window && !renderer) {
        renderer = MakeSoftwareRenderer(window.get());
    }
    if (!renderer) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RenderSetLogicalSize(renderer.get(), kCanvasWidth, kCanvasHeight);
    // 360 x 480: the canvas is drawn at a quarter of its size, where a key is still as wide as
    // a fingertip; a smaller window would hide the game rather than show it.
    SDL_SetWindowMinimumSize(window.get(), 360, kCanvasHeight / 4);
    auto display = std::make_unique<WindowDisplay>(Token{}, std::move(window), std::move(renderer));
    // On a high-density display the renderer has more pixels than the window has points, and the
    // canvas is drawn at the renderer's resolution.
    int pixelWidth = width, pixelHeight = height;
    SDL_GetRendererOutputSize(display->Sdl(), &pixelWidth, &pixelHeight);
    Log::Info("Window: " + std::to_string(width) + "x" + std::to_string(height) + " (" +
              std::to_string(pixelWidth) + "x" + std::to_string(pixelHeight) +
              " pixels) with the " + display->RendererName() + " renderer");
    return display;
}

WindowDisplay::WindowDisplay(Token, WindowHandle openedWindow, RendererHandle windowRenderer)
    : window(std::move(openedWindow)), renderer(std::move(windowRenderer))
{
}

std::string WindowDisplay::RendererName() const
{
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer.get(), &info) == 0 ? info.name : "unknown";
}

void WindowDisplay::ShowColor(Color color)
{
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 128. Channels must lie between 0 and 1,
    // as nothing clamps them.
    auto channel = [](float value) { return static_cast<Uint8>(value * 255.0f + 0.5f); };
    SDL_SetRenderDrawColor(renderer.get(), channel(color.r), channel(color.g), channel(color.b),
                           255);
    // The clear ignores the logical viewport, so the letterbox bars take the colour too.
    SDL_RenderClear(renderer.get());
    SDL_RenderPresent(renderer.get());
}

void WindowDisplay::Present()
{
    SDL_RenderPresent(renderer.get());
}

double WindowDisplay::RefreshPeriod() const
{
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window.get());
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
        return 0;
    }
    return 1.0 / mode.refresh_rate;
}

bool WindowDisplay::HasVsync() const
{
    // The software renderer reports vsync but presents at once.
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer.get(), &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
           std::string_view(info.name) != "software";
}

bool WindowDisplay::IsFullscreen() const
{
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void WindowDisplay::SetFullscreen(bool fullscreen)
{
    if (SDL_SetWindowFullscreen(window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) !=
        0) {
        Log::Warning(std::string("Window: cannot change fullscreen: ") + SDL_GetError());
        return;
    }
    Log::Info(fullscreen ? "Window: fullscreen" : "Window: windowed");
}

} // namespace engine
