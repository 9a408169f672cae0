/*
 * Keeps objects in the scene tree and searches them and their components. An object stands in one
 * sibling list, its parent's children or the roots of its home, and Siblings picks that list from
 * parent and home. So a move calls Unlink while both still describe the old place, then Link,
 * which sets them and appends the object. LifeCycle is told afterwards when the active state may
 * have changed. Retired objects refuse to be moved.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/backend/life_cycle.h"

namespace vandrel {
namespace {

// The first object is listed whatever its flag. Under Inactive::Skip, an inactive child is left
// out with everything below it.
void CollectTree(Object& object, Inactive inactive, std::vector<Object*>& found) {
    found.push_back(&object);
    for (Object* child : object.Children()) {
        if (inactive == Inactive::Include || child->IsActive()) CollectTree(*child, inactive, found);
    }
}

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
    Object& object = *new Object(std::move(name));
    object.Link(parent, Home::Scene);
    LifeCycle::Get().RefreshTree(object);
    return object;
}

Object& Object::CreateTemplate(std::string name) {
    Object& object = *new Object(std::move(name));
    object.Link(nullptr, Home::Template);
    return object;
}

Object& Object::CreateChild(std::string childName, Vec3 localPosition) {
    Object& child = Create(std::move(childName), this);
    child.local.position = localPosition;
    return child;
}

void Object::Destroy(float delay) { LifeCycle::Get().DestroyLater(*this, delay); }

void Object::DestroyNow() { LifeCycle::Get().DestroyNow(*this); }

// SetParent leaves the object a root, but not yet a persistent one if it came from the scene. The
// second Unlink and Link move it to the persistent roots and pass that home to all below it.
void Object::MakePersistent() {
    if (IsRetired()) return;
    SetParent(nullptr);
    Unlink();
    Link(nullptr, Home::Persistent);
}

void Object::SetLayer(int newLayer) {
    if (std::exchange(layer, newLayer) == newLayer) return;
    // Called directly and not through MarkMoved, since a new layer leaves the world transform
    // valid.
    for (Component* component : components) component->OnMoved();
}

void Object::SetLayerOfTree(int newLayer) {
    for (Object* object : Tree()) object->SetLayer(newLayer);
}

// The flag is stored even on a retired object; only the refresh is skipped.
void Object::SetActive(bool isActive) {
    if (std::exchange(active, isActive) != isActive && !IsRetired()) LifeCycle::Get().RefreshTree(*this);
}

Object& Object::Root() { return parent ? parent->Root() : *this; }

void Object::SetParent(Object* newParent, Keep keep) {
    if (IsRetired()) return;
    // Checked before anything changes. A loop in the tree would make Root and the other recursive
    // walks endless.
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error("\"" + name + "\" cannot be put below itself");
    // Read before Unlink, because the world transform depends on the old parent.
    const Transform before = World();
    Unlink();
    Link(newParent, home == Home::Persistent ? Home::Persistent : Home::Scene);
    if (keep == Keep::World) {
        // Uses parent and not newParent, since Link turns a retired parent into none. With an
        // unrotated, unscaled parent at x = 10, an object at world x = 12 gets local x = 2.
        const Transform frame = parent ? parent->World() : Transform{};
        local = {frame.ApplyInverse(before.position), Inverse(frame.rotation) * before.rotation,
                 frame.Unscale(before.scale)};
    }
    MarkMoved();
    LifeCycle::Get().RefreshTree(*this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Object*>& Object::Siblings() const { return parent ? parent->children : LifeCycle::Get().Roots(home); }

// The object must be in no sibling list when this is called. The home comes from the parent if
// there is one; rootHome counts only for a root.
void Object::Link(Object* newParent, Home rootHome) {
    // What is put below a destroyed object shares its fate, as an inactive root until the frame ends.
    if (newParent && newParent->IsRetired()) {
        newParent = nullptr;
        active = false;
        Destroy();
    }
    parent = newParent;
    const Home newHome = parent ? parent->home : rootHome;
    if (newHome != home) {
        for (Object* object : Tree()) object->home = newHome;
    }
    // Comes last, because Siblings reads the parent and home set above.
    Siblings().push_back(this);
}

void Object::Unlink() {
    // From the back: that is where short-lived objects are.
    std::vector<Object*>& siblings = Siblings();
    // The object must be in the list. A reverse iterator's base() points one past its element: for
    // B in A, B, C it points at C, so one less is B.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    parent = nullptr;
}

int Object::SiblingIndex() const { return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin()); }

void Object::SetSiblingIndex(int index) {
    if (IsRetired()) return;
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    // The object is already out of the list, so the size is the last valid place. Among four
    // siblings, index 9 becomes 3 and puts it at the end.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

// For "Stats/Coins UI", each child named "Stats" is asked for "Coins UI" in turn, so a first
// "Stats" without it does not end the search.
Object* Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Object* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        if (Object* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Goes depth first: a match deep below the first child wins over the second child itself.
Object* Object::FindBelow(std::string_view wantedName) const {
    for (Object* child : children) {
        if (child->name == wantedName) return child;
        if (Object* found = child->FindBelow(wantedName)) return found;
    }
    return nullptr;
}

std::vector<Object*> Object::Tree(Inactive inactive) {
    std::vector<Object*> found;
    CollectTree(*this, inactive, found);
    return found;
}

// Runs before the component is configured or woken. The two flags only gather what the types
// override, so that MarkMoved can skip the components when none of them overrides OnMoved.
void Object::Attach(Component& component, ComponentType& type) {
    component.ownerObject = this;
    component.componentType = &type;
    components.push_back(&component);
    watchesMoves |= (type.hooks & ComponentType::kMoved) != 0;
    hearsTriggerStay |= (type.hooks & ComponentType::kTriggerStay) != 0;
    LifeCycle::Get().Register(component);
    if (IsRetired()) LifeCycle::Get().DestroyNow(component);
}

void Object::Awaken(Component& component) { LifeCycle::Get().Refresh(component); }

Component* Object::FindHere(const ComponentQuery& query) const {
    for (Component* component : components) {
        if (query.Matches(*component)) return component;
    }
    return nullptr;
}

Component* Object::FindUpwards(const ComponentQuery& query) const {
    Component* found = FindHere(query);
    return found || !parent ? found : parent->FindUpwards(query);
}

// The starting object's own flag is not asked. An inactive child hides its whole branch under
// Inactive::Skip, even objects there whose own flag is set.
Component* Object::FindDownwards(const ComponentQuery& query, Inactive inactive) const {
    if (Component* found = FindHere(query)) return found;
    for (const Object* child : children) {
        if (inactive == Inactive::Skip && !child->active) continue;
        if (Component* found = child->FindDownwards(query, inactive)) return found;
    }
    return nullptr;
}

void Object::CollectHere(const ComponentQuery& query, std::vector<Component*>& found) const {
    for (Component* component : components) {
        if (query.Matches(*component)) found.push_back(component);
    }
}

void Object::CollectDownwards(const ComponentQuery& query, Inactive inactive, std::vector<Component*>& found) const {
    CollectHere(query, found);
    for (const Object* child : children) {
        if (inactive == Inactive::Include || child->active) child->CollectDownwards(query, inactive, found);
    }
}

}  // namespace vandrel
