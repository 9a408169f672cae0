#pragma once

#include "engine/scene/signal.h"

namespace vandrel {

/// Where the rest of the engine joins the frame. Any of them may be empty.
struct FrameHooks {
    Action input;
    /// After each round of OnFixedUpdate.
    Action physics;
    Action draw;
};

/// Drives the scene. Runtime calls this; game code never does.
namespace FrameLoop {

/// One frame: a pending scene load, input, fixed steps, update, routines, late update, draw, end-of-frame routines,
/// destruction.
void Step(float realSeconds, const FrameHooks& hooks = {});

void SendFocus(bool focused);
void SendSuspend(bool suspended);
/// Sends OnQuit, then disables and destroys everything, persistent objects included.
void Quit();

}  // namespace FrameLoop
}  // namespace vandrel
