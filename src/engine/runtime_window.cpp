/*
 * Opens the game's window and plays in it until the game quits. The log comes first, then the
 * window, input and graphics, then the device services, and Start after them. Each turn of the
 * loop takes events, steps and draws one frame, applies what the game asked for through the shared
 * AppState, and waits until the next frame is due. Video callbacks and sound are finished before
 * Quit.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/device/backend/app_state.h"
#include "engine/device/backend/gl_window.h"
#include "engine/device/desktop_services.h"
#include "engine/device/desktop_video.h"
#include "engine/device/files.h"
#include "engine/device/log.h"
#include "engine/device/preferences.h"
#include "engine/input/backend/sdl_input.h"
#include "engine/math/format.h"
#include "engine/render/graphics.h"
#include "engine/runtime.h"

namespace vandrel::Runtime {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

constexpr Int2 kWindowSize{1280, 720};
constexpr const char* kLogFile = "log.txt";

// SDL hands over the whole list as one block, so one SDL_free releases it. The language is copied
// into the returned string before that happens. A null or empty list falls back to the default in
// DeviceInfo.
std::string SystemLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : DeviceInfo().language;
}

DeviceInfo DescribeThisMachine() {
    std::random_device random;
    return {.memoryMegabytes = SDL_GetSystemRAM(),
            .processorCount = SDL_GetCPUCount(),
            .language = SystemLanguage(),
            .uniqueId = StoredDeviceId(Format("{0}-{1}-{2}", random(), random(), random()))};
}

/// The game in its window: events in, a frame out, and a wait until the next is due.
class WindowLoop {
public:
    explicit WindowLoop(const std::string& title)
        : window(GlWindow::Kind::Desktop, title, kWindowSize), input(window.Handle()) {
        Graphics::Start();
    }

    void Play(const GameDefinition& game) {
        Device().info = DescribeThisMachine();
        const auto videos = std::make_shared<DesktopVideo>();
        Device().video = videos;
        Preferences::SetBackgroundSaving(true);
        Audio::OpenDevice();

        // The device services are in place by now, because Start runs the game's own hooks, which
        // may use them.
        Start(game, window.PixelSize(), &window);
        // Set after Start, so that the time spent loading does not count as part of the first
        // frame.
        frameStart = frameDue = Stopwatch::now();
        while (!QuitRequested()) {
            TakeEvents();
            PlayFrame();
            ApplyRequests();
            WaitForNextFrame();
        }
        videos->FinishCallbacks();
        Audio::CloseDevice();
        Quit();
    }

private:
    void TakeEvents() {
        SDL_Event event;
        // While minimized this blocks until an event comes, so the loop uses no processor time and
        // plays no frames. After a request to quit it polls instead, as a wait might not end. Once
        // restored, it polls until the queue is empty.
        while (minimized && !QuitRequested() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) App::RequestQuit();
            if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window);
            if (event.type == SDL_APP_WILLENTERBACKGROUND) SetMinimized(true);
            if (event.type == SDL_APP_DIDENTERFOREGROUND) SetMinimized(false);
            input.Handle(event);
        }
        // Asked for every frame, so no window event about sizes needs handling.
        Resize(window.PixelSize());
    }

    void HandleWindowEvent(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: return SetFocused(true);
            case SDL_WINDOWEVENT_FOCUS_LOST: return SetFocused(false);
            case SDL_WINDOWEVENT_MINIMIZED: return SetMinimized(true);
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: return SetMinimized(false);
        }
    }

    void SetMinimized(bool isMinimized) {
        // Several events can report the same change, so a repeat stops here and does not suspend
        // or resume twice.
        if (std::exchange(minimized, isMinimized) == isMinimized) return;
        SetSuspended(minimized);
        // Time away is no part of any frame.
        frameStart = Stopwatch::now();
    }

    void PlayFrame() {
        // A frame is measured from start to start, so the wait at its end counts too: at 60 frames
        // a second Step gets about 0.0167.
        const auto previousStart = std::exchange(frameStart, Stopwatch::now());
        Step(Duration(frameStart - previousStart).count(), true);
    }

    void ApplyRequests() {
        AppState& app = TheAppState();
        // The remembered value starts out empty, which differs from both settings, so the first
        // frame sets the swap interval whatever the game chose.
        if (std::exchange(verticalSync, app.verticalSync) != app.verticalSync) SDL_GL_SetSwapInterval(app.verticalSync);
        if (app.keepAwake) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
        // Taking the value sets it back to zero, so that one request rumbles once.
        if (app.rumbleMilliseconds > 0) input.Rumble(std::exchange(app.rumbleMilliseconds, 0));
    }

    /// Counts from when the last frame was due, so that oversleeping does not add up; a late frame is not made up for.
    /// A frame that has time to spare shows its picture now; a late one leaves it to be shown as the next is drawn.
    void WaitForNextFrame() {
        if (App::TargetFrameRate() <= 0) return;
        const auto frameLength = Stopwatch::duration(std::chrono::seconds(1)) / App::TargetFrameRate();
        const auto now = Stopwatch::now();
        // At 50 frames a second, with a frame due at 100 ms and a wake-up at 103, the next is due
        // at 120, not 123. If it is already 130 by then, the due time becomes 130 and there is no
        // wait.
        frameDue = std::max(frameDue + frameLength, now);
        if (frameDue == now) return;
        ShowPicture();
        std::this_thread::sleep_until(frameDue);
    }

    GlWindow window;
    SdlInput input;
    bool minimized = false;
    std::optional<bool> verticalSync;
    Stopwatch::time_point frameStart;
    Stopwatch::time_point frameDue;
};

/// The player's terminal stays quiet: what the game has to say is kept beside the saves.
void KeepLogWithTheSaves() {
    std::error_code ignored;
    // With an error code passed in, a folder that cannot be made throws nothing; this call stands
    // outside the try block in RunInWindow.
    std::filesystem::create_directories(Files::DataFolder(), ignored);
    Log::KeepIn((std::filesystem::path(Files::DataFolder()) / kLogFile).string());
}

}  // namespace

int RunInWindow(const GameDefinition& game) {
    KeepLogWithTheSaves();
    std::optional<WindowLoop> loop;
    try {
        // The try block covers the opening alone. The optional lets the loop be made inside it and
        // still live on for Play.
        loop.emplace(game.title);
    } catch (const std::runtime_error& failure) {
        std::fprintf(stderr, "%s cannot start. %s.\n", game.title.c_str(), failure.what());
        return EXIT_FAILURE;
    }
    loop->Play(game);
    return EXIT_SUCCESS;
}

}  // namespace vandrel::Runtime
