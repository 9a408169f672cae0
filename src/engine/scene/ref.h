#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace vandrel {

class Entity;

/// Names one entity for good: a slot's generation moves on when its entity is destroyed.
struct EntityId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    auto operator<=>(const EntityId&) const = default;
};

/// The table behind every handle. Slot 0 stays empty and is the null handle's.
class EntityTable {
public:
    static Entity* Find(EntityId id) {
        const Slot& slot = slots[id.index];
        return slot.generation == id.generation ? slot.entity : nullptr;
    }
    /// While a tree is being cloned, the copy of an entity of that tree; otherwise the entity itself.
    static EntityId Remap(EntityId id) { return cloning ? CopyOf(id) : id; }
    /// Grows whenever an entity is destroyed: while it stays the same, every handle that was valid still is.
    static std::uint64_t Releases() { return releases; }

private:
    friend class Cloner;
    friend class Entity;

    struct Slot {
        Entity* entity = nullptr;
        std::uint32_t generation = 0;
        std::uint32_t nextFree = 0;
        EntityId copy;
    };

    static EntityId Reserve();
    static void Release(EntityId id);
    static EntityId CopyOf(EntityId id);

    static Slot nullSlot;
    static Slot* slots;
    static inline bool cloning = false;
    static inline std::uint64_t releases = 0;
};

/// What a handle can point at: an object or a component.
class Entity {
public:
    Entity& operator=(const Entity&) = delete;
    EntityId Id() const { return id; }

protected:
    Entity();
    /// Takes the slot that the running clone has set aside for this original's copy.
    Entity(const Entity& original);
    ~Entity() { Retire(); }

    /// Makes every handle to this entity read as null.
    void Retire();
    bool IsRetired() const { return !EntityTable::Find(id); }

private:
    EntityId id;
};

[[noreturn]] void ThrowNullRef();

/// A weak handle that reads as null once its target is destroyed. Members, statics and callbacks hold these;
/// plain pointers and references are for arguments and locals, and stay valid until the frame ends.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id(target ? target->Id() : EntityId{}) {}
    Ref(T& target) : id(target.Id()) {}
    Ref(const Ref& other) : id(EntityTable::Remap(other.id)) {}
    Ref(Ref&&) = default;
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : id(other.Id()) {}
    Ref& operator=(const Ref& other) {
        id = EntityTable::Remap(other.id);
        return *this;
    }
    Ref& operator=(Ref&&) = default;

    T* Get() const { return static_cast<T*>(EntityTable::Find(id)); }
    operator T*() const { return Get(); }
    /// Throws when null, which ends the running callback and is logged.
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowNullRef();
        return *target;
    }
    T* operator->() const { return &**this; }

    /// Outlives the target, and so makes a good map key.
    EntityId Id() const { return id; }

private:
    EntityId id;
};

/// A member that a clone starts afresh instead of copying, such as a handle into a library.
template <class T>
struct Transient {
    T value{};

    Transient() = default;
    Transient(const Transient&) {}
    Transient& operator=(const Transient&) = delete;
    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

}  // namespace vandrel

template <>
struct std::hash<vandrel::EntityId> {
    std::size_t operator()(vandrel::EntityId id) const { return std::size_t{id.generation} << 32 | id.index; }
};
