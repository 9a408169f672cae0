/*
 * Turns a popup of flag images into a language choice. OnStart makes the "Language" button if
 * there is a place for it, wires each flag and calls Refresh, which marks the chosen flag and
 * names the language on the button. A tap sets the language and refreshes again.
 */
#include "game/ui/language_picker.h"

#include "engine/math/format.h"
#include "game/core/loc.h"
#include "game/ui/open_world_sfx.h"
#include "game/ui/ui_kit.h"
#include "toolkit/tween/tween.h"

namespace vandrel {
namespace {

constexpr float kChosenScale = 1.12f;

bool IsFlag(const Image& image) { return image.sprite && image.sprite->name.starts_with(LanguagePicker::kFlagPrefix); }

/// Empty for a flag whose language the game does not speak.
std::string_view CodeOf(const Image& flag) {
    const auto& flags = LanguagePicker::Flags;
    const auto found = std::ranges::find(flags, flag.sprite->name.substr(LanguagePicker::kFlagPrefix.size()));
    // The two tables share their order: "icon_language_flag_deu" leaves "deu", at index 3, and so
    // gives the code at index 3.
    return found == flags.end() ? "" : Loc::kCodes[found - flags.begin()];
}

std::vector<Image*> FlagsOf(const Object* popup) {
    std::vector<Image*> images = popup ? popup->GetAllBelow<Image>(Inactive::Include) : std::vector<Image*>{};
    std::erase_if(images, [](const Image* image) { return !IsFlag(*image); });
    return images;
}

}  // namespace

void LanguagePicker::Open() {
    if (!languagePopup) return;
    languagePopup->SetActive(true);
    Refresh();
}

void LanguagePicker::Refresh() {
    // The current code must be in kCodes, as its index picks the name.
    const std::string_view name = Loc::kNames[std::ranges::find(Loc::kCodes, Loc::Current()) - Loc::kCodes.begin()];
    if (languageButton) UiKit::SetLabel(*languageButton, Format("Language: {0}", name));
    for (Image* flag : FlagsOf(languagePopup)) {
        // Leaves an unsupported flag as faint as WireFlag made it.
        if (CodeOf(*flag).empty()) continue;
        const bool chosen = CodeOf(*flag) == Loc::Current();
        // The spring-back from the tap would end on the old scale.
        Tweens::Kill(flag->Owner());
        flag->Owner().SetLocalScale(chosen ? kChosenScale : 1);
        flag->color = chosen ? kWhite : Color{0.8f, 0.8f, 0.8f};
    }
}

void LanguagePicker::OnStart() {
    UiTheme::SetCurrent(theme);
    if (optionsSettings && !languageButton) {
        languageButton =
            UiKit::Btn(optionsSettings, "Language", UiKit::Style::Gray, 380, 84, [self = Ref(this)] { self->Open(); });
        UiKit::Place(languageButton, 0.5f, 0, 240, 150, 380, 84);
    }
    if (!languagePopup) return;
    for (Image* flag : FlagsOf(languagePopup)) WireFlag(*flag);
    Refresh();
}

void LanguagePicker::WireFlag(Image& flag) {
    auto* button = flag.Owner().Get<Button>();
    if (!button) return;
    // Drops the handlers the button came with, so that a tap does only what is connected here.
    button->clicked.DisconnectAll();
    const std::string_view code = CodeOf(flag);
    // A flag without a code stays visible but cannot be tapped.
    if (code.empty()) {
        button->interactable = false;
        flag.color = kWhite.WithAlpha(0.25f);
        return;
    }
    button->clicked.Connect(this, [this, code] {
        Loc::Set(code);
        Refresh();
        OpenWorldSfx::Play(OpenWorldSfx::Sound::Item);
    });
}

}  // namespace vandrel
