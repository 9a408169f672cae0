#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/time.h"

// The one header that most components need: objects, components, time, searches and scene loads.
namespace vandrel {

/// The oldest component of a class in the scene. Searches by type cost their matches, not the scene's size.
template <class T>
T* Find(Inactive inactive = Inactive::Skip) {
    return static_cast<T*>(ComponentQuery::For<T>().First(inactive == Inactive::Include));
}

/// Every component of a class in the scene, oldest first.
template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    return Object::Downcast<T>(ComponentQuery::For<T>().All(inactive == Inactive::Include));
}

/// Grows whenever a component of the class comes into the scene, so that a change tells of new ones without a search.
template <class T>
std::uint64_t Arrivals() {
    return ComponentQuery::For<T>().Arrivals();
}

/// These walk the whole tree: keep them out of per-frame code.
Object* FindObject(std::string_view name, Inactive inactive = Inactive::Skip);
std::vector<Object*> FindTagged(std::string_view tag);
std::vector<Object*> AllObjects(Inactive inactive = Inactive::Skip);
/// The scene's top-level objects, then the persistent ones.
std::vector<Object*> RootObjects();

struct SceneRecipe {
    /// Makes and wires the scene's objects. Nothing wakes until it returns.
    Action build;
    /// Slow work that makes no objects, such as filling a cache of meshes. A background load does one a frame.
    std::vector<Action> preparations;
};

/// A load in the background.
struct SceneLoad {
    /// The progress at which the scene is prepared and waits for `allowActivation`.
    static constexpr float kReady = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool done = false;
};

namespace Scenes {

void Register(std::string name, SceneRecipe recipe);
bool Exists(std::string_view name);

/// Replaces the scene at the start of the next frame. For an unknown name: a warning that names it, and false.
bool Load(std::string_view name);
/// Null for an unknown name. A later load of either kind takes this one's place.
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
bool IsLoading();

/// Empty before the first load.
const std::string& Current();
/// Tells one visit of a scene from the next.
int LoadCount();

/// With the scene's name, after its components woke and before they start.
Signal<const std::string&>& Loaded();
/// After the old scene's objects are gone and before the new one is built.
Signal<>& Unloaded();

}  // namespace Scenes
}  // namespace vandrel
