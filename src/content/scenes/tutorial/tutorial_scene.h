#pragma once

namespace vandrel {

/// "Tutorial": the first flight, on an island in blossom.
void RegisterTutorialScene();

}  // namespace vandrel
