#pragma once

#include <array>

#include "engine/render/camera.h"

namespace vandrel {

class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// May say yes for a box that lies just outside a corner.
    bool Touches(const Bounds& bounds) const {
        const Vec3 center = (bounds.min + bounds.max) * 0.5f;
        const Vec3 half = bounds.max - center;
        for (const Vec4& plane : planes) {
            if (Dot(Vec3(plane), center) + Dot(glm::abs(Vec3(plane)), half) + plane.w < 0) return false;
        }
        return true;
    }
    /// Whether the box touches it anywhere on its way along `sweep`, with the same leeway.
    bool TouchesSwept(const Bounds& bounds, Vec3 sweep) const {
        const Vec3 center = (bounds.min + bounds.max) * 0.5f;
        const Vec3 half = bounds.max - center;
        for (const Vec4& plane : planes) {
            const float start = Dot(Vec3(plane), center) + Dot(glm::abs(Vec3(plane)), half) + plane.w;
            if (start < 0 && start + Dot(Vec3(plane), sweep) < 0) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes;
};

/// A camera as it stands for one picture.
struct View {
    explicit View(const Camera& camera);

    float DistanceTo(const Bounds& bounds) const { return Distance(eye, bounds.Closest(eye)); }

    Vec3 eye;
    /// The camera's: what the picture is of, or kNowhere.
    Vec3 subject;
    Quat rotation;
    Vec2 halfExtent;
    float farPlane;
    LayerMask mask;
    Mat4 viewProjection;
    Frustum frustum;
    /// Metres beyond which a fogged surface shows as nothing but the sky behind it.
    float fogCloses = kInfinity;
};

/// The box, lying along the sunlight, inside which shadows are drawn.
struct ShadowVolume {
    static constexpr int kResolution = 1024;

    /// `anchor` carries its centre from frame to frame: it moves by whole texels only, so that edges stay still.
    static ShadowVolume Fit(const View& view, Quat sunRotation, float distance, Vec3& anchor);

    /// Whether the shadow of something with these bounds can fall within the frustum, inside the volume.
    bool CanShade(const Bounds& bounds, const Frustum& sight) const;

    Mat4 viewProjection;
    Frustum frustum;
    float texelSize;  ///< Metres.
    /// The way that the sunlight travels, and how far along it the volume ends.
    Vec3 lightWay;
    float farDepth;
};

}  // namespace vandrel
