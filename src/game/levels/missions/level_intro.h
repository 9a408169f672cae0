#pragma once

#include "engine/scene/scene.h"

namespace vandrel {

/// Names the mission and explains its stars on the HUD for the first seconds, and then removes its object.
class LevelIntro : public Component {
public:
    static constexpr float Delay = 1.5f;
    static constexpr float TitleSeconds = 6;
    static constexpr float HintSeconds = 9;

private:
    void OnStart() override { Run(Present()); }
    Routine Present();
};

}  // namespace vandrel
