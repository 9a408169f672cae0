#pragma once

#include "engine/gui/label.h"

namespace vandrel {

/// Shows the HUD's "PlayTimeInfo" panel only while a level's clock runs in it. Its pause button always stays.
class HudPlayInfo : public Component {
public:
    Ref<UiRect> info;
    /// The level's monitor and the label that it writes the time into; both missing outside a level.
    Ref<Component> monitor;
    Ref<TextLabel> timeText;

private:
    void OnUpdate() override;
    void Apply();

    float check = 0;
};

}  // namespace vandrel
