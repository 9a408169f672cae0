#include "toolkit/creature/creature_input.h"

#include "toolkit/camera/orbit_camera.h"
#include "toolkit/creature/steering.h"
#include "toolkit/touch/touch_control.h"

namespace vandrel {
namespace {

constexpr float kQueueSeconds = 0.3f;
/// Pushing the up-and-down control this far up takes off too.
constexpr float kTakeOffPush = 0.6f;
/// Degrees from where the camera looked when turning keys were let go within which she faces it.
constexpr float kFacedView = 0.5f;

bool Start(Creature& creature, std::string_view attack) {
    if (attack == Controls::kBite) return creature.Bite();
    return creature.ActivateMode(Mode::Fire, attack == Controls::kFireBall ? Ability::kFireball : Ability::kBreath);
}

}  // namespace

void CreatureInput::OnUpdate() {
    Creature* creature = Owner().Get<Creature>();
    if (!creature || Time::Delta() <= 0) return;

    creature->input = {.vertical = Clamp(VirtualInput::Axis(Controls::kClimb), -1, 1),
                       .sprint = VirtualInput::Button(Controls::kSprint).held};
    Steer(*creature, {VirtualInput::Axis(Controls::kTurn), VirtualInput::Axis(Controls::kForward)});

    if (VirtualInput::Button(Controls::kFly).pressed) {
        creature->IsFlying() && !creature->IsLanding() ? creature->Land() : creature->Fly();
    } else if (!creature->IsFlying() && creature->input.vertical > kTakeOffPush) {
        creature->Fly();
    }
    Attack(*creature);
}

float CreatureInput::StickReference() const {
    const OrbitCamera* rig = Find<OrbitCamera>();
    if (reference) return *reference + (rig ? rig->Swung() : 0);
    if (rig) return rig->horizontal.value;
    const Creature* creature = Owner().Get<Creature>();
    return creature ? creature->Yaw() : 0;
}

void CreatureInput::TrackTurnKeys(Vec2 push) {
    // Keys cannot hold the stick a little aslant. While one pushes sideways she turns on, as for a thumb moving round
    // the stick, and runs ahead of the camera, which trails her through the turn. So once it is let go she turns back
    // to where the camera looks in that frame, the picture on which the player let go, and the camera waits for her.
    const bool keysTurn = VirtualInput::PushedByKeys(Controls::kTurn);
    const bool letGo = keysTurned && !keysTurn;
    keysTurned = keysTurn;
    if (keysTurn || letGo) reference.reset();
    if (letGo) turnsToTheView = true;
    // Another turn, by the stick, by backing away or by swinging the camera, takes over.
    const OrbitCamera* rig = Find<OrbitCamera>();
    if (push.x != 0 || push.y < 0 || (rig && rig->Swung() != 0)) turnsToTheView = false;
}

void CreatureInput::OnDisable() { keysTurned = turnsToTheView = false; }

void CreatureInput::Steer(Creature& creature, Vec2 push) {
    push = ClampLength(push, 1);
    TrackTurnKeys(push);
    if (push == Vec2{} && !turnsToTheView) {
        reference.reset();
        return;
    }
    reference = StickReference();
    if (std::abs(DeltaAngle(creature.Yaw(), *reference)) < kFacedView) turnsToTheView = false;
    if (push == Vec2{}) {
        creature.input.sideways = SteerOnGround(creature, YawDirection(*reference)).sideways;
        return;
    }
    // Far round, she slows to turn on the spot, or tightly in the air, rather than sweeping a wide circle.
    const Intent steer = SteerOnGround(creature, YawDirection(*reference + Degrees(std::atan2(push.x, push.y))));
    creature.input.sideways = steer.sideways;
    creature.input.forward = steer.forward * Length(push);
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
