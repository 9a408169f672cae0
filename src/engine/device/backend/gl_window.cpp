#include "engine/device/backend/gl_window.h"

#include <cstdlib>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/math/format.h"

namespace vandrel {
namespace {

constexpr const char* kOffScreenDriver = "offscreen";
constexpr const char* kNoGl = "OpenGL ES 3 is not available";
constexpr Int2 kSmallestWindow{640, 360};

[[noreturn]] void Fail(const char* what) { throw std::runtime_error(Format("{0} ({1})", what, SDL_GetError())); }

/// Wayland is found through the session's runtime folder, unless its display is named by a full path.
bool WaylandIsOutOfReach() {
    const char* const display = std::getenv("WAYLAND_DISPLAY");
    return !std::getenv("XDG_RUNTIME_DIR") && !(display && display[0] == '/');
}

/// The drivers to try when the player names none. Trying Wayland where it is out of reach would only make its library
/// print a complaint of its own beside ours.
void ChooseDesktopDrivers() {
    if (WaylandIsOutOfReach()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
}

/// Without a display SDL settles for a driver that shows nothing.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == kOffScreenDriver || driver == "dummy";
}

}  // namespace

GlWindow::VideoSystem::VideoSystem(Kind kind) {
    const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (kind == Kind::Desktop && !driverChosen) ChooseDesktopDrivers();
    if (kind == Kind::OffScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffScreenDriver, SDL_HINT_OVERRIDE);
        // Nobody would read the quit event that SDL makes of an interrupt.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display");
    if (kind == Kind::Desktop && !driverChosen && FellBackToNoDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

GlWindow::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(Kind windowKind, const std::string& title, Int2 size)
    : kind(windowKind),
      video(kind),
      window(OpenWindow(title.c_str(), size)),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) Fail(kNoGl);
}

GlWindow::WindowPtr GlWindow::OpenWindow(const char* title, Int2 size) const {
    const bool onDesktop = kind == Kind::Desktop;
    const Uint32 flags = SDL_WINDOW_OPENGL | (onDesktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    WindowPtr opened(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags),
                     SDL_DestroyWindow);
    if (!opened) Fail(kNoGl);
    if (onDesktop) SDL_SetWindowMinimumSize(opened.get(), kSmallestWindow.x, kSmallestWindow.y);
    return opened;
}

Int2 GlWindow::PixelSize() const {
    Int2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

void GlWindow::ReplaceSurface(Int2 size) {
    WindowPtr replacement = OpenWindow("", size);
    if (SDL_GL_MakeCurrent(replacement.get(), context.get()) != 0) Fail(kNoGl);
    window = std::move(replacement);
}

void GlWindow::Present() {
    if (kind == Kind::Desktop) {
        SDL_GL_SwapWindow(window.get());
    } else {
        glFinish();
    }
}

}  // namespace vandrel
