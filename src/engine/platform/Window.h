#pragma once

#include <string>

#include "engine/math/Math.h"

struct SDL_Window;

namespace Engine {

struct Bitmap;

/// The one window, with its GL ES 3.0 context. It may outlast a run; nothing but drawing needs it.
class Window {
public:
    struct Options {
        std::string title;
        /// Draws off screen, with no display.
        bool headless = false;
        /// Zero gives a portrait window that fits the display; headless, the size that Screen has.
        Vec2i size;
    };

    /// Throws std::runtime_error with one line for the player when there is no display or no GL.
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    ~Window();

    /// Null when none is open.
    static Window* Current();

    /// Differs for each window that is opened; 0 when none is.
    static int ContextId();

    /// Gives Screen the window's size in pixels. Call it when the window has been resized.
    void UpdateScreen() const;

    /// Turns the position of a mouse event into pixels from the bottom left corner.
    Vec2 ToPixels(const Vec2& point) const;

    /// Shows what has been drawn.
    void Present() const;

    /// What has been drawn and not yet presented.
    Bitmap Capture() const;

private:
    void Open(const Options& options);
    void Close();
    Vec2i PixelSize() const;

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
};

}  // namespace Engine
