#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"

// What the scene knows about component classes. All of it is worked out by the compiler; nothing is registered.
namespace vandrel {

class ComponentQuery;

struct ComponentType {
    enum Hook : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kMoved = 8, kTriggerStay = 16 };

    template <class T>
    static ComponentType& Of();

    Component* (*copy)(const Component& original) = nullptr;
    int order = 0;
    /// The callbacks that the class overrides: the others cost it nothing.
    std::uint8_t hooks = 0;
    /// Whether the class answers each query, by the query's number; filled in as needed.
    std::vector<std::uint8_t> answers;
};

/// "Is it a T?", with the list of all components for which the answer is yes.
class ComponentQuery {
public:
    template <class T>
    static ComponentQuery& For() {
        static ComponentQuery& query = Create([](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
        return query;
    }

    bool Matches(const Component& component) const {
        const std::vector<std::uint8_t>& answers = component.componentType->answers;
        return number < answers.size() ? answers[number] : Learn(component);
    }

    Component* First(bool includeInactive);
    std::vector<Component*> All(bool includeInactive);
    /// Grows by one for every component that joins the list, with those there when it was first asked for.
    std::uint64_t Arrivals();

    /// Enters a new component in the lists that it belongs to.
    static void Announce(Component& component);

private:
    using Test = bool (*)(const Component*);

    static ComponentQuery& Create(Test test);
    bool Learn(const Component& component) const;
    void Enlist(Component& component);
    void Refresh();

    Test test = nullptr;
    std::size_t number = 0;
    bool listed = false;
    std::vector<EntityId> members;
    /// What EntityTable::Releases was when the members were last cleared of the destroyed.
    std::uint64_t sweptAt = 0;
    std::uint64_t arrivals = 0;
};

template <class T>
ComponentType& ComponentType::Of() {
    using Inherited = void (Component::*)();
    // An override changes the method's class, or hides it when it is private.
    constexpr bool noFixed = requires { requires std::same_as<decltype(&T::OnFixedUpdate), Inherited>; };
    constexpr bool noUpdate = requires { requires std::same_as<decltype(&T::OnUpdate), Inherited>; };
    constexpr bool noLate = requires { requires std::same_as<decltype(&T::OnLateUpdate), Inherited>; };
    constexpr bool noMoved = requires { requires std::same_as<decltype(&T::OnMoved), Inherited>; };
    constexpr bool noStay = requires {
        requires std::same_as<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>;
    };
    static_assert(std::is_copy_constructible_v<T>, "Components are cloned by copying: wrap unique state in Transient");

    // Never freed: components may outlive the statics.
    static ComponentType& type = *new ComponentType{
        .copy = [](const Component& original) -> Component* { return new T(static_cast<const T&>(original)); },
        .order = T::kOrder,
        .hooks = (noFixed ? 0 : kFixedUpdate) | (noUpdate ? 0 : kUpdate) | (noLate ? 0 : kLateUpdate) |
                 (noMoved ? 0 : kMoved) | (noStay ? 0 : kTriggerStay),
    };
    return type;
}

}  // namespace vandrel
