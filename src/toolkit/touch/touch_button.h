#pragma once

#include "toolkit/touch/touch_control.h"

namespace vandrel {

struct PressBinding {
    /// The virtual buttons that it holds down.
    std::vector<std::string> axes;
    /// What holds it down at a desk.
    std::vector<Key> keys;
    /// The left button is a finger already.
    bool rightMouseButton = false;

    void Clear() { *this = {}; }
};

class TouchButton : public TouchControl {
public:
    PressBinding pressBinding;

    float AxisValue(std::string_view axis) const override;
    bool Feeds(std::string_view axis) const;

protected:
    bool Read(bool keysAct) override;
};

/// Drives the image on its object by the state of the touch control on or above it.
class SpriteAnimator : public Component {
public:
    struct PressedLook {
        bool enabled = false;
        /// The neutral one when missing.
        SpritePtr sprite;
        /// Multiplies the neutral colour.
        Color tint = kWhite;
        float scale = 1;
        float seconds = 0.1f;
    };

    /// The neutral look. Without a sprite the image keeps its own.
    SpritePtr sprite;
    Color color = kWhite;
    PressedLook pressed;

    void OnEnable() override;
    void OnUpdate() override;

private:
    void Show(bool held);

    float pressedShare = 0;
};

/// Presses the interface button on its object by a key, while game time runs and nothing covers it.
class KeyShortcut : public Component {
public:
    std::vector<Key> keys;
    /// For a button of a screen that stops the game.
    bool whilePaused = false;

    void OnUpdate() override;
};

}  // namespace vandrel
