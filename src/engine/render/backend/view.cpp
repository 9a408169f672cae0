/*
 * Turns a camera into the matrix and planes that a picture is culled by, and fits the sun's shadow
 * box around what that view sees nearby. The caller keeps the box's anchor between fits, since
 * each fit moves on from the last.
 */
#include "engine/render/backend/view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.h"

namespace vandrel {
namespace {

Mat4 ViewMatrix(Vec3 eye, Quat rotation) { return glm::translate(glm::mat4_cast(Inverse(rotation)), -eye); }

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // Inside, -w <= x <= w in clip space, so these sums and differences of rows are at least 0
        // there. They are not normalised: only their sign means anything.
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

View::View(const Camera& camera)
    : eye(camera.Position()),
      subject(camera.subject),
      rotation(camera.Owner().Rotation()),
      halfExtent(camera.HalfExtent()),
      farPlane(camera.farPlane),
      mask(camera.cullingMask),
      viewProjection(glm::perspectiveLH_NO(Radians(camera.fieldOfView), camera.Aspect(), camera.nearPlane, farPlane) *
                     ViewMatrix(eye, rotation)),
      frustum(viewProjection) {}

ShadowVolume ShadowVolume::Fit(const View& view, Quat sunRotation, float distance, Vec3& anchor) {
    // Long enough for a flyer to shade the ground from high above it.
    constexpr float kHalfLength = 400;
    const float radius = 0.6f * distance;
    const float texel = 2 * radius / kResolution;

    // With a distance of 100 the radius is 60 and the centre 40 ahead, so the box reaches from 20
    // behind the eye to 100 ahead.
    const Vec3 wanted = view.eye + view.rotation * kForward * (distance - radius);
    if (!std::isfinite(LengthSquared(anchor))) anchor = wanted;
    anchor += sunRotation * (glm::round(Inverse(sunRotation) * (wanted - anchor) / texel) * texel);

    const Mat4 matrix =
        glm::orthoLH_NO(-radius, radius, -radius, radius, -kHalfLength, kHalfLength) * ViewMatrix(anchor, sunRotation);
    const Vec3 lightWay = sunRotation * kForward;
    return {matrix, Frustum(matrix), texel, lightWay, Dot(anchor, lightWay) + kHalfLength};
}

bool ShadowVolume::CanShade(const Bounds& bounds, const Frustum& sight) const {
    const float nearest = Dot(bounds.Center(), lightWay) - Dot(bounds.HalfSize(), glm::abs(lightWay));
    // A box wholly past the volume's far end gets no sweep and is tested where it stands.
    return sight.TouchesSwept(bounds, lightWay * std::max(farDepth - nearest, 0.0f));
}

}  // namespace vandrel
