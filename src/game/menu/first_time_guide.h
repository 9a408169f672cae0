#pragma once

#include <string>

#include "engine/scene/object.h"
#include "game/ui/ui_theme.h"

namespace vandrel {

class TowerDefenseMainMenu;
class OpenWorldModeLauncher;

/// Leads a new player through three offers on the home page: the tutorial, the story's first chapter, the open world.
class FirstTimeGuide : public Component {
public:
    static constexpr const char* kStepKey = "FTUE_Step";
    static constexpr float kDelaySeconds = 1.2f;
    static constexpr int kDone = 3;

    UiThemePtr theme;
    Ref<TowerDefenseMainMenu> mainMenu;
    Ref<OpenWorldModeLauncher> launcher;
    std::string tutorialScene = "Tutorial";

    /// 0 nothing shown, 1 the tutorial answered, 2 the story accepted, 3 done. Setting it saves.
    static int Step();
    static void SetStep(int step);
    bool PopupOpen() const { return popup != nullptr; }
    /// Whether a popup of another root canvas covers the home page: an active direct child with "Popup" in its name.
    /// Unlike UiKit::PopupOpen it leaves out the popups on the menu's own canvas (its own, the login gift's, and the
    /// panels', which HomePageShows weighs), and knows a popup by its name rather than by a dim layer.
    bool OtherPopupOpen() const;

private:
    void OnStart() override;
    void OnUpdate() override;

    void ShowStep(int step);
    void Show(const std::string& title, const std::string& body, const std::string& yes, Action onYes,
              const std::string& no, Action onNo);
    void Close();

    Ref<Object> popup;
    float homeTime = 0;
};

}  // namespace vandrel
