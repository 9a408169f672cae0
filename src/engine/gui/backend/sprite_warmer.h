#pragma once

#include <atomic>
#include <memory>

#include "engine/device/worker.h"
#include "engine/gui/image.h"

namespace vandrel {

/// Paints ahead, on a thread of its own, the sprites of every image in a scene, hidden ones too, and those that code
/// has looked up, so that a popup or a marker that shows mid-play needs no painting in its frame. A sprite that is
/// drawn first is painted then, as before.
class SpriteWarmer {
public:
    SpriteWarmer() = default;
    SpriteWarmer(const SpriteWarmer&) = delete;
    /// Leaves what is still waiting unpainted.
    ~SpriteWarmer() { ++*round; }

    /// Call before each frame is drawn. After each scene load it sets about that scene's sprites, and drops what the
    /// scene before still had waiting.
    void Update();

private:
    int warmedLoad = -1;
    /// Tells the sprites of this scene from those of an earlier one.
    std::shared_ptr<std::atomic<int>> round = std::make_shared<std::atomic<int>>(0);
    /// Last, so that it stops first.
    Worker painter;
};

}  // namespace vandrel
