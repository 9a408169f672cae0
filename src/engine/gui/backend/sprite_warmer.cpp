#include "engine/gui/backend/sprite_warmer.h"

#include <unordered_set>

#include "engine/scene/assets.h"
#include "engine/scene/scene.h"

namespace vandrel {

void SpriteWarmer::Update() {
    if (std::exchange(warmedLoad, Scenes::LoadCount()) == Scenes::LoadCount()) return;
    const int thisRound = ++*round;
    std::unordered_set<const Sprite*> posted;
    const auto post = [&](const SpritePtr& sprite) {
        if (!sprite || sprite->bitmap.IsPainted() || !posted.insert(sprite.get()).second) return;
        painter.Post([sprite = std::weak_ptr(sprite), round = round, thisRound] {
            const SpritePtr alive = sprite.lock();
            if (alive && *round == thisRound) alive->bitmap.Get();
        });
    };
    for (const Image* image : FindAll<Image>(Inactive::Include)) post(image->sprite);
    // Then those that code has looked up to show later, such as the icons of buttons and markers.
    for (const SpritePtr& sprite : Assets<Sprite>::Made()) post(sprite);
}

}  // namespace vandrel
