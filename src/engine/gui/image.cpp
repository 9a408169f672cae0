#include "engine/gui/image.h"

#include "engine/scene/assets.h"

namespace vandrel {

SpritePtr FindSprite(std::string_view name) { return Assets<Sprite>::Find(name); }

}  // namespace vandrel
