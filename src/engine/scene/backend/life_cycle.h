#pragma once

#include <array>
#include <vector>

#include "engine/scene/backend/phase_list.h"
#include "engine/scene/object.h"

namespace vandrel {

/// Owns the trees of objects, and takes their components from waking to destruction.
class LifeCycle {
public:
    static LifeCycle& Get();

    std::vector<Object*>& Roots(Object::Home home) { return roots[static_cast<int>(home)]; }
    /// The scene's roots, then the persistent ones.
    std::vector<Object*> LiveRoots();
    /// Those of templates too.
    std::vector<Component*> AllComponents() const;

    /// Counts a new component in. It wakes in Refresh.
    void Register(Component& component);
    /// Wakes, enables or disables a component to match its flags.
    void Refresh(Component& component);
    /// The same for a whole tree, after its root's flag or parent changed.
    void RefreshTree(Object& root);

    /// Runs `build` with waking held back, then wakes all that it made.
    void BuildScene(const Action& build);
    /// Destroys the scene's objects and templates.
    void UnloadScene();
    void UnloadEverything();

    void RunFixedUpdates() { RunPhase(fixedUpdates); }
    void RunUpdates() { RunPhase(updates); }
    void RunLateUpdates() { RunPhase(lateUpdates); }
    void StartNewcomers();
    void SendToAwake(const std::function<void(Component&)>& send);

    void DestroyLater(Object& object, float delay);
    void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }
    void DestroyNow(Object& root);
    void DestroyNow(Component& component);
    /// Destroys what is due, and frees the memory of everything destroyed in this frame.
    void EndFrame();

private:
    struct DoomedObject {
        Ref<Object> object;
        double due;
    };

    void RunPhase(PhaseList& phase);
    void MarkActivity(Object& object, std::vector<Component*>& changed);
    void Enlist(Component& component);
    void Dismiss(Component& component);
    void Bury(Component& component);
    void DestroyRoots(Object::Home home);
    bool DestroyDue();
    void FreeBuried();

    std::array<std::vector<Object*>, 3> roots;
    std::uint64_t componentsMade = 0;
    bool building = false;

    std::vector<Ref<Component>> unstarted;
    PhaseList fixedUpdates{ComponentType::kFixedUpdate, &Component::OnFixedUpdate};
    PhaseList updates{ComponentType::kUpdate, &Component::OnUpdate};
    PhaseList lateUpdates{ComponentType::kLateUpdate, &Component::OnLateUpdate};

    std::vector<DoomedObject> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    // Kept until the frame ends, so that a callback may destroy its own object and go on.
    std::vector<Object*> buriedObjects;
    std::vector<Component*> buriedComponents;
};

}  // namespace vandrel
