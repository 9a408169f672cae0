#include "toolkit/creature/creature_input.h"

#include "toolkit/camera/orbit_camera.h"
#include "toolkit/touch/touch_control.h"

namespace vandrel {
namespace {

constexpr float kQueueSeconds = 0.3f;
/// Pushing the up-and-down control this far up takes off too.
constexpr float kTakeOffPush = 0.6f;
/// Heading for a yaw that the camera was aimed at, she turns at full rate until she is this many degrees from it.
constexpr float kAimTurnDegrees = 45;

bool Start(Creature& creature, std::string_view attack) {
    if (attack == Controls::kBite) return creature.Bite();
    return creature.ActivateMode(Mode::Fire, attack == Controls::kFireBall ? Ability::kFireball : Ability::kBreath);
}

}  // namespace

void CreatureInput::OnUpdate() {
    Creature* creature = Owner().Get<Creature>();
    if (!creature || Time::Delta() <= 0) return;

    creature->input = {.sideways = Clamp(VirtualInput::Axis(Controls::kTurn), -1, 1),
                       .vertical = Clamp(VirtualInput::Axis(Controls::kClimb), -1, 1),
                       .forward = Clamp(VirtualInput::Axis(Controls::kForward), -1, 1),
                       .sprint = VirtualInput::Button(Controls::kSprint).held};
    // Moving off after looking around goes where the camera looks.
    const OrbitCamera* rig =
        creature->input.forward > 0 && creature->input.sideways == 0 ? Find<OrbitCamera>() : nullptr;
    if (const std::optional<float> aim = rig ? rig->AimedYaw() : std::nullopt) {
        creature->input.sideways = Clamp(DeltaAngle(creature->Yaw(), *aim) / kAimTurnDegrees, -1, 1);
    }

    if (VirtualInput::Button(Controls::kFly).pressed) {
        creature->IsFlying() && !creature->IsLanding() ? creature->Land() : creature->Fly();
    } else if (!creature->IsFlying() && creature->input.vertical > kTakeOffPush) {
        creature->Fly();
    }
    Attack(*creature);
}

void CreatureInput::Attack(Creature& creature) {
    queuedSeconds -= Time::Delta();
    for (const char* attack : {Controls::kBite, Controls::kFireBall, Controls::kFireBreath}) {
        const ButtonState button = VirtualInput::Button(attack);
        if (button.pressed) {
            queuedAttack = attack;
            queuedSeconds = kQueueSeconds;
        } else if (button.held) {
            Start(creature, attack);
        }
    }
    if (queuedSeconds > 0 && Start(creature, queuedAttack)) queuedSeconds = 0;
    if (VirtualInput::Button(Controls::kFireBreath).held) creature.SustainMode();
}

}  // namespace vandrel
