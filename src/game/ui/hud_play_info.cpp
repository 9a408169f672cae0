/*
 * Every half second of real time, shows or hides the panel's background and children to match the
 * level's clock, and switches itself off once there is no panel.
 */
#include "game/ui/hud_play_info.h"

#include "engine/scene/time.h"

namespace vandrel {
namespace {

constexpr float kCheckSeconds = 0.5f;

}  // namespace

void HudPlayInfo::OnUpdate() {
    if (!info) {
        SetEnabled(false);
        return;
    }
    check -= Time::RealDelta();
    if (check > 0) return;
    check = kCheckSeconds;
    Apply();
}

void HudPlayInfo::Apply() {
    const bool wanted = monitor && monitor->IsActiveAndEnabled() && timeText;
    // Only the image is disabled: hiding its object would hide the pause button too.
    if (auto* background = info->Owner().Get<Image>()) background->SetEnabled(wanted);
    for (Object* child : info->Owner().Children()) {
        if (child->Name() != "Button_Pause") child->SetActive(wanted);
    }
}

}  // namespace vandrel
