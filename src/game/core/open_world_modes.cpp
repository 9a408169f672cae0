/*
 * Carries the chosen mode into the open world through a stored preference. Select writes it;
 * OnWake copies it into the static current value, reports it, and resets the preference before it
 * switches components. Free roam leaves the scene's components as they are.
 */
#include "game/core/open_world_modes.h"

#include "engine/device/preferences.h"
#include "engine/scene/scene.h"
#include "game/core/game_events.h"

namespace vandrel {

void OpenWorldModes::Select(Mode mode) { Preferences::StoreInt(ModeKey, static_cast<int>(mode)); }

void OpenWorldModes::OnEveryLoad(const Action& create) {
    // Captures a copy of the action, because the connection outlives this call.
    const auto createIn = [create](const std::string& scene) {
        if (scene == kSceneName) create();
    };
    Scenes::Loaded().Connect(createIn);
    createIn(Scenes::Current());
}

bool OpenWorldModes::IsTimed() { return current == Mode::Race || current == Mode::Arena || current == Mode::BossRush; }

std::string OpenWorldModes::NameOf(Mode mode) {
    switch (mode) {
        case Mode::FreeRoam: return "FreeRoam";
        case Mode::Race: return "Race";
        case Mode::Arena: return "Arena";
        case Mode::Story: return "Story";
        case Mode::BossRush: return "BossRush";
    }
    // Reached when the stored number matches no mode, as 7 would.
    return std::to_string(static_cast<int>(mode));
}

void OpenWorldModes::OnWake() {
    current = static_cast<Mode>(Preferences::GetInt(ModeKey));
    GameEvents::ModeStart(NameOf(current));
    // Uses up the choice: after a race, a reload without a new Select starts in free roam.
    Preferences::SetInt(ModeKey, static_cast<int>(Mode::FreeRoam));
    if (current == Mode::FreeRoam) return;

    for (Component* component : freeRoamOnly) {
        if (component) component->SetEnabled(false);
    }
    for (const auto& [mode, component] : modeComponents) {
        if (component) component->SetEnabled(mode == current);
    }
}

}  // namespace vandrel
