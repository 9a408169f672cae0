#pragma once

#include "game/core/game_manager.h"
#include "game/menu/menu_pages.h"

namespace vandrel {

/// Volume changes are heard at once, and saved when the page hides.
class OptionsMenu : public SimpleMainMenuPage {
public:
    /// Each 0..1. A missing one counts as full volume.
    Ref<Slider> masterSlider, sfxSlider, musicSlider;
    Ref<Slider> touchSensitivitySlider;
    Ref<Dropdown> quailtyDropDown;
    /// Optional.
    Ref<Toggle> postProcessingSwitch;

    void Hide() override;
    void Show() override;

    Volumes GetSliderVolumes() const;

    // For the controls to call.
    void UpdateVolumes();
    void QuailtySettings(int level);
    void LookSensitivity(float value);
    void PostProcessingToggle(bool on);

private:
    void ShowStoredValues(Volumes volumes);
};

/// Quits. A phone has its back key for that, so this button hides as soon as the game runs.
class ExitButton : public Button {
public:
    void OnSubmit() override;

private:
    void OnWake() override { Owner().SetActive(false); }
};

class UrlOpen : public Component {
public:
    void OpenUrl(const std::string& url) const;
};

}  // namespace vandrel
