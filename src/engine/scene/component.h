#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/signal.h"

namespace vandrel {

class Collider;
class Object;
struct ComponentType;
struct Contact;

/// A piece of behaviour or data on an object. Derive, override the callbacks you need, and add it with Object::Add.
/// Cloning copy-constructs it, so it needs no code to be cloned.
class Component : public Entity {
public:
    /// Within a phase, components run by rising order and then in the order they were made. Hide this to change it.
    static constexpr int kOrder = 0;

    virtual ~Component() = default;

    Object& Owner() const { return *ownerObject; }
    /// Short for the owner's name and world position.
    const std::string& Name() const;
    Vec3 Position() const;

    bool IsEnabled() const { return lifeCycle.enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the tree.
    bool IsActiveAndEnabled() const { return lifeCycle.running; }

    /// Removes this component alone, at the frame's end.
    void Destroy();
    void DestroyNow();

    /// Runs a routine up to its first wait. It ends when this component is destroyed or its object is deactivated,
    /// but goes on while the component is merely disabled. On an inactive object it does not run.
    RoutineId Run(Routine routine);
    /// Runs an action after some seconds of game time, under the same rules.
    RoutineId RunAfter(float seconds, Action action);
    void StopRoutine(RoutineId routine);
    void StopRoutines();
    bool IsRoutineRunning(RoutineId routine) const;

    /// Once, when the object is first active in the tree, even if the component is disabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that woke. Handles into the tree that is being destroyed still work here.
    virtual void OnDestroy() {}

    /// The object moved in the world, or changed its layer. Not repeated until its world transform has been read.
    virtual void OnMoved() {}

    /// Sent to the running components on each collider's object, and on the object of its rigid body.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollision(const Contact& /*contact*/) {}

    /// Sent to every component on an active object.
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnSuspend(bool /*suspended*/) {}
    virtual void OnQuit() {}

protected:
    Component() = default;
    Component(const Component& original) : Entity(original), componentType(original.componentType) {
        lifeCycle.enabled = original.lifeCycle.enabled;
    }

private:
    friend class Cloner;
    friend class ComponentQuery;
    friend class LifeCycle;
    friend class Object;
    friend class PhaseList;
    friend class RoutineScheduler;

    struct Progress {
        std::uint64_t serial = 0;
        std::uint8_t listedPhases = 0;
        bool enabled = true;
        bool awake = false;
        bool running = false;
        bool started = false;
        bool dying = false;
        bool ranRoutines = false;
    };

    Object* ownerObject = nullptr;
    ComponentType* componentType = nullptr;
    Progress lifeCycle;
};

}  // namespace vandrel
