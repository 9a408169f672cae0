/*
 * Converts vectors and quaternions between the engine's types and Bullet's, component by
 * component, without changing units or axes.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/vector.h"

namespace vandrel {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace vandrel
