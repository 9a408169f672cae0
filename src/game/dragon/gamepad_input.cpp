/*
 * Reads the controller each frame and turns its buttons and right stick into calls on the player's
 * creature, the current combat component and the orbit camera. An update checks the connection on
 * a timer, finds the player and handles pausing, and goes on to moving, fighting and looking
 * around only while time runs. The connection state is shared by all instances, so other code can
 * ask for it without holding one.
 */
#include "game/dragon/gamepad_input.h"

#include "engine/math/strings.h"
#include "game/core/loc.h"
#include "game/core/open_world_placement.h"
#include "game/dragon/dragon_moves.h"
#include "game/ui/hud_toast.h"
#include "game/ui/pause_menu.h"

namespace vandrel {
namespace {

constexpr float kCheckSeconds = 2;
constexpr float kStickDeadZone = 0.15f;

bool Pressed(PadButton button) { return Input::Of(button).pressed; }
bool Held(PadButton button) { return Input::Of(button).held; }

// Values inside the dead zone count as zero, so a stick resting slightly off centre doesn't turn
// the camera. Those beyond it aren't rescaled: 0.14 gives 0, but 0.2 stays 0.2.
float Push(PadAxis axis) {
    const float value = Input::Axis(axis);
    return std::abs(value) > kStickDeadZone ? value : 0;
}

/// In lower case; empty when the touch controls show none.
std::string ShownAttack() {
    // The button is recognised by its parent's name. If that group is renamed in the scene, the
    // result is empty and the pad's attack becomes a bite.
    for (const TouchButton* button : FindAll<TouchButton>()) {
        const Object* group = button->Owner().Parent();
        if (group && group->Name() == "Attack-Buttons") return ToLower(button->Name());
    }
    return {};
}

/// The settings, the map or photo mode has taken the pause screen's place, and must be left by its own button.
bool IsOnPausePage() {
    const auto* menu = Find<PauseMenu>();
    const auto* key = Find<PauseKey>();
    return menu && key && menu->CurrentState() != PauseMenu::State::Closed && !key->resumeButton->IsActiveAndEnabled();
}

}  // namespace

void GamepadInput::PressPause() {
    if (IsOnPausePage()) return;
    // A visible pause button is clicked as a finger would click it, so its listeners run as usual.
    // Only when there is none is an open menu resumed.
    for (const Button* button : FindAll<Button>()) {
        if (button->Name() != "Button_Pause" || !button->IsActiveAndEnabled()) continue;
        button->clicked.Emit();
        return;
    }
    auto* menu = Find<PauseMenu>();
    if (menu && menu->CurrentState() == PauseMenu::State::Open) menu->Unpause();
}

void GamepadInput::OnUpdate() {
    CheckConnection();
    if (!connected) return;
    if (!player || !player->IsActiveAndEnabled()) player = OpenWorldPlacement::FindPlayer();
    if (!player) return;

    // While the game is stopped, the D-pad belongs to the menus.
    const bool pausesByDPad = Pressed(PadButton::Up) && Time::Scale() > 0;
    // Start and the right stick aren't tied to running time, so they can resume as well as pause.
    if (Pressed(PadButton::Start) || Pressed(PadButton::RightStick) || pausesByDPad) PressPause();
    // Read again, because the press above may just have stopped time, and then it must not move
    // the dragon too.
    if (Time::Scale() == 0) return;
    Move();
    Fight();
    TurnCamera();
}

void GamepadInput::CheckConnection() {
    // Counted in real time, so a controller plugged in during a pause is noticed. The timer starts
    // at zero, which makes the first update check at once.
    checkTimer -= Time::RealDelta();
    if (checkTimer > 0) return;
    checkTimer = kCheckSeconds;
    connected = !Input::PadName().empty();
    // Remembers the state of the last check, so the toast appears when a controller turns up, not
    // at every check while it stays connected.
    if (!std::exchange(announced, connected) && connected) HudToast::Show(Loc::T("Controller connected"), 2.5f);
}

void GamepadInput::Move() {
    if (player->IsFlying()) {
        // The input is written only while the button is held, so that otherwise the value from the
        // touch controls stands.
        if (Held(PadButton::A)) player->input.vertical = 1;
    } else if (Pressed(PadButton::A)) {
        player->Fly();
    }
    if (Held(PadButton::RightShoulder)) player->input.sprint = true;
}

void GamepadInput::Fight() {
    if (Pressed(PadButton::X)) Attack();
    if (Held(PadButton::X)) player->SustainMode();

    DragonCombat* combat = DragonCombat::Current();
    if (!combat) return;
    if (Pressed(PadButton::B)) combat->Roll();
    if (Pressed(PadButton::Y) && combat->Moves()) combat->Moves()->Use();
    if (Pressed(PadButton::LeftShoulder)) combat->ToggleLock();
    if (Pressed(PadButton::Back) || Pressed(PadButton::LeftStick)) combat->Roar();
}

void GamepadInput::Attack() {
    const std::string attack = ShownAttack();
    if (Contains(attack, "ball")) {
        player->ActivateMode(Mode::Fire, Ability::kFireball);
    } else if (Contains(attack, "breath")) {
        player->ActivateMode(Mode::Fire, Ability::kBreath);
    } else {
        player->Bite();
    }
}

void GamepadInput::TurnCamera() const {
    auto* freeLook = Find<OrbitCamera>();
    if (!freeLook) return;
    freeLook->horizontal.value += Push(PadAxis::RightX) * cameraSpeedX * Time::Delta();
    // As with a swipe, pushing up looks up, which takes the rig down.
    const float rise = -Push(PadAxis::RightY) * cameraSpeedY * Time::Delta();
    // At full stick, 1.4 per second crosses the whole range from 0 to 1 in about 0.7 seconds, and
    // the clamp then holds it at the end.
    freeLook->vertical.value = Clamp01(freeLook->vertical.value + rise);
}

}  // namespace vandrel
