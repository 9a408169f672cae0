#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/input.h"

/// How input gets in: the window and the playtest driver report it here, and Input shows it from the next frame on.
/// Nothing goes down and up in one frame: the second change, and all that follows it, waits for the frame after.
namespace vandrel::InputFeed {

void FingerDown(int id, Vec2 position);
/// These two ignore a finger that is not down.
void FingerMove(int id, Vec2 position);
void FingerUp(int id, Vec2 position);

void Set(Key key, bool down);
/// The left button is a finger too.
void Set(MouseButton button, bool down);
void Set(PadButton button, bool down);
void Set(PadAxis axis, float value);

/// `motion` is apart from `position` because a captured mouse moves without getting anywhere.
void MoveMouse(Vec2 position, Vec2 motion);
void TurnWheel(float notches);
/// An empty name unplugs the gamepad, which lets go of its buttons and sticks.
void SetPad(std::string name);
void SetAcceleration(Vec3 acceleration);

/// Cancels every touch and lets go of everything held: their ends will go to another program.
void ReleaseAll();

/// The frame loop calls this.
void BeginFrame();

/// By SDL's names for keys, in any case: "W", "Space", "Left Shift".
std::optional<Key> KeyNamed(const std::string& name);

}  // namespace vandrel::InputFeed
