#include "content/scenes/open_world/open_world_scene.h"

#include "content/scenes/open_world/open_world_land.h"
#include "content/scenes/open_world/open_world_places.h"
#include "content/scenes/services.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace vandrel {
namespace {

void BuildCamera() {
    Object& camera = Object::Create("Main Camera");
    camera.SetTag(Camera::kMainTag);
    camera.SetPosition(FromXZ(OpenWorldPlaces::kStart, 60));
    camera.Add<Camera>();
}

void BuildOpenWorld() {
    AddServices();
    BuildOpenWorldLand();
    BuildCamera();
}

}  // namespace

void RegisterOpenWorldScene() {
    Scenes::Register("OpenWorld", {.build = BuildOpenWorld, .preparations = OpenWorldLandPreparations()});
}

}  // namespace vandrel
