/*
 * Sculpts a dragon's meshes from its look, with four part functions working on one sculptor and
 * one skeleton, and keeps each finished set in a list that is searched by comparing whole looks.
 */
#include "content/art/dragon/dragon_mesh.h"

namespace vandrel {
namespace {

MeshPtr Sculpt(const DragonLook& look, Sculptor::Detail detail) {
    const DragonSkeleton skeleton(look);
    Sculptor sculptor(detail);
    for (const auto part : {SculptBody, SculptHead, SculptWings, SculptLegs}) part(sculptor, look, skeleton);
    Mesh mesh = sculptor.Finish();
    for (const Vec3& joint : skeleton.joints) mesh.bindPose.push_back({joint});

    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace

DragonMeshes MeshesFor(const DragonLook& look) {
    // Never emptied, so a look that differs by a hair adds three more meshes for good.
    static std::vector<std::pair<DragonLook, DragonMeshes>> made;
    for (const auto& [known, meshes] : made) {
        if (known == look) return meshes;
    }
    const DragonMeshes meshes{Sculpt(look, Sculptor::Detail::Near), Sculpt(look, Sculptor::Detail::Middle),
                              Sculpt(look, Sculptor::Detail::Far)};
    made.emplace_back(look, meshes);
    return meshes;
}

}  // namespace vandrel
