/*
 * Reuses one component and one HUD line for successive messages: Show fills the line and restarts
 * the timer, and OnUpdate hides it when the time is up.
 */
#include "game/ui/hud_toast.h"

#include "engine/scene/time.h"
#include "game/ui/open_world_hud.h"

namespace vandrel {

void HudToast::Show(std::string text, float seconds) {
    // Made on first use, and again if the earlier one has gone.
    if (!instance) instance = Object::Create("Hud Toast").Add<HudToast>();
    HudToast& toast = *instance;
    if (!toast.line) toast.line = OpenWorldHud::CreateLine("Toast UI", {75, -265});
    if (!toast.line) return;
    OpenWorldHud::SetLine(toast.line, std::move(text));
    toast.line->color = {1, 0.86f, 0.55f};
    toast.timer = seconds;
}

void HudToast::OnUpdate() {
    if (timer <= 0 || !line) return;
    timer -= Time::RealDelta();
    if (timer <= 0) line->Owner().SetActive(false);
}

}  // namespace vandrel
