#include "content/scenes/main_menu/backdrop.h"

#include "content/art/land/land.h"
#include "engine/render/camera.h"

namespace vandrel {

void BuildMenuBackdrop(TowerDefenseMainMenu&) {
    BuildSeaAndSky();
    Object& object = Object::Create("Main Camera");
    object.SetTag(Camera::kMainTag);
    object.SetPosition({0, 40, 0});
    object.Add<Camera>();
}

}  // namespace vandrel
