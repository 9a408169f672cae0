#pragma once

#include "engine/gui/controls.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/layout.h"
#include "game/core/level_list.h"
#include "game/menu/menu_pages.h"

namespace vandrel {

class GameManager;

/// One mission in the list.
class LevelSelectButton : public Component {
public:
    Ref<TextLabel> titleDisplay, description;
    SpritePtr starAchieved;
    std::vector<Ref<Image>> stars;

    /// Without a title label the button keeps no level.
    void Initialize(const LevelItem& level);
    /// Lights the stars that the level has earned.
    void HasPlayedState();

    void ButtonClicked();
    /// Chooses the level, and loads its scene behind the loading page.
    void ChangeScenes();
    void LockedLevelButton();

private:
    std::optional<LevelItem> item;
};

/// Scrolls the list on its object without dragging.
class MouseScroll : public Component {
public:
    bool clampScroll = true;
    /// Shares of the list's width and height, along its edges, that scroll no further.
    float scrollXBuffer = 0;
    float scrollYBuffer = 0;
    /// On makes the list follow the pointer.
    bool overrideScrolling = false;

    /// Scrolls as far along the list as the button is.
    void SelectChild(const Component& button);
    void SetHasRightBuffer(bool has) { hasRightBuffer = has; }

private:
    void OnUpdate() override;

    bool hasRightBuffer = false;
};

/// A page with a button for each level of a catalogue. The list is built once, when the page first shows.
class LevelSelectPage : public SimpleMainMenuPage {
public:
    Ref<Object> selectionTemplate, lockTemplate;
    Ref<LayoutGroup> layout;
    /// Optional: a spacer that stays after the last button.
    Ref<Object> rightBuffer;
    /// Optional: the list opens at the furthest level that can be played.
    Ref<MouseScroll> mouseScroll;

    /// With the name of a clip, when that is not empty, for whatever motion the scene gives the camera.
    Signal<const std::string&> cameraAnimation;
    std::string enterCameraAnim, exitCameraAnim;
    /// With each new button, open or locked, and its level's position: for the scene to give it its art.
    Signal<Object&, int> buttonMade;

    void Show() override;
    void Hide() override;

private:
    virtual const LevelList& Catalogue(const GameManager& manager) const = 0;
    virtual bool Unlocks(const GameManager& manager, const LevelItem& previous) const = 0;
    virtual void PrepareLocked(Object& /*button*/, int /*position*/) {}

    void OnStart() override;
    Object* CreateButton(const LevelItem& level, int position, bool open);
};

/// The missions: each opens when the one before it is completed.
class LevelSelectScreen : public LevelSelectPage {
public:
    void Show() override;

private:
    const LevelList& Catalogue(const GameManager& manager) const override;
    bool Unlocks(const GameManager& manager, const LevelItem& previous) const override;
    void PrepareLocked(Object& button, int position) override;
};

/// The second catalogue: each level opens when the one before it has two stars.
class LevelSelectHunting : public LevelSelectPage {
private:
    const LevelList& Catalogue(const GameManager& manager) const override;
    bool Unlocks(const GameManager& manager, const LevelItem& previous) const override;
};

}  // namespace vandrel
