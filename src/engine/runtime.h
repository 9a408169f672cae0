#pragma once

#include <functional>
#include <string>

#include "engine/render/texture.h"

namespace vandrel {

class GlWindow;

/// What the engine needs to know of the game that it runs.
struct GameDefinition {
    std::string title;
    std::string firstScene;
    /// Registers scenes and assets, and runs the hooks that come before the first scene.
    std::function<void()> beforeFirstScene;
    /// Once, right after the first scene has loaded and before its components start.
    std::function<void()> afterFirstScene;
};

/// Joins the engine's parts into a running program.
namespace Runtime {

/// Opens the window and plays until the player quits. Returns the program's exit code.
int RunInWindow(const GameDefinition& game);

// What RunInWindow is made of. Called from outside, these run the same game without a window or a sound device.

/// Pictures go to `screen`, or without one to a picture in memory opened at the first draw.
void Start(const GameDefinition& game, Int2 screenSize, GlWindow* screen = nullptr);
/// One whole frame; while suspended, only the clock moves. Drawing opens an off-screen context the first time.
void Step(float seconds, bool draw = false);
void SetFocused(bool focused);
/// Suspending takes the focus away too, and saves the preferences.
void SetSuspended(bool suspended);
void Resize(Int2 screenSize);
bool QuitRequested();
void Quit();

/// Draws the screen as it stands, interface included. Throws std::runtime_error where nothing can be drawn.
/// The picture is shown just before the next is drawn, or by ShowPicture, so that the game's next step runs while the
/// driver finishes it; a step that draws nothing shows it at its end.
void DrawScreen();
/// Shows the last picture drawn, if it is not shown yet: before waiting for the next frame, say.
void ShowPicture();
/// The same, with the picture read back.
Bitmap CaptureScreen();

}  // namespace Runtime
}  // namespace vandrel
