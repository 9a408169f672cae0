#pragma once

#include "engine/math/vector.h"

namespace vandrel {

/// What lies between the game, which sees it through App, and the window, which acts on it once a frame.
struct AppState {
    Int2 screenSize{1280, 720};
    bool focused = true;
    bool quitRequested = false;
    /// 0 or less is no cap.
    int targetFrameRate = 60;
    bool verticalSync = true;
    bool keepAwake = false;
    /// A vibration that the window has yet to start.
    int rumbleMilliseconds = 0;
    /// Frames for which the screen keeps its last picture, at most.
    int heldFrames = 0;
};

AppState& TheAppState();

}  // namespace vandrel
