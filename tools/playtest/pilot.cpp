/*
 * Turns plans into touches on the on-screen controls. The Frame... methods each work out an Intent
 * for one frame and end in Frame, which converts it to finger positions, lifts the fingers that
 * nothing used, and then steps the game. The map of fingers carries contacts from one frame to the
 * next, so a control stays held only while each frame asks for it again. Repeat builds the longer
 * actions from such frames and throws when time runs out.
 */
#include "playtest/pilot.h"

#include "engine/gui/canvas.h"
#include "engine/input/input_feed.h"
#include "engine/math/format.h"
#include "game/ui/weapon_enable.h"
#include "toolkit/creature/creature_input.h"
#include "toolkit/touch/touch_stick.h"

namespace vandrel {
namespace {

/// The control of that name, if a finger can reach it now.
const Object* Reachable(std::string_view name) {
    const TouchPanel* panel = Find<TouchPanel>();
    const Object* control = panel ? panel->Owner().FindBelow(name) : nullptr;
    return control && Time::Scale() > 0 && control->IsActiveInTree() && panel->Owner().GetAbove<Canvas>()->IsEnabled()
               ? control
               : nullptr;
}

const char* ButtonName(Pilot::Attack attack) {
    switch (attack) {
        case Pilot::Attack::FireBall: return Controls::kFireBall;
        case Pilot::Attack::FireBreath: return Controls::kFireBreath;
        default: return Controls::kBite;
    }
}

/// The least of `low`..`high` at which `reached` starts to hold, for a `reached` that holds beyond wherever it holds.
float LeastWhere(float low, float high, const std::function<bool(float)>& reached) {
    // Each step halves the range, so 24 of them narrow 180 degrees to about 0.00001. If `reached`
    // holds nowhere, the result is `high`, which is never tested itself.
    for (int step = 0; step < 24; ++step) {
        const float middle = (low + high) / 2;
        (reached(middle) ? high : low) = middle;
    }
    return high;
}

/// The stick points where she is to go, so an intent becomes a way to point it: as far round from her heading as gives
/// the turn that the intent asks for, and for a full turn as far as gives its slowing too.
Vec2 StickFor(const Creature& dragon, const Intent& intent) {
    // Above the 0.01 that Push ignores, so a turn without forward motion still moves the stick.
    constexpr float kLeastPush = 0.02f;
    if (intent.sideways == 0 && intent.forward <= 0) return {};
    const float side = intent.sideways < 0 ? -1 : 1;
    const auto steer = [&](float error) { return SteerOnGround(dragon, YawDirection(dragon.Yaw() + side * error)); };
    const float turn = std::abs(intent.sideways);
    float error = LeastWhere(0, 180, [&](float at) { return std::abs(steer(at).sideways) >= turn; });
    // Once the turn is full, pointing further round no longer adds to it but can still cut the
    // forward speed, so the angle widens until that is low enough.
    if (turn >= 1)
        error = std::max(error, LeastWhere(0, 180, [&](float at) { return steer(at).forward <= intent.forward; }));
    const float slowing = steer(error).forward;
    // Makes up the rest by pushing less: for an intent of 0.4 where steering gives 0.8, the stick
    // goes half way.
    const float length = intent.forward > 0 && slowing > 0 ? std::min(1.0f, intent.forward / slowing) : kLeastPush;
    const CreatureInput* input = dragon.Owner().Get<CreatureInput>();
    const float way = Radians(dragon.Yaw() + side * error - (input ? input->StickReference() : dragon.Yaw()));
    return Vec2(std::sin(way), std::cos(way)) * length;
}

}  // namespace

Creature& Pilot::Dragon() {
    Creature* dragon = Creature::Player();
    if (!dragon) throw PlaytestFailure("There is no dragon in the scene \"" + Scenes::Current() + "\"");
    return *dragon;
}

void Pilot::Repeat(const Action& frame, const std::function<bool()>& done, double limitSeconds,
                   const std::string& what) {
    // `done` is tested before the time limit, so success on the last permitted frame still counts.
    for (int frames = game.FramesIn(limitSeconds); !done(); --frames) {
        if (frames <= 0) {
            const Vec3 at = Dragon().Position();
            throw PlaytestFailure(Format("Could not {0} in {1:0.#} s; she is at {2:0} {3:0} {4:0}{5}", what,
                                         limitSeconds, at.x, at.y, at.z,
                                         Time::Scale() > 0 ? "" : ", and time is stopped"));
        }
        frame();
    }
    // An idle frame at the end releases the controls that the last `frame` held.
    Frame();
}

void Pilot::FlyTo(Vec3 point, double limitSeconds, float tolerance) {
    Repeat([&] { FrameToRest(point); }, [&] { return Distance(Dragon().Center(), point) <= tolerance; }, limitSeconds,
           Format("fly to {0:0} {1:0} {2:0}", point.x, point.y, point.z));
}

void Pilot::Land(double limitSeconds) {
    Repeat([this] { FrameOfLanding(); }, [] { return Dragon().IsGrounded(); }, limitSeconds, "land");
}

void Pilot::TakeOff() {
    // The same button takes off and lands, so it is left alone while she flies, and pressed during
    // a landing to break it off.
    if (!Dragon().IsFlying() || Dragon().IsLanding()) Tap(Finger::Fly, Reachable("Button-Fly"));
}

void Pilot::FrameTowards(Vec3 point, FlightPlan plan, bool sprint) {
    const Creature& dragon = Dragon();
    TakeOff();
    Intent intent = SteerInFlight(dragon, point, plan);
    // The breath test stands last because it changes `catchingBreath`, which should move only when
    // a sprint is wanted.
    intent.sprint = sprint && intent.forward > 0.9f && HasBreathToSprint();
    Frame(intent);
}

void Pilot::FrameToRest(Vec3 point) {
    constexpr float kSlowDownWithin = 60;
    constexpr float kFarClearance = 8;
    const bool near = Distance(Dragon().Center(), point) < kSlowDownWithin;
    // Near the point the clearance drops to zero, or she could not settle at a point close to the
    // ground.
    FrameTowards(point, {.arrive = true, .clearance = near ? 0.0f : kFarClearance}, !near);
}

void Pilot::FrameThrough(Vec3 center, Vec3 normal, float radius, bool swoop) {
    constexpr float kRunUp = 35;
    constexpr float kSwoopFrom = 36;
    constexpr float kSwoopHeight = 24;
    const Vec3 offset = Dragon().Center() - center;
    // Positive while she is still on the near side of the ring, negative once she is past it.
    const float before = -Dot(offset, normal);
    const float aside = Length(ProjectOnPlane(offset, normal));
    // The room allowed to the side shrinks as she closes in: with a radius of 5 it is 24 m at 10 m
    // before the ring, and 6 m at 1 m. Outside it she heads for a point 35 m before the ring to
    // try again.
    const bool linedUp = before > 0 && aside < radius * 0.8f + 2 * before;
    const bool rising = swoop && linedUp && FlatDistance(Dragon().Center(), center) > kSwoopFrom;
    const Vec3 goal = center + normal * (linedUp ? radius / 4 : -kRunUp) + kUp * (rising ? kSwoopHeight : 0);
    FrameTowards(goal, {.clearance = 3}, linedUp);
}

void Pilot::FrameAlongTheGround(Vec3 point) {
    // Follows the land on the way instead of cutting across its hollows, and slows where it falls away.
    constexpr float kLookAhead = 14;
    constexpr float kHeight = 9;
    const Creature& dragon = Dragon();
    const Vec3 ahead = MoveTowards(dragon.Center(), WithY(point, dragon.Center().y), kLookAhead);
    const auto land = LandAt(ahead);
    const bool near = FlatDistance(point, dragon.Center()) < kLookAhead;
    // Close to the point, or where no land is found, she heads straight for it.
    FrameTowards(near || !land ? point : WithY(ahead, land->height + kHeight), {.clearance = 2}, false);
}

void Pilot::FrameOnFootTowards(Vec3 point) {
    if (Dragon().IsFlying()) return FrameOfLanding();
    Intent intent = SteerOnGround(Dragon(), point - Dragon().Position());
    intent.sprint = true;
    Frame(intent);
}

void Pilot::FrameOfLanding() {
    if (Dragon().IsFlying() && !Dragon().IsLanding()) Tap(Finger::Fly, Reachable("Button-Fly"));
    Frame();
}

bool Pilot::HasBreathToSprint() {
    // Some stamina is kept for a roll.
    const float stamina = Dragon().stamina.Fraction();
    // Two thresholds keep the sprint from flickering: it stops below 0.16 and resumes at 0.3. At
    // 0.2 she sprints on if she was not catching her breath, and otherwise waits.
    catchingBreath = stamina < (catchingBreath ? 0.3f : 0.16f);
    return !catchingBreath;
}

void Pilot::Frame(const Intent& intent, std::optional<Attack> attack) {
    Push(Finger::Stick, "Joystick", StickFor(Dragon(), intent));
    Push(Finger::Climb, "Fly Up And Down", {0, intent.vertical});
    if (intent.sprint) Hold(Finger::Sprint, Reachable("Button-Run"));
    if (attack) UseAttack(*attack);
    // Has to follow all touches and precede the step, so that the game sees the releases in this
    // same frame.
    LiftUnusedFingers();
    game.Frames();
}

void Pilot::UseAttack(Attack attack) {
    if (const Object* button = Reachable(ButtonName(attack))) return Hold(Finger::Attack, button);
    // With the attack's button out of reach, this frame only taps the changer; the attack waits
    // for a later call.
    Tap(Finger::Changer, Reachable("Button"));
}

void Pilot::Push(Finger finger, const char* stickName, Vec2 push) {
    const Object* object = Reachable(stickName);
    // A tiny push puts no new finger down, but a finger already there is still moved.
    if (!object || (Length(push) < 0.01f && !fingers.contains(finger))) return;
    const Box2 box = RectOf(*object).ScreenBox();
    // The thumb comes down in the middle, and pushes far enough to get past the dead zone.
    const float deadZone = object->Get<TouchStick>()->deadZone;
    // With a dead zone of 0.2, a push of 0.5 reaches 0.6 of the way to the edge.
    const Vec2 reach = Normalize(push) * Lerp(deadZone, 1, Length(push));
    Touch(finger, box.Center() + (fingers.contains(finger) ? reach * box.Size() / 2.0f : Vec2{}));
    // Back in the middle, the thumb is marked unused and so lifted before this frame's step.
    if (push == Vec2{}) fingers[finger].used = false;
}

void Pilot::Hold(Finger finger, const Object* control) {
    if (control) Touch(finger, RectOf(*control).ScreenBox().Center());
}

void Pilot::Tap(Finger finger, const Object* control) {
    // A finger that is already down is not touched again, so it goes unused and is lifted. Calling
    // this every frame therefore presses and releases by turns.
    if (!fingers.contains(finger)) Hold(finger, control);
}

void Pilot::Touch(Finger finger, Vec2 position) {
    const int id = static_cast<int>(finger);
    fingers.contains(finger) ? InputFeed::FingerMove(id, position) : InputFeed::FingerDown(id, position);
    // Also sets `used` back to true, which keeps the finger down through this frame.
    fingers[finger] = {position};
}

void Pilot::LiftUnusedFingers() {
    std::erase_if(fingers, [](const auto& entry) {
        if (!entry.second.used) InputFeed::FingerUp(static_cast<int>(entry.first), entry.second.position);
        return !entry.second.used;
    });
    // Those still down must be touched again next frame, or they are lifted then.
    for (auto& [finger, contact] : fingers) contact.used = false;
}

// Runs no frame: the destructor calls this, and Frames throws once the game has quit.
void Pilot::LetGo() {
    for (auto& [finger, contact] : fingers) contact.used = false;
    LiftUnusedFingers();
}

}  // namespace vandrel
