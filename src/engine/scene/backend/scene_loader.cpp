/*
 * Holds the scene recipes and at most one pending load, which AdvanceSceneLoad moves forward. A
 * background load runs one preparation per call and reports progress; a plain load runs them in
 * one go. Then the old scene is unloaded and the new one built.
 */
#include "engine/scene/backend/scene_loader.h"

#include <map>
#include <optional>

#include "engine/device/log.h"
#include "engine/scene/backend/frame_clock.h"
#include "engine/scene/backend/life_cycle.h"
#include "engine/scene/scene.h"

namespace vandrel {
namespace {

struct PendingLoad {
    std::string name;
    SceneRecipe recipe;
    bool inBackground = false;
    std::size_t prepared = 0;
    std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();

    bool IsPrepared() const { return prepared == recipe.preparations.size(); }
};

std::map<std::string, SceneRecipe, std::less<>> recipes;
std::optional<PendingLoad> pending;
std::string current;
int loadCount = 0;

std::shared_ptr<SceneLoad> Request(std::string_view name, bool inBackground) {
    const auto found = recipes.find(name);
    if (found == recipes.end()) {
        Log::Warning("There is no scene named \"" + std::string(name) + "\"");
        return nullptr;
    }
    // Replaces a load that is still pending. The recipe is copied, so registering the name again
    // does not affect this load.
    pending = PendingLoad{found->first, found->second, inBackground};
    return pending->status;
}

// The count goes up before the preparation runs, so one that fails is not tried again.
void PrepareNext(PendingLoad& load) { Log::Guard(load.recipe.preparations[load.prepared++]); }

void Activate(const PendingLoad& load) {
    LifeCycle::Get().UnloadScene();
    Scenes::Unloaded().Emit();

    // Set before the build, so that code in it already sees the new scene's name and load time.
    current = load.name;
    ++loadCount;
    frameClock.sceneLoadedAt = frameClock.now;
    LifeCycle::Get().BuildScene(load.recipe.build);
    load.status->progress = 1;
    load.status->done = true;
    Scenes::Loaded().Emit(current);
}

}  // namespace

void AdvanceSceneLoad() {
    if (!pending) return;
    PendingLoad& load = *pending;
    if (load.inBackground && load.status->progress < SceneLoad::kReady) {
        if (!load.IsPrepared()) PrepareNext(load);
        // With four preparations, the first brings progress to a quarter of kReady. With none, the
        // share is 1 and nothing is divided by zero.
        const float share = load.IsPrepared() ? 1 : static_cast<float>(load.prepared) / load.recipe.preparations.size();
        load.status->progress = SceneLoad::kReady * share;
        // Returns even when progress has just reached kReady, so a background load changes the
        // scene one call later at the earliest.
        return;
    }
    while (!load.IsPrepared()) PrepareNext(load);
    // The pending load is taken out first, so a load requested during activation is kept for the
    // next call. Until activation is allowed, it stays pending.
    if (load.status->allowActivation) Activate(*std::exchange(pending, std::nullopt));
}

namespace Scenes {

void Register(std::string name, SceneRecipe recipe) { recipes[std::move(name)] = std::move(recipe); }
bool Exists(std::string_view name) { return recipes.contains(name); }
bool Load(std::string_view name) { return Request(name, false) != nullptr; }
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name) { return Request(name, true); }
bool IsLoading() { return pending.has_value(); }
const std::string& Current() { return current; }
int LoadCount() { return loadCount; }

Signal<const std::string&>& Loaded() {
    static Signal<const std::string&> signal;
    return signal;
}

Signal<>& Unloaded() {
    static Signal<> signal;
    return signal;
}

}  // namespace Scenes
}  // namespace vandrel
