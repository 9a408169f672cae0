#pragma once

#include <vector>

#include "engine/gui/controls.h"

namespace vandrel {

/// Draws its object above the rest of its canvas, and above every popup shown earlier.
class UiOnTop : public Component {
public:
    static void Apply(Object& object);

    int offset = 100;

    void OnEnable() override { Sort(); }
    void OnLateUpdate() override;
    void OnDisable() override { needsRefresh = false; }

private:
    void Sort();

    /// The object may still be moved to its final parent in the frame it is built.
    bool needsRefresh = false;
};

/// Gives the label on its object a dark outline, then switches itself off.
class TextOutline : public Component {
public:
    float width = 0.18f;  ///< Of the whole stroke, as a share of the font size.
    Color32 color{30, 16, 50, 255};

    void Apply();

    void OnEnable() override { Apply(); }
    void OnLateUpdate() override;
};

/// Dresses the sliders of an options screen: on and off icons beside each, and a read-out from 0 to 10.
class OptionsPolish : public Component {
public:
    static constexpr Color IconColor{0.86f, 0.82f, 0.95f};
    static constexpr Color ValueColor{1, 0.82f, 0.45f};

    /// For the sensitivity row; optional.
    SpritePtr touchIcon;

    void OnEnable() override;

private:
    struct Row {
        Ref<Slider> slider;
        Ref<Object> on;
        Ref<Object> off;
        Ref<RichLabel> value;
        bool sensitivity = false;
    };

    Row BuildRow(Slider& slider);
    static void Refresh(const Row& row);

    Transient<std::vector<Row>> rows;
};

}  // namespace vandrel
