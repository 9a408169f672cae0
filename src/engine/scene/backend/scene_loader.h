#pragma once

namespace vandrel {

/// Takes the pending load one step on: a preparation, or the change of scene itself. Runs at the start of a frame.
void AdvanceSceneLoad();

}  // namespace vandrel
