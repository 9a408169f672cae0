#pragma once

#include <string>

#include "engine/gui/label.h"

namespace vandrel {

/// One short message on the HUD.
class HudToast : public Component {
public:
    /// Replaces the message on screen, for some seconds of real time. In a scene without the HUD it is dropped.
    static void Show(std::string text, float seconds);

    void OnUpdate() override;

private:
    static inline Ref<HudToast> instance;
    Ref<TextLabel> line;
    float timer = 0;
};

}  // namespace vandrel
