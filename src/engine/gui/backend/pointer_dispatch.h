#pragma once

namespace vandrel {

/// Hands this frame's touches and the mouse wheel to the pointer listeners.
void DispatchPointers();

}  // namespace vandrel
