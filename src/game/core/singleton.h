#pragma once

#include "engine/scene/object.h"

namespace vandrel {

/// Gives the component class T one live instance: the first to wake. A later one destroys its whole object.
/// A class that overrides OnWake or OnDestroy calls this one's first; its own work runs on a duplicate too.
template <class T>
class Singleton : public Component {
public:
    /// Null when there is none.
    static T* Instance() { return static_cast<T*>(instance.Get()); }
    static bool InstanceExists() { return instance != nullptr; }

    void OnWake() override {
        if (InstanceExists()) {
            Owner().Destroy();
        } else {
            instance = this;
        }
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    static inline Ref<Component> instance;
};

/// A Singleton whose object survives scene loads.
template <class T>
class PersistentSingleton : public Singleton<T> {
public:
    void OnWake() override {
        Singleton<T>::OnWake();
        this->Owner().MakePersistent();
    }
};

/// Makes a service that no scene holds: a component on an object of its own that survives scene loads.
template <class T>
T& CreatePersistent(std::string objectName) {
    Object& object = Object::Create(std::move(objectName));
    object.MakePersistent();
    return object.Add<T>();
}

}  // namespace vandrel
