/*
 * Searches by walking the object trees down from the live roots. FindObject and FindTagged both
 * filter the list that AllObjects builds.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/scene/backend/life_cycle.h"

namespace vandrel {

std::vector<Object*> RootObjects() { return LifeCycle::Get().LiveRoots(); }

std::vector<Object*> AllObjects(Inactive inactive) {
    std::vector<Object*> all;
    for (Object* root : RootObjects()) {
        // An inactive root is passed over with its whole tree.
        if (inactive == Inactive::Skip && !root->IsActive()) continue;
        std::ranges::copy(root->Tree(inactive), std::back_inserter(all));
    }
    return all;
}

Object* FindObject(std::string_view name, Inactive inactive) {
    for (Object* object : AllObjects(inactive)) {
        // With duplicate names, the first in walk order wins.
        if (object->Name() == name) return object;
    }
    return nullptr;
}

std::vector<Object*> FindTagged(std::string_view tag) {
    std::vector<Object*> found = AllObjects();
    std::erase_if(found, [tag](const Object* object) { return object->Tag() != tag; });
    return found;
}

}  // namespace vandrel
