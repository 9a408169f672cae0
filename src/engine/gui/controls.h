#pragma once

#include <string>
#include <vector>

#include "engine/gui/label.h"

namespace vandrel {

struct PointerEvent {
    int touchId = 0;
    /// Pixels from the bottom left.
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
};

/// Hears of touches that land on a graphic of its object, or of one below with no nearer listener. Every running
/// listener on that object hears, and keeps the finger until it lifts. Each finger goes its own way.
class PointerListener : public Component {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when the touch is taken away, by a scroll view or because the object was hidden.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Lifted over the object it came down on.
    virtual void OnClick(const PointerEvent&) {}
    /// A finger that starts to move goes to the nearest listener, from the pressed one upwards, that takes drags.
    virtual bool TakesDrags() const { return false; }
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}
};

struct ControlColors {
    Color normal = kWhite;
    Color selected{0.96f, 0.96f, 0.96f};
    Color pressed{0.78f, 0.78f, 0.78f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeSeconds = 0.1f;
};

/// Something to press or drag. Arrow keys and the gamepad's cross move the selection among the controls that are not
/// covered; Return and the gamepad's A press the selected one.
class Control : public PointerListener {
public:
    bool interactable = true;
    /// Whether keys and the gamepad can reach it.
    bool navigable = true;
    /// Tinted by `colors`, on top of its own colour.
    Ref<Graphic> targetGraphic;
    ControlColors colors;

    /// Running, interactable, and in no group that is shut off.
    bool IsUsable() const;
    bool IsPressed() const;
    void Select();
    /// What `targetGraphic` is multiplied by now.
    Color Tint();

    /// A click, Return or the gamepad's A, while it is usable.
    virtual void OnSubmit() {}
    /// A direction was pressed while it is selected. True keeps the selection from moving.
    virtual bool OnNudge(Vec2 /*direction*/) { return false; }

    void OnPointerDown(const PointerEvent&) override { ++look->fingers; }
    void OnPointerUp(const PointerEvent&) override { look->fingers = std::max(0, look->fingers - 1); }
    void OnClick(const PointerEvent&) override;

private:
    struct Look {
        int fingers = 0;
        Color from;
        Color to;
        float changedAt = -kInfinity;
        float drawnAt = -kInfinity;
    };

    Transient<Look> look;
};

/// While it is running, game time runs and nothing from outside covers its middle, keys and the gamepad belong to the
/// game: they select and press no control.
class NavigationLock : public Component {};

class Button : public Control {
public:
    Signal<> clicked;

    /// As a player's press does: nothing unless it is usable.
    void Press();
    void OnSubmit() override { clicked.Emit(); }
};

class Slider : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Each is anchored along its parent by the value; either may be missing.
    Ref<UiRect> fill;
    Ref<UiRect> handle;
    Signal<float> changed;

    float Value() const { return Clamp(value, minValue, maxValue); }
    /// Clamps, and signals a change.
    void SetValue(float newValue);
    void SetValueQuietly(float newValue);

    void OnPointerDown(const PointerEvent& event) override;
    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    bool OnNudge(Vec2 direction) override;
    void OnLateUpdate() override { Show(); }

private:
    void Show();

    float value = 0;
};

class Toggle : public Control {
public:
    /// Shown while it is on.
    Ref<Graphic> checkMark;
    Signal<bool> changed;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);
    void SetOnQuietly(bool on);

    void OnSubmit() override { SetOn(!isOn); }
    void OnLateUpdate() override { SetOnQuietly(isOn); }

private:
    bool isOn = false;
};

/// Shows the chosen option, and opens a list of all of them when pressed.
class Dropdown : public Control {
public:
    std::vector<std::string> options;
    Ref<TextLabel> caption;
    /// For the open list, whose labels look like the caption.
    SpritePtr listSprite;
    Color listColor = kWhite;
    Signal<int> changed;

    int Value() const { return Clamp(value, 0, static_cast<int>(options.size()) - 1); }
    void SetValue(int index);
    void SetValueQuietly(int index);
    bool IsOpen() const { return *openList != nullptr; }

    void OnSubmit() override;
    void OnLateUpdate() override;
    void OnDisable() override { Close(); }

private:
    UiRect& BuildList(Object& cover, Vec2 rowSize);
    Button& BuildRow(Object& content, int index);
    void ShowCaption();
    void Close();

    int value = 0;
    Transient<Ref<Object>> openList;
};

/// Moves `content` inside `viewport` by drag and wheel, with inertia, on real time.
class ScrollView : public PointerListener {
public:
    Ref<UiRect> viewport;
    Ref<UiRect> content;
    bool horizontal = false;
    bool vertical = true;
    bool elastic = true;
    float wheelStep = 30;  ///< Canvas units for each notch.

    /// (0, 0) shows the content's bottom left and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Scrolls no further than it takes to show a rectangle of the content.
    void Reveal(const UiRect& rect);

    void OnPointerDown(const PointerEvent&) override { motion->velocity = {}; }
    void OnPointerUp(const PointerEvent&) override { motion->dragging = false; }
    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;
    void OnLateUpdate() override;

private:
    struct Motion {
        bool dragging = false;
        Vec2 dragged;   ///< In this frame.
        Vec2 velocity;  ///< Canvas units a second.
    };

    const UiRect& View() const;
    Vec2 Axes() const { return Vec2(horizontal, vertical); }
    /// The content's positions at which it fills the view.
    Box2 Travel() const;
    /// From the nearest of those to where it is.
    Vec2 Overshoot() const;
    void JumpTo(Vec2 position);

    Transient<Motion> motion;
};

}  // namespace vandrel
