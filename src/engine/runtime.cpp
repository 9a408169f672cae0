/*
 * Runs the game one Step at a time and tells it about focus, suspension and the screen. A Step
 * goes either to the open system screen or to the FrameLoop, and both end in FinishFrame, which
 * may draw. A drawn picture waits and is presented just before the next one is drawn, or at the
 * end of a Step that draws none. Start comes first, and Quit takes everything down in order.
 */
#include "engine/runtime.h"

#include <utility>

#include "engine/device/backend/app_state.h"
#include "engine/device/backend/gl_window.h"
#include "engine/device/backend/system_screen.h"
#include "engine/device/clock.h"
#include "engine/device/log.h"
#include "engine/device/preferences.h"
#include "engine/device/services.h"
#include "engine/gui/gui.h"
#include "engine/input/input_feed.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"

namespace vandrel::Runtime {
namespace {

/// What the device says. A system screen takes the focus and suspends the game besides.
bool deviceFocused = true;
bool deviceSuspended = false;
// What the game was last told, so that only changes are sent.
bool gameSuspended = false;
std::unique_ptr<SystemScreen> systemScreen;
std::unique_ptr<GlWindow> offScreen;
// Not owned: either the window given to Start or `offScreen`.
GlWindow* screen = nullptr;
bool drewPicture = false;
bool pictureWaiting = false;

void SetGameFocus(bool focused) {
    if (std::exchange(TheAppState().focused, focused) == focused) return;
    if (!focused) InputFeed::ReleaseAll();
    FrameLoop::SendFocus(focused);
}

/// The focus goes before the game is suspended, and comes back after it has resumed.
void TellGameItsStanding() {
    const bool suspended = deviceSuspended || systemScreen;
    if (suspended || !deviceFocused) SetGameFocus(false);
    if (std::exchange(gameSuspended, suspended) != suspended) {
        FrameLoop::SendSuspend(suspended);
        // Saved after the game has heard, so that what it sets in reply is kept too.
        if (suspended) Preferences::Save();
    }
    if (!suspended && deviceFocused) SetGameFocus(true);
}

void TakeInput() {
    InputFeed::BeginFrame();
    Gui::DispatchInput();
}

void StepPhysics() { Physics::Step(Time::FixedStep()); }

void FinishFrame(bool draw) {
    Gui::FinishFrame();
    drewPicture = draw && !App::PictureHeld();
    if (drewPicture) DrawScreen();
}

void OpenNextSystemScreen() {
    systemScreen = TakeNextSystemScreen();
    if (!systemScreen) return;
    // Reads `systemScreen`, which therefore has to be set by now; the game is suspended before the
    // screen opens.
    TellGameItsStanding();
    systemScreen->Open();
}

void StepSystemScreen(float seconds, bool draw) {
    TakeInput();
    const bool goesOn = systemScreen->Update(seconds);
    FinishFrame(draw);
    if (goesOn) return;
    // Emptied before Close runs, so that the game's standing is worked out below without this
    // screen.
    std::exchange(systemScreen, nullptr)->Close();
    // The touch or key that closed the screen is not the game's.
    InputFeed::ReleaseAll();
    TellGameItsStanding();
}

void OpenOffScreen() {
    auto opened = std::make_unique<GlWindow>(GlWindow::Kind::OffScreen, "", TheAppState().screenSize);
    Graphics::Start();
    // Kept only once Graphics has started: if Start throws, the window is gone again and
    // `offScreen` stays empty.
    offScreen = std::move(opened);
    screen = offScreen.get();
}

}  // namespace

void Start(const GameDefinition& game, Int2 screenSize, GlWindow* shownIn) {
    screen = shownIn ? shownIn : offScreen.get();
    Resize(screenSize);
    // Connected before the load below, so that the first scene is heard. The hook is taken out
    // before it is called and so runs only once, even if it loads another scene itself.
    Scenes::Loaded().Connect([hook = game.afterFirstScene](const std::string&) mutable {
        if (hook) std::exchange(hook, nullptr)();
    });
    if (game.beforeFirstScene) Log::Guard(game.beforeFirstScene);
    Scenes::Load(game.firstScene);
}

void Step(float seconds, bool draw) {
    drewPicture = false;
    int& held = TheAppState().heldFrames;
    held = std::max(held - 1, 0);
    Clock::Advance(seconds);
    // The clock has moved on, but a suspended device gets no input, game step or new picture.
    if (deviceSuspended) return ShowPicture();
    if (!systemScreen) OpenNextSystemScreen();
    if (systemScreen) {
        StepSystemScreen(seconds, draw);
    } else {
        FrameLoop::Step(seconds, {.input = TakeInput, .physics = StepPhysics, .draw = [draw] { FinishFrame(draw); }});
    }
    // DrawScreen has already presented the earlier picture if this step drew one.
    if (!drewPicture) ShowPicture();
}

void SetFocused(bool focused) {
    deviceFocused = focused;
    TellGameItsStanding();
}

void SetSuspended(bool suspended) {
    deviceSuspended = suspended;
    TellGameItsStanding();
}

void Resize(Int2 screenSize) {
    // Has to come before the new size is stored, or the two would never differ.
    if (offScreen && screenSize != TheAppState().screenSize) offScreen->ReplaceSurface(screenSize);
    TheAppState().screenSize = screenSize;
}

bool QuitRequested() { return TheAppState().quitRequested; }

void Quit() {
    systemScreen.reset();
    // Takes out the screens still queued and drops them unopened.
    while (TakeNextSystemScreen()) {
    }
    FrameLoop::Quit();
    Preferences::SetBackgroundSaving(false);
    // Comes after the game has quit, to include what it set on its way out.
    Preferences::Save();
    pictureWaiting = false;
    Graphics::Stop();
    // Graphics stops first, while its window still exists.
    offScreen.reset();
    screen = nullptr;
}

void DrawScreen() {
    if (!Graphics::IsStarted()) OpenOffScreen();
    // Laid out while the driver still fills the picture before.
    const Overlay& overlay = Gui::BuildOverlay();
    ShowPicture();
    Graphics::DrawFrame(overlay);
    pictureWaiting = screen != nullptr;
}

void ShowPicture() {
    if (std::exchange(pictureWaiting, false)) screen->Present();
}

Bitmap CaptureScreen() {
    // Reads back the picture just drawn, which then waits to be presented like any other.
    DrawScreen();
    return Graphics::ReadFrame();
}

}  // namespace vandrel::Runtime
