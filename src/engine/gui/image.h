#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/gui/ui_rect.h"
#include "engine/render/texture.h"

namespace vandrel {

/// Pixels that are given, or painted when they are first drawn: a screen that never opens then costs nothing. Copies
/// share the pixels. It may be painted ahead on another thread: a call from here meanwhile waits for that.
class LazyBitmap {
public:
    LazyBitmap(Bitmap finished = {});
    explicit LazyBitmap(std::function<Bitmap()> painter);

    const Bitmap& Get() const;
    bool IsPainted() const { return state->painted; }

private:
    struct State {
        std::once_flag once;
        std::function<Bitmap()> paint;
        Bitmap pixels;
        std::atomic<bool> painted = false;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

/// A picture for the interface. Sprites and glyphs share atlas pages, so that most of a screen is one draw call.
struct Sprite {
    std::string name;
    LazyBitmap bitmap;
    /// The nine-slice border, in the bitmap's pixels.
    Insets border;
    /// A bitmap painted at twice the size, for sharp screens, has 2.
    float pixelsPerUnit = 1;
};
using SpritePtr = std::shared_ptr<const Sprite>;

/// A sprite registered with Assets<Sprite>; null when there is none of that name.
SpritePtr FindSprite(std::string_view name);

/// Whatever draws in its object's rectangle, while it is active and enabled. Fields are read live.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// Whether touches stop here.
    bool catchesPointer = false;
};

/// A sprite, or a plain rectangle without one.
class Image : public Graphic {
public:
    enum class Mode { Simple, Sliced, Filled };
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    SpritePtr sprite;
    Mode mode = Mode::Simple;
    bool preserveAspect = false;
    /// Multiplies a sliced border's width. Borders shrink by themselves in a rectangle too small for them.
    float borderScale = 1;
    /// Round fills start at the top.
    Fill fill = Fill::FromLeft;
    float fillAmount = 1;
};

/// A texture as it is, such as a camera's target or a map.
class TextureImage : public Graphic {
public:
    TexturePtr texture;
    Box2 uv{{0, 0}, {1, 1}};
};

}  // namespace vandrel
