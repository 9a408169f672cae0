#pragma once

#include <array>
#include <string_view>

#include "engine/gui/controls.h"
#include "game/ui/ui_theme.h"

namespace vandrel {

/// Lets the player choose a language from a popup of flags.
class LanguagePicker : public Component {
public:
    /// A flag is an image with a button whose sprite's name is this and one of Flags.
    static constexpr std::string_view kFlagPrefix = "icon_language_flag_";
    /// In the order of Loc::kCodes.
    static constexpr std::array<std::string_view, 9> Flags{"eng", "esp", "fra", "deu", "prt",
                                                           "rus", "tur", "idn", "swe"};

    UiThemePtr theme;
    Ref<Object> languagePopup;
    /// Where the "Language" button is made; optional.
    Ref<Object> optionsSettings;
    Ref<Button> languageButton;

    void Open();
    void Refresh();

    void OnStart() override;

private:
    void WireFlag(Image& flag);
};

}  // namespace vandrel
