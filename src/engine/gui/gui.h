#pragma once

#include <vector>

#include "engine/gui/canvas.h"
#include "engine/gui/controls.h"
#include "engine/gui/layout.h"
#include "engine/render/graphics.h"

/// The interface as a whole. Everything here works without GL.
namespace vandrel::Gui {

/// Runs the layout groups and fitters on and below an object now, instead of before the next frame is drawn.
void LayOut(Object& root);

/// The topmost graphic that catches a touch at a pixel.
Graphic* HitTest(Vec2 pixel);
/// Whether a finger came down on the interface rather than on the world.
bool OwnsTouch(int touchId);
/// On the screen: not hidden, faded out, masked away or beyond its edge. It may still be covered.
bool IsVisible(const Graphic& graphic);
/// In drawing order.
std::vector<TextLabel*> VisibleLabels();

/// The control that keys and the gamepad act on.
Control* Selected();
void ClearSelection();

/// The frame loop calls these: before the updates, after the late updates, and to draw.
void DispatchInput();
void FinishFrame();
const Overlay& BuildOverlay();

}  // namespace vandrel::Gui
