#pragma once

#include "engine/math/shapes.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace vandrel {

/// Looks along its object's forward. Running cameras draw every frame, by rising `depth`.
class Camera : public Component {
public:
    enum class Clear { Sky, Color };
    static constexpr const char* kMainTag = "MainCamera";

    /// The first running camera whose object is tagged kMainTag.
    static Camera* Main();

    float fieldOfView = 60;  ///< Degrees, bottom to top.
    float nearPlane = 0.5f;
    float farPlane = 1500;
    LayerMask cullingMask = kAllLayers;
    Clear clear = Clear::Sky;
    Color background = kBlack;
    float depth = 0;
    /// Drawn into instead of the screen.
    TexturePtr target;
    /// What the picture is of, or kNowhere: what is left out in the way may not stand between it and the eye.
    Vec3 subject = kNowhere;

    /// Of its target, or of the screen.
    Int2 PixelSize() const;
    float Aspect() const;
    /// Half the width and height of what it sees one metre ahead.
    Vec2 HalfExtent() const;
    /// Pixels from the bottom left; z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The same with the picture running 0..1.
    Vec3 WorldToViewport(Vec3 point) const;
    Ray ScreenToRay(Vec2 pixel) const;

    /// Draws into `target` once, as things stand, even while disabled.
    void Render();
};

}  // namespace vandrel
