#pragma once

#include <set>

#include "engine/gui/controls.h"
#include "engine/gui/label.h"
#include "game/ui/ui_theme.h"

namespace vandrel {

/// In a level scene: pays pass experience for the win and, with the player's switch on, toughens every enemy and pays
/// gems, once a scene, for a win within the par.
class HardMode : public Component {
public:
    float enemyHealthMultiplier = 1.6f;
    float enemyDamageMultiplier = 1.5f;
    float parSeconds = 480;
    int parGems = 40;
    int winPassXp = 50;
    int hardWinPassXp = 150;

    /// The switch as it stood when the level began.
    bool IsHard() const { return hard; }
    int Toughened() const { return static_cast<int>(toughened.size()); }

private:
    void OnStart() override { Run(Begin()); }
    void OnUpdate() override;
    Routine Begin();
    void Toughen();
    void OnWin();
    bool PayGems() const;
    void ShowLine(std::string text, Color color) const;

    std::set<EntityId> toughened;
    Ref<TextLabel> line;
    float timer = 0;
    bool hard = false;
    bool finished = false;
};

/// The menu's button for the switch.
class HardModeToggle : public Component {
public:
    UiThemePtr theme;
    /// From the middle of its object's lower edge.
    Vec2 position{0, 70};

private:
    void OnEnable() override;
    void Toggle();
    void Refresh();

    Ref<Button> button;
};

}  // namespace vandrel
