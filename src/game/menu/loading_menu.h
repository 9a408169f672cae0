#pragma once

#include <array>

#include "game/menu/menu_pages.h"

namespace vandrel {

namespace LoadingTips {

inline constexpr std::array Tips{
    "Tip: Dive steeply, then pull up: the dive boost sends you flying.",
    "Tip: Rising warm air in the desert and valley lifts you without flapping.",
    "Tip: TAIL hits everything around you on the ground. In the air it becomes a wing GUST.",
    "Tip: End a fast dive near enemies for a dive-bomb.",
    "Tip: Bosses show where they'll strike. Get out of the red circles.",
    "Tip: After a ground slam, a boss is exposed: hit the gold ring for double damage.",
    "Tip: Spitters keep their distance. Lock on and roll to close in.",
    "Tip: Hunt the wild drakes to restore health and stamina.",
    "Tip: Land on the highest peaks to sync them and clear the map's fog.",
    "Tip: In a storm, fly low: lightning finds high-flying dragons.",
    "Tip: Bounties count double at night.",
    "Tip: Set a waypoint on the map and the marker guides you there.",
    "Tip: Your hatchling grows stronger with every hunt.",
    "Tip: Choices in the story change what happens later, and how it ends.",
    "Tip: Find all six of Kael's memories to discover the true ending.",
};

/// One of Tips or, half of the time, a piece of lore that the player has found. Translated.
std::string Random();

}  // namespace LoadingTips

/// Covers the menu while the next scene loads.
class LoadingMenu : public SimpleMainMenuPage {
public:
    /// Both optional.
    Ref<Slider> loadingSlider;
    Ref<TextLabel> loadingProgress;
    /// Made on first use when the scene has none.
    Ref<TextLabel> tipText;

    /// Shows itself over the current page, outside the menu's history. It hides again if there is no such scene.
    void Load(const std::string& levelName);
    bool IsLoading() const { return progress && !progress->done; }
    void ShowTip();

private:
    Routine LoadShowProgress(std::string levelName);
    void ShowProgress(float share);
    TextLabel& CreateTipLabel();

    std::shared_ptr<SceneLoad> progress;
};

/// Loads a scene at once, for a button to call.
class SceneLoader : public Component {
public:
    std::string sceneToLoadName = "LevelSelect";

    void LoadScene() const { Scenes::Load(sceneToLoadName); }
    void RestartCurrentScene() const { Scenes::Load(Scenes::Current()); }
};

}  // namespace vandrel
