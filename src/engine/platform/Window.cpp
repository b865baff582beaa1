#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/render/gl/Gpu.h"
#include "engine/scene/Screen.h"

namespace Engine {
namespace {

constexpr float kPortraitAspect = 9 / 19.5f;

/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;

// Not per run, as a window can outlast one.
Window* g_Current = nullptr;
int g_OpenedCount = 0;

/// Asked before SDL starts, as the drivers that it tries would print complaints of their own.
bool MayHaveDisplay() {
    if (std::string_view(SDL_GetPlatform()) != "Linux") return true;
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, SDL_getenv);
}

/// SDL falls back on drivers that show nothing, which would leave a game running unseen.
bool FellBackOnBlindDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

bool StartVideo(bool headless) {
    if (!headless) return MayHaveDisplay() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && !FellBackOnBlindDriver();

    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return started;
}

Vec2i FitToDisplay() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Screen::Size();
    const float height = std::min(float(usable.h) * kShareOfDisplay, float(usable.w) / kPortraitAspect);
    return {Math::RoundToInt(height * kPortraitAspect), Math::RoundToInt(height)};
}

void RequestGlEs(int depthBits) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Cameras bring their own depth buffers; the window's lets the canvas draw a text's glyphs over their borders in
    // one go.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
}

}  // namespace

Window::Window(const Options& options) {
    if (g_Current) throw std::logic_error("A window is open already");
    try {
        Open(options);
    } catch (...) {
        Close();
        throw;
    }
    g_Current = this;
    ++g_OpenedCount;
    UpdateScreen();
}

Window::~Window() {
    g_Current = nullptr;
    Close();
}

void Window::Open(const Options& options) {
    if (!StartVideo(options.headless)) throw std::runtime_error("No display was found");

    const Vec2i size = options.size != Vec2i() ? options.size : options.headless ? Screen::Size() : FitToDisplay();
    // The canvas draws without the window's depth too, only with more work.
    for (const int depthBits : {24, 0}) {
        RequestGlEs(depthBits);
        m_Window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                    size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (m_Window) m_Context = SDL_GL_CreateContext(m_Window);
        if (m_Context) break;
        if (m_Window) SDL_DestroyWindow(m_Window);
        m_Window = nullptr;
    }
    if (!m_Context) throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available ({})", SDL_GetError()));

    if (!options.headless) SDL_SetWindowMinimumSize(m_Window, size.x / 3, size.y / 3);
    // The frame loop keeps its own pace.
    SDL_GL_SetSwapInterval(0);
}

void Window::Close() {
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_Window) SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window* Window::Current() {
    return g_Current;
}

int Window::ContextId() {
    return g_Current ? g_OpenedCount : 0;
}

void Window::UpdateScreen() const {
    if (Screen::Size() != PixelSize()) Screen::Resize(PixelSize());
}

Vec2 Window::ToPixels(const Vec2& point) const {
    Vec2i points;
    SDL_GetWindowSize(m_Window, &points.x, &points.y);
    const Vec2 share = point / Vec2(glm::max(points, 1));
    return Vec2(share.x, 1 - share.y) * Vec2(PixelSize());
}

void Window::Present() const {
    SDL_GL_SwapWindow(m_Window);
}

Bitmap Window::Capture() const {
    Gpu::BindScreen();
    Bitmap bitmap = Gpu::ReadPixels(PixelSize().x, PixelSize().y);
    for (PackedColor& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

Vec2i Window::PixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    return size;
}

}  // namespace Engine
