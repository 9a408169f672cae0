/*
 * Keeps object templates by name and builds each when it is first asked for, so registering makes
 * no objects.
 */
#include "engine/scene/assets.h"

#include "engine/device/log.h"

namespace vandrel::Templates {
namespace {

struct Entry {
    std::function<void(Object&)> build;
    // Empties when the scene's unloading destroys the template; the next Find builds it anew.
    Ref<Object> built;
};

std::map<std::string, Entry, std::less<>> entries;

}  // namespace

void Register(std::string name, std::function<void(Object& root)> build) {
    entries[std::move(name)] = {std::move(build)};
}

Object* Find(std::string_view name) {
    const auto found = entries.find(name);
    if (found == entries.end()) return nullptr;
    Entry& entry = found->second;
    if (!entry.built) {
        // Stored before it is built, so a builder that looks up its own name gets the unfinished
        // template instead of recursing without end.
        entry.built = Object::CreateTemplate(found->first);
        entry.build(*entry.built);
    }
    return entry.built;
}

Object& Spawn(std::string_view name, Vec3 position, Quat rotation, Object* parent) {
    if (const Object* original = Find(name)) return original->Clone(position, rotation, parent);
    Log::Warning("There is no template named \"" + std::string(name) + "\": register it in content/");
    Object& empty = Object::Create(std::string(name), parent);
    empty.SetPose(position, rotation);
    return empty;
}

}  // namespace vandrel::Templates
