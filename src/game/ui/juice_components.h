#pragma once

#include <optional>

#include "engine/gui/canvas.h"
#include "engine/gui/controls.h"

// The components that carry UiJuice's motion on an object.
namespace vandrel {

/// Shrinks under a finger and springs back.
class ButtonJuice : public PointerListener {
public:
    void OnWake() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Ref<Control> sel;
    /// Kept while a finger is down: a held button stands still, but not at rest.
    std::optional<Vec3> rest;
};

/// A popup's entrance, played each time it is shown.
class AppearJuice : public Component {
public:
    /// A layer that covers its parent only fades, and its children pop in.
    bool fullScreenFadeOnly = true;
    /// Leaves out the next entrance, for a popup that is already on screen.
    bool skipNext = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Enter();
    void FadeIn(float seconds);

    float targetAlpha = 1;
    /// The group is the game's own, and must get its alpha back.
    bool zeroedGameGroup = false;
};

/// Swells and shrinks without end.
class Breather : public Component {
public:
    float amount = 0.05f;
    float seconds = 0.9f;

    void Restart();
    /// Stops at the rest scale until the next restart.
    void Settle();

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { Settle(); }

private:
    std::optional<Vec3> rest;
};

/// Brings its row in on its first frame, and goes.
class RowAppear : public Component {
public:
    void OnStart() override;
};

}  // namespace vandrel
