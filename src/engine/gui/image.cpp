/*
 * Paints a lazy bitmap at most once, at the first Get from whichever copy or thread, and finds
 * sprites by name.
 */
#include "engine/gui/image.h"

#include "engine/scene/assets.h"

namespace vandrel {

LazyBitmap::LazyBitmap(Bitmap finished) {
    state->pixels = std::move(finished);
    state->painted = true;
}

LazyBitmap::LazyBitmap(std::function<Bitmap()> painter) { state->paint = std::move(painter); }

const Bitmap& LazyBitmap::Get() const {
    std::call_once(state->once, [&] {
        // Taking the painter out frees what it captured once it has run.
        if (state->paint) state->pixels = std::exchange(state->paint, {})();
        state->painted = true;
    });
    return state->pixels;
}

SpritePtr FindSprite(std::string_view name) { return Assets<Sprite>::Find(name); }

}  // namespace vandrel
