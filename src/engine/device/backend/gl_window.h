#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/math/vector.h"

namespace vandrel {

/// A window, or a picture in memory, with a current OpenGL ES 3 context. There is one at a time.
/// Where there can be none, the constructor throws std::runtime_error with a line fit to show the player.
class GlWindow {
public:
    enum class Kind { Desktop, OffScreen };

    GlWindow(Kind kind, const std::string& title, Int2 size);

    SDL_Window* Handle() const { return window.get(); }
    /// Larger than the window's own size on a high-density display.
    Int2 PixelSize() const;
    /// An off-screen surface cannot change its size, so this moves the context to a new one.
    void ReplaceSurface(Int2 size);
    /// Shows what was drawn; off screen, waits until it has been drawn.
    void Present();

private:
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        VideoSystem(const VideoSystem&) = delete;
        ~VideoSystem();
    };
    using WindowPtr = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
    using ContextPtr = std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)>;

    WindowPtr OpenWindow(const char* title, Int2 size) const;

    Kind kind;
    VideoSystem video;
    WindowPtr window;
    ContextPtr context;
};

}  // namespace vandrel
