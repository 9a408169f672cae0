#pragma once

#include <string>

#include "game/ui/ui_kit.h"

namespace vandrel {

/// A large menu panel: one popup on the outermost canvas, built at the first opening and refreshed at every one.
class MenuPanelBase : public Component {
public:
    UiThemePtr theme;

    /// Does nothing unless the component is under a canvas.
    void Open();
    void Close();
    bool IsOpen() const { return panel && panel->IsActive(); }

protected:
    /// The name of the popup's root object.
    virtual std::string PanelName() const = 0;
    virtual std::string Title() const = 0;
    /// Fills `content`, once.
    virtual void BuildContent() = 0;
    /// At every opening, after the popup is shown.
    virtual void Refresh() = 0;
    /// At every opening, before the popup is shown.
    virtual void OnOpen() {}

    /// For a layout that has no use for the extra room of a tall screen.
    void LimitHeight() const;
    /// A part of `content`, in shares of it.
    UiRect& Area(float xMin, float yMin, float xMax, float yMax) const;
    RichLabel& Heading(UiNode area, std::string text) const;
    static UiRect& BelowHeading(UiNode area);

    Color Muted() const { return theme ? theme->mutedColor : Color{0.5f, 0.5f, 0.5f}; }
    Color TextCol() const { return theme ? theme->textColor : kWhite; }
    Color Good() const { return theme ? theme->goodColor : Color{0, 1, 0}; }
    Color Gold() const { return theme ? theme->titleColor : UiKit::kPlainGold; }
    /// The wallet's; 0 without a game manager.
    static int Gems();

    /// The popup's root, its panel, and the room inside.
    Ref<Object> panel;
    Ref<UiRect> popup;
    Ref<UiRect> content;

private:
    void Build();
};

/// On a panel's `popup`, runs work every frame while that is shown.
class PanelTicker : public Component {
public:
    Action tick;

    void OnUpdate() override {
        if (tick) tick();
    }
};

}  // namespace vandrel
