/*
 * Keeps one shared environment; its first use hooks a reset to defaults onto scene unloading.
 */
#include "engine/render/lighting.h"

#include "engine/scene/scene.h"

namespace vandrel {

Environment& Environment::Current() {
    static Environment current = [] {
        Scenes::Unloaded().Connect([] { Current() = {}; });
        return Environment{};
    }();
    return current;
}

}  // namespace vandrel
