#include "engine/scene/object.h"

namespace vandrel {

void Object::SetLocal(const Transform& transform) {
    local = transform;
    MarkMoved();
}

void Object::SetLocalPosition(Vec3 position) {
    local.position = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    local.rotation = rotation;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    local.scale = scale;
    MarkMoved();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->World().ApplyInverse(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // Normalised, because a rotation that is turned a little in every frame would drift.
    SetLocalRotation(glm::normalize(parent ? Inverse(parent->Rotation()) * rotation : rotation));
}

void Object::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Object::MarkMoved() {
    // Everything below a stale object is stale already.
    if (std::exchange(worldIsStale, true)) return;
    for (Object* child : children) child->MarkMoved();
    if (!watchesMoves) return;
    for (Component* component : components) component->OnMoved();
}

const Transform& Object::RefreshWorld() const {
    // One count for all objects, so that a clone never takes up its original's version.
    static std::uint64_t worldVersions = 0;
    world = parent ? parent->World() * local : local;
    worldVersion = ++worldVersions;
    worldIsStale = false;
    return world;
}

}  // namespace vandrel
