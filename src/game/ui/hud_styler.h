#pragma once

#include "game/ui/hud_lines.h"
#include "game/ui/ui_theme.h"

namespace vandrel {

/// Gives the HUD's touch buttons, counters and bars their places and their look, once every button has been made.
/// Until then its canvas is hidden, so that the bare pieces never show. After that it keeps the attack button's label
/// true and the text lines in order.
class HudStyler : public Component {
public:
    UiThemePtr theme;
    /// From the screen's bottom right corner.
    Vec2 attackCenter{-135, 112};
    float attackSize = 112;
    float smallSize = 70;
    HudLines lines;

    bool Styled() const { return styled; }

private:
    void OnStart() override;
    void OnDisable() override { Unveil(); }
    void OnUpdate() override;
    void OnLateUpdate() override;

    Routine Begin();
    void Unveil();
    void StyleButtons(Object& panel);
    void StyleAttackGroup();
    void Small(Object& panel, const std::string& name, Vec2 position, const char* text) const;
    void StyleCounter(const char* name, float x, float leftInset) const;
    void StyleBar(const char* name, float x, Color fill, const char* title) const;
    TextLabel& Label(Object& parent, const char* text, float buttonSize) const;
    void StyleLabel(TextLabel& label, float buttonSize) const;
    void UpdateAttackLabel();

    Ref<Object> stats;
    Ref<Object> attackGroup;
    Ref<TextLabel> attackLabel;
    Font font = Font::Text;
    /// The canvas that it hid until the styling is done.
    Ref<Canvas> veiled;
    bool holdsPicture = false;
    bool styled = false;
};

}  // namespace vandrel
