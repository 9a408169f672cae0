/*
 * Carries settings between the page's controls and their stores: volumes go through the
 * GameManager, the rest straight to the preferences. Show fills the controls before the page
 * appears, and Hide writes the volumes back. In between, UpdateVolumes applies slider moves
 * without saving them, while quality, sensitivity and post-processing are stored on each change.
 */
#include "game/menu/options_menu.h"

#include "engine/device/preferences.h"
#include "engine/device/services.h"
#include "engine/render/quality.h"
#include "game/core/global_defines.h"

namespace vandrel {
namespace {

using namespace GlobalDefines;

constexpr float kDefaultSensitivity = 5;

float VolumeOf(const Slider* slider) { return slider ? slider->Value() : 1; }

// Tolerates a missing slider, so a page may leave some of them out.
void ShowValue(Slider* slider, float value) {
    if (slider) slider->SetValueQuietly(value);
}

}  // namespace

void OptionsMenu::Hide() {
    // The last argument is what separates this call from the one in UpdateVolumes: true also
    // saves. Without a manager the page still hides.
    if (GameManager* manager = GameManager::Instance()) manager->SetVolumes(GetSliderVolumes(), true);
    SimpleMainMenuPage::Hide();
}

void OptionsMenu::Show() {
    // Without a manager none of the controls is refreshed, not even those that read the
    // preferences.
    if (const GameManager* manager = GameManager::Instance()) ShowStoredValues(manager->GetVolumes());
    SimpleMainMenuPage::Show();
}

void OptionsMenu::ShowStoredValues(Volumes volumes) {
    ShowValue(masterSlider, volumes.master);
    ShowValue(sfxSlider, volumes.sfx);
    ShowValue(musicSlider, volumes.music);
    quailtyDropDown->SetValueQuietly(Preferences::GetInt(KEY_QUAILITY, Quality::kHigh));
    Quality::SetLevel(Preferences::GetInt(KEY_QUAILITY, Quality::kLow));
    ShowValue(touchSensitivitySlider, Preferences::GetFloat(KEY_SENSITIVITY, kDefaultSensitivity));
    if (postProcessingSwitch) postProcessingSwitch->SetOnQuietly(Preferences::GetFlag(KEY_POSTPROCESSING, true));
}

Volumes OptionsMenu::GetSliderVolumes() const {
    return {.master = VolumeOf(masterSlider), .sfx = VolumeOf(sfxSlider), .music = VolumeOf(musicSlider)};
}

void OptionsMenu::UpdateVolumes() {
    if (GameManager* manager = GameManager::Instance()) manager->SetVolumes(GetSliderVolumes(), false);
}

void OptionsMenu::QuailtySettings(int level) {
    Quality::SetLevel(level);
    Preferences::SetInt(KEY_QUAILITY, level);
}

void OptionsMenu::LookSensitivity(float value) { Preferences::SetFloat(KEY_SENSITIVITY, value); }

void OptionsMenu::PostProcessingToggle(bool on) { Preferences::SetFlag(KEY_POSTPROCESSING, on); }

void ExitButton::OnSubmit() { App::RequestQuit(); }

void UrlOpen::OpenUrl(const std::string& url) const { Device().store->OpenLink(url); }

}  // namespace vandrel
