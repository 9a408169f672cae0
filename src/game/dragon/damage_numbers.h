#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/gui/label.h"

namespace vandrel {

/// A small pool of HUD labels that pop up over places in the world, rise and fade, all in real time.
class DamageNumbers {
public:
    static constexpr float Life = 0.9f;  ///< Seconds.
    static constexpr std::size_t kMaxNumbers = 14;

    /// `size` is a factor. Nothing shows without the HUD, or while every label is in use.
    void Show(std::string text, Color color, float size, Vec3 world);
    /// Once a frame, after the camera has moved.
    void Update();

private:
    struct Number {
        Ref<RichLabel> text;
        Vec3 world{};
        float age = Life;
        /// Canvas units from its place in the world, to keep clear of the others. Chosen when it first shows.
        std::optional<Vec2> shift;
    };

    Number* FreeNumber();
    Vec2 ShiftClear(const UiRect& rect) const;

    std::vector<Number> pool;
};

}  // namespace vandrel
