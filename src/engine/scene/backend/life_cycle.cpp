/*
 * Takes components from waking through their updates to destruction, and keeps the root objects.
 * Refresh compares a component's flags with its state and makes the callbacks that are needed.
 * Components that begin to run wait in a list until StartNewcomers starts them and adds them to
 * the phase lists. Destruction has two steps: callbacks run and the object is retired at once, but
 * memory is freed later in FreeBuried, so that raw pointers held further up the call stack stay
 * valid.
 */
#include "engine/scene/backend/life_cycle.h"

#include <algorithm>

#include "engine/device/log.h"
#include "engine/scene/backend/frame_clock.h"
#include "engine/scene/backend/routine_scheduler.h"

namespace vandrel {
namespace {

void Call(Component& component, void (Component::*callback)()) {
    Log::Guard([&] { (component.*callback)(); });
}

}  // namespace

LifeCycle& LifeCycle::Get() {
    // Never freed: only FrameLoop::Quit takes the scene down, while the statics that components use still exist.
    static auto& lifeCycle = *new LifeCycle;
    return lifeCycle;
}

// Returns a copy, so callbacks may add or remove roots while a caller walks through it.
std::vector<Object*> LifeCycle::LiveRoots() {
    std::vector<Object*> all = Roots(Object::Home::Scene);
    std::ranges::copy(Roots(Object::Home::Persistent), std::back_inserter(all));
    return all;
}

std::vector<Component*> LifeCycle::AllComponents() const {
    std::vector<Component*> all;
    for (const auto& list : roots) {
        for (const Object* root : list)
            root->CollectDownwards(ComponentQuery::For<Component>(), Inactive::Include, all);
    }
    return all;
}

void LifeCycle::Register(Component& component) {
    component.lifeCycle.serial = ++componentsMade;
    ComponentQuery::Announce(component);
}

void LifeCycle::Refresh(Component& component) {
    // BuildScene refreshes the components itself once the build is over.
    if (building) return;
    Component::Progress& progress = component.lifeCycle;
    // A function and not a stored value, because OnWake may switch off or destroy the component,
    // and the second check must see that.
    const auto alive = [&] { return component.Owner().activeInTree && !progress.dying; };
    if (alive() && !progress.awake) {
        progress.awake = true;
        Call(component, &Component::OnWake);
    }
    const bool shouldRun = alive() && progress.enabled;
    if (shouldRun != progress.running) {
        // Set before the callback, so that a Refresh from inside it finds the state up to date and
        // does not call it again.
        progress.running = shouldRun;
        if (shouldRun) Enlist(component);
        Call(component, shouldRun ? &Component::OnEnable : &Component::OnDisable);
    }
}

void LifeCycle::RefreshTree(Object& root) {
    // All flags first, so that no callback sees a half-switched tree.
    std::vector<Component*> changed;
    MarkActivity(root, changed);
    for (Component* component : changed) Refresh(*component);
}

void LifeCycle::MarkActivity(Object& object, std::vector<Component*>& changed) {
    // The root of a template counts as having an inactive parent, so nothing in its tree becomes
    // active.
    const bool parentIsActive = object.parent ? object.parent->activeInTree : !object.IsTemplate();
    const bool isActive = object.active && parentIsActive;
    // With no change here, none can follow below: the children depend on this flag and their own.
    if (isActive == object.activeInTree) return;
    object.activeInTree = isActive;
    for (Component* component : object.components) {
        // Routines end when the object is switched off. Disabling just the component goes through
        // Refresh, which leaves them running.
        if (!isActive) RoutineScheduler::Get().StopAll(*component);
        changed.push_back(component);
    }
    for (Object* child : object.children) MarkActivity(*child, changed);
}

void LifeCycle::Enlist(Component& component) {
    // No component gets an update before OnStart: it joins the phase lists when StartNewcomers
    // enlists it again.
    if (!component.lifeCycle.started) {
        unstarted.emplace_back(component);
        return;
    }
    for (PhaseList* phase : {&fixedUpdates, &updates, &lateUpdates}) phase->Add(component);
}

void LifeCycle::StartNewcomers() {
    while (!unstarted.empty()) {
        // The list is taken out first, as OnStart may bring in more components. The outer loop
        // starts those in the same call.
        for (Component* component : std::exchange(unstarted, {})) {
            // A component switched off and on before its start is listed twice; the second entry
            // is skipped. One that is not running is dropped and listed again when it next runs.
            if (!component || !component->lifeCycle.running || component->lifeCycle.started) continue;
            // Must come before Enlist, which would otherwise put the component back among the
            // unstarted, and the outer loop would not end.
            component->lifeCycle.started = true;
            Enlist(*component);
            Call(*component, &Component::OnStart);
        }
    }
}

void LifeCycle::RunPhase(PhaseList& phase) {
    StartNewcomers();
    phase.Run();
}

void LifeCycle::SendToAwake(const std::function<void(Component&)>& send) {
    for (Object* root : LiveRoots()) {
        for (Component* component : root->GetAllBelow<Component>()) {
            const bool listening = component->lifeCycle.awake && !component->lifeCycle.dying;
            if (listening && component->Owner().activeInTree) Log::Guard([&] { send(*component); });
        }
    }
}

void LifeCycle::BuildScene(const Action& build) {
    building = true;
    Log::Guard(build);
    building = false;
    // Persistent objects are visited too; for a component whose state already matches its flags,
    // Refresh does nothing.
    for (Object* root : LiveRoots()) {
        for (Component* component : root->GetAllBelow<Component>()) Refresh(*component);
    }
}

void LifeCycle::UnloadScene() {
    DestroyRoots(Object::Home::Scene);
    DestroyRoots(Object::Home::Template);
    FreeBuried();
}

void LifeCycle::UnloadEverything() {
    UnloadScene();
    DestroyRoots(Object::Home::Persistent);
    // The last callbacks of persistent objects may have made new scene objects or templates. This
    // clears those, and frees the persistent ones.
    UnloadScene();
}

void LifeCycle::DestroyRoots(Object::Home home) {
    // Newest first: the services that a scene makes first are there for the others' last words.
    while (!Roots(home).empty()) DestroyNow(*Roots(home).back());
}

void LifeCycle::DestroyLater(Object& object, float delay) {
    // A negative delay counts as zero. The time is game time, not real time.
    doomedObjects.push_back({object, frameClock.now + std::max(0.0f, delay)});
}

void LifeCycle::DestroyNow(Object& root) {
    if (root.dying) return;
    root.dying = true;
    for (Component* component : root.GetAllBelow<Component>(Inactive::Include)) Dismiss(*component);

    // Those callbacks may have changed the tree, or destroyed one that holds it.
    if (root.IsRetired()) return;
    // Catches components added by the callbacks above. Dismiss returns at once for those it has
    // already seen.
    for (Component* latecomer : root.GetAllBelow<Component>(Inactive::Include)) Dismiss(*latecomer);
    root.Unlink();
    for (Object* object : root.Tree()) {
        for (Component* component : object->components) Bury(*component);
        object->dying = true;
        object->activeInTree = false;
        object->Retire();
        buriedObjects.push_back(object);
    }
}

void LifeCycle::DestroyNow(Component& component) {
    if (component.lifeCycle.dying) return;
    Dismiss(component);
    // OnDestroy may have destroyed the whole object, and this component with it. Burying it twice
    // would delete it twice.
    if (component.IsRetired()) return;
    std::erase(component.Owner().components, &component);
    Bury(component);
}

void LifeCycle::Dismiss(Component& component) {
    if (std::exchange(component.lifeCycle.dying, true)) return;
    RoutineScheduler::Get().StopAll(component);
    // With the dying flag set, Refresh can no longer wake or enable, so a running component gets
    // OnDisable before OnDestroy. One that never woke gets neither.
    Refresh(component);
    if (component.lifeCycle.awake) Call(component, &Component::OnDestroy);
}

void LifeCycle::Bury(Component& component) {
    component.Retire();
    buriedComponents.push_back(&component);
}

void LifeCycle::EndFrame() {
    while (DestroyDue()) continue;
    FreeBuried();
}

bool LifeCycle::DestroyDue() {
    std::vector<Ref<Object>> objects;
    // Due objects leave the list before any callback runs, since callbacks may add to it. Entries
    // whose object is already gone are dropped.
    std::erase_if(doomedObjects, [&](const DoomedObject& doomed) {
        const bool due = doomed.due <= frameClock.now;
        if (due) objects.push_back(doomed.object);
        return due || !doomed.object;
    });
    const auto components = std::exchange(doomedComponents, {});
    for (Component* component : components) {
        if (component) DestroyNow(*component);
    }
    for (Object* object : objects) {
        if (object) DestroyNow(*object);
    }
    // True makes EndFrame look again, so what a callback dooms without delay still goes in this
    // frame.
    return !objects.empty() || !components.empty();
}

void LifeCycle::FreeBuried() {
    // Routines go first, while the components that own them still exist for the destructors of
    // their locals.
    RoutineScheduler::Get().Sweep();
    for (Component* component : std::exchange(buriedComponents, {})) delete component;
    for (Object* object : std::exchange(buriedObjects, {})) delete object;
}

}  // namespace vandrel
