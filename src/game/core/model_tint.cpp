/*
 * Overwrites the tint field of each renderer it finds, so repeated calls replace one another and
 * do not add up.
 */
#include "game/core/model_tint.h"

#include "engine/render/renderers.h"

namespace vandrel {

void TintModel(const Object& model, std::optional<Color> tint) {
    for (SkinnedMeshRenderer* renderer : model.GetAllBelow<SkinnedMeshRenderer>(Inactive::Include)) {
        renderer->tint = tint;
    }
}

}  // namespace vandrel
