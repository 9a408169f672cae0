#include "engine/scene/backend/life_cycle.h"
#include "engine/scene/object.h"

namespace vandrel {

/// While it lives, every entity of one tree has a slot set aside for its copy, and copying a handle looks that slot up.
/// So a plain copy constructor is all that a component needs, even for handles to what has not been copied yet.
class Cloner {
public:
    explicit Cloner(const Object& root) {
        ReserveTree(root);
        EntityTable::cloning = true;
    }

    ~Cloner() {
        EntityTable::cloning = false;
        for (EntityId original : originals) EntityTable::slots[original.index].copy = {};
    }

    Object& CopyTree(const Object& original) {
        Object& copy = *new Object(original);
        for (const Component* component : original.components) {
            ComponentType& type = *component->componentType;
            copy.Attach(*type.copy(*component), type);
        }
        for (const Object* child : original.children) CopyTree(*child).Link(&copy, copy.home);
        return copy;
    }

private:
    void ReserveTree(const Object& object) {
        Reserve(object);
        for (const Component* component : object.components) Reserve(*component);
        for (const Object* child : object.children) ReserveTree(*child);
    }

    void Reserve(const Entity& original) {
        if (!EntityTable::Find(original.Id())) ThrowNullRef();
        const EntityId copy = EntityTable::Reserve();
        EntityTable::slots[original.Id().index].copy = copy;
        originals.push_back(original.Id());
    }

    std::vector<EntityId> originals;
};

Object::Object(const Object& original)
    : Entity(original),
      name(original.name),
      tag(original.tag),
      layer(original.layer),
      active(original.active),
      local(original.local) {}

Object& Object::Clone(Object* newParent) const {
    Object& copy = Cloner(*this).CopyTree(*this);
    copy.Link(newParent, Home::Scene);
    LifeCycle::Get().RefreshTree(copy);
    return copy;
}

Object& Object::Clone(Vec3 position, Quat rotation, Object* newParent) const {
    Object& copy = Cloner(*this).CopyTree(*this);
    copy.Link(newParent, Home::Scene);
    copy.SetPose(position, rotation);
    LifeCycle::Get().RefreshTree(copy);
    return copy;
}

}  // namespace vandrel
