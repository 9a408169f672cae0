#pragma once

#include "game/core/game_manager.h"
#include "game/ui/ui_kit.h"
#include "toolkit/camera/orbit_camera.h"

namespace vandrel {

/// Two frames into its scene, applies the stored sensitivity and quality, turns the scene's pause screen into the
/// popup "Pause Popup", and gives that a settings panel and a photo button.
class PauseSettings : public Component {
public:
    static constexpr const char* SensitivityKey = "CameraSensitivity";

    /// The photo button was pressed. With the pause screen's container, to hide and show again; it may be null.
    static Signal<Object*>& PhotoWanted();

    /// Clamps the level.
    static void ApplyQuality(int level, bool save);

    UiThemePtr theme;

    /// Builds the panel the first time.
    void Open();
    /// Saves what the sliders changed.
    void Close();

    /// Multiplies the speeds that the camera had at the start.
    void ApplySensitivity(float multiplier);

private:
    void OnWake() override { UiTheme::SetCurrent(theme); }
    void OnStart() override { Run(Begin()); }

    Routine Begin();
    void AddPhotoButton(Button& settingsButton);

    void Build();
    void AddSliderRows(UiRect& popup);
    void AddQualityRow(UiRect& popup);
    void RefreshQuality();
    void SetVolume(float Volumes::*channel, const char* key, float volume);

    /// The settings popup's root; null until built.
    Ref<Object> panel;
    Ref<Object> pauseContainer;
    Ref<OrbitCamera> freeLook;
    float baseX = 0;
    float baseY = 0;
    /// As being edited.
    Volumes volumes;
    /// By quality level.
    std::vector<Ref<Button>> qualityButtons;
};

/// Gathers a pause screen's labels and buttons in a popup, unless it has one already. What is missing is skipped.
void RestylePauseScreen(Object& container);

}  // namespace vandrel
