#pragma once

#include "engine/gui/ui_rect.h"

namespace vandrel {

/// An argument that names an interface object: pass the object, any component on it, or a pointer or handle to either.
/// Where a function says so it may be null; elsewhere that throws.
class UiNode {
public:
    UiNode(std::nullptr_t) {}
    UiNode(Object& target) : object(&target) {}
    UiNode(Object* target) : object(target) {}
    UiNode(const Component& component) : object(&component.Owner()) {}
    UiNode(const Component* component) : object(component ? &component->Owner() : nullptr) {}
    template <class T>
    UiNode(const Ref<T>& handle) : UiNode(handle.Get()) {}

    explicit operator bool() const { return object != nullptr; }
    Object& operator*() const {
        if (!object) ThrowNullRef();
        return *object;
    }
    Object* operator->() const { return &**this; }
    UiRect& Rect() const { return RectOf(**this); }

private:
    Object* object = nullptr;
};

/// Shows or hides the object, where there is one.
inline void SetShown(UiNode node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace vandrel
