#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"

namespace vandrel {

/// Whether a search looks at inactive objects too. It never asks whether a component is enabled.
enum class Inactive { Skip, Include };
/// What stays the same when an object changes its parent.
enum class Keep { World, Local };

/// A named node of the scene tree, with a transform and components. The scene owns it.
class Object final : public Entity {
public:
    static Object& Create(std::string name, Object* parent = nullptr);
    /// An object to clone from. It never wakes, no search finds it, and it goes with the current scene.
    static Object& CreateTemplate(std::string name);
    Object& CreateChild(std::string name, Vec3 localPosition = {});

    /// Copies this object and all below it, with the same name and local transform. Handles into the copied tree point
    /// at the copies. The copy wakes at once, unless it or its parent is inactive.
    Object& Clone(Object* parent = nullptr) const;
    Object& Clone(Vec3 position, Quat rotation, Object* parent = nullptr) const;

    /// At the frame's end, or at the end of the frame in which `delay` seconds of game time have passed.
    void Destroy(float delay = 0);
    void DestroyNow();
    /// Makes this object a root that survives scene loads.
    void MakePersistent();
    bool IsTemplate() const { return home == Home::Template; }

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    void SetLayerOfTree(int newLayer);

    /// The object's own flag.
    bool IsActive() const { return active; }
    bool IsActiveInTree() const { return activeInTree; }
    void SetActive(bool isActive);
    /// Whether a component that it has, or had, overrides OnTriggerStay: an overlap that nobody hears costs nothing.
    bool HearsTriggerStay() const { return hearsTriggerStay; }

    // The tree.

    Object* Parent() const { return parent; }
    Object& Root();
    /// Null makes it a root of the scene. It becomes its parent's last child.
    void SetParent(Object* newParent, Keep keep = Keep::World);
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;
    /// A view: copy it before a loop that adds, moves or at once destroys children.
    std::span<Object* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// Follows a path of child names, such as "Stats/Coins UI", active or not.
    Object* FindChild(std::string_view path) const;
    /// The first object of that name anywhere below, active or not.
    Object* FindBelow(std::string_view wantedName) const;
    /// This object and all below it, parents first.
    std::vector<Object*> Tree(Inactive inactive = Inactive::Include);

    // The transform.

    const Transform& Local() const { return local; }
    const Transform& World() const { return worldIsStale ? RefreshWorld() : world; }
    /// Changes whenever the world transform does, and is never the same for two objects or two transforms: what is
    /// worked out from an object's place can be kept while this stays the same.
    std::uint64_t WorldVersion() const {
        if (worldIsStale) RefreshWorld();
        return worldVersion;
    }
    void SetLocal(const Transform& transform);
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 Scale() const { return World().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    /// Both in world space.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    void Rotate(float degrees, Vec3 axis) { SetRotation(AngleAxis(degrees, axis) * Rotation()); }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    // Components.

    /// On an active object, outside a scene's building, the component wakes before this returns.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return Adopt(new T(std::forward<Arguments>(arguments)...), [](T&) {});
    }
    /// Lets `configure` set the component up before it wakes.
    template <class T, class Configure>
    T& AddWith(Configure configure) {
        return Adopt(new T(), configure);
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    std::span<Component* const> Components() const { return components; }
    /// The searches below find a class and everything derived from it. Those that go up or down the tree begin with
    /// this object, whose own components count whether it is active or not.
    template <class T>
    T* Get() const {
        return static_cast<T*>(FindHere(ComponentQuery::For<T>()));
    }
    template <class T>
    T* GetAbove() const {
        return static_cast<T*>(FindUpwards(ComponentQuery::For<T>()));
    }
    template <class T>
    T* GetBelow(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(FindDownwards(ComponentQuery::For<T>(), inactive));
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<Component*> found;
        CollectHere(ComponentQuery::For<T>(), found);
        return Downcast<T>(found);
    }
    template <class T>
    std::vector<T*> GetAllBelow(Inactive inactive = Inactive::Skip) const {
        std::vector<Component*> found;
        CollectDownwards(ComponentQuery::For<T>(), inactive, found);
        return Downcast<T>(found);
    }

    template <class T>
    static std::vector<T*> Downcast(const std::vector<Component*>& list) {
        std::vector<T*> result(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) result[i] = static_cast<T*>(list[i]);
        return result;
    }

private:
    friend class Cloner;
    friend class LifeCycle;

    enum class Home { Scene, Persistent, Template };

    explicit Object(std::string objectName) : name(std::move(objectName)) {}
    Object(const Object& original);
    ~Object() = default;

    template <class T, class Configure>
    T& Adopt(T* component, Configure configure) {
        Attach(*component, ComponentType::Of<T>());
        configure(*component);
        Awaken(*component);
        return *component;
    }
    void Attach(Component& component, ComponentType& type);
    void Awaken(Component& component);

    std::vector<Object*>& Siblings() const;
    void Link(Object* newParent, Home rootHome);
    void Unlink();
    void MarkMoved();
    const Transform& RefreshWorld() const;

    Component* FindHere(const ComponentQuery& query) const;
    Component* FindUpwards(const ComponentQuery& query) const;
    Component* FindDownwards(const ComponentQuery& query, Inactive inactive) const;
    void CollectHere(const ComponentQuery& query, std::vector<Component*>& found) const;
    void CollectDownwards(const ComponentQuery& query, Inactive inactive, std::vector<Component*>& found) const;

    std::string name;
    std::string tag;
    int layer = Layers::kDefault;
    Home home = Home::Scene;
    bool active = true;
    bool activeInTree = false;
    bool dying = false;
    bool watchesMoves = false;
    bool hearsTriggerStay = false;
    mutable bool worldIsStale = true;
    Transform local;
    mutable Transform world;
    mutable std::uint64_t worldVersion = 0;
    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<Component*> components;
};

}  // namespace vandrel
