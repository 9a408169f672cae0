#pragma once

#include <span>

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace vandrel {

/// Missing entries count as zero; an empty list gives zero.
namespace VectorHelper {

template <class ValueOf>
Vec3 Average(std::span<Component* const> components, ValueOf valueOf) {
    Vec3 average{};
    for (const Component* component : components) {
        if (component) average += valueOf(*component) / static_cast<float>(components.size());
    }
    return average;
}

inline Vec3 FindAveragePosition(std::span<Component* const> components) {
    return Average(components, [](const Component& component) { return component.Position(); });
}

inline Vec3 FindAverageVelocity(std::span<Component* const> components) {
    return Average(components, [](const Component& component) {
        const RigidBody* body = component.Owner().Get<RigidBody>();
        return body ? body->velocity : Vec3{};
    });
}

}  // namespace VectorHelper

namespace SceneObjectExtensions {

/// Moves `object` on to the next child of its parent, if there is one.
inline bool TryGetNextSibling(Object*& object) {
    const Object* parent = object->Parent();
    const int next = object->SiblingIndex() + 1;
    if (!parent || next >= parent->ChildCount()) return false;
    object = &parent->Child(next);
    return true;
}

}  // namespace SceneObjectExtensions

}  // namespace vandrel
