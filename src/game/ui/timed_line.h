#pragma once

#include "game/core/countdown.h"
#include "game/ui/open_world_hud.h"

namespace vandrel {

/// A HUD line that shows a message for some seconds of game time. Its owner updates it every frame.
class TimedLine {
public:
    void Create(const std::string& name, Vec2 offsetFromCoins) {
        label = OpenWorldHud::CreateLine(name, offsetFromCoins);
    }

    void Show(std::string text, float seconds) {
        OpenWorldHud::SetLine(label, std::move(text));
        secondsLeft = seconds;
    }

    void Update() {
        if (RunsOut(secondsLeft, Time::Delta())) OpenWorldHud::SetLine(label, {});
    }

private:
    Ref<TextLabel> label;
    float secondsLeft = 0;
};

}  // namespace vandrel
