#pragma once

#include <map>

#include "playtest/playtest.h"
#include "toolkit/creature/steering.h"

namespace vandrel {

/// Plays the dragon. It may read the world, but acts only through the touch controls, so what it cannot finish a player
/// probably cannot either. It lets go of everything when it is destroyed. Running out of time throws PlaytestFailure.
class Pilot {
public:
    enum class Attack { Bite, FireBall, FireBreath };

    explicit Pilot(Playtest& playtest) : game(playtest) {}
    ~Pilot() { LetGo(); }

    /// Throws when the scene has none.
    static Creature& Dragon();
    /// The nearest living foe that can be hurt; null when there is none within the range.
    static Creature* NearestFoe(float range);

    /// Takes off, and flies until the body is within `tolerance` metres of the point.
    void FlyTo(Vec3 point, double limitSeconds, float tolerance = 6);
    void Land(double limitSeconds);
    /// Until no foe is near. Throws when she dies.
    void Fight(double limitSeconds);

    // Each of these runs exactly one frame, for building longer plans. Controls that a frame does not use are released.

    void FrameTowards(Vec3 point, FlightPlan plan = {}, bool sprint = true);
    /// Flies to a point to stay there: fast and clear of the ground while it is far, and slowing to it once it is near.
    void FrameToRest(Vec3 point);
    /// Heads through a ring along its normal, and comes round again after a miss. Swooping at it earns a dive's boost.
    void FrameThrough(Vec3 center, Vec3 normal, float radius, bool swoop = false);
    void FrameAlongTheGround(Vec3 point);
    void FrameOnFootTowards(Vec3 point);
    void FrameOfLanding();
    /// Gets out of a boss's danger zones first.
    void FrameAgainst(const Creature& foe);
    /// False, without a frame, while she is in no danger zone.
    bool FrameOfDodging();
    /// Faces a point, and holds an attack on it when it is ahead.
    void FrameAttacking(Vec3 point, Attack attack);
    void Frame(const Intent& intent = {}, std::optional<Attack> attack = {});

    /// Calls `frame` until `done` holds; `what` completes "Could not ...".
    void Repeat(const Action& frame, const std::function<bool()>& done, double limitSeconds, const std::string& what);
    void LetGo();

private:
    enum class Finger { Stick = 100, Climb, Sprint, Fly, Attack, Changer };

    void Touch(Finger finger, Vec2 position);
    void Push(Finger finger, const char* stickName, Vec2 push);
    void Hold(Finger finger, const Object* control);
    /// Down in one frame and up in the next.
    void Tap(Finger finger, const Object* control);
    void TakeOff();
    void UseAttack(Attack attack);
    void LiftUnusedFingers();
    bool HasBreathToSprint();
    bool NeedsToMend();

    struct Contact {
        Vec2 position;
        bool used = true;
    };

    Playtest& game;
    std::map<Finger, Contact> fingers;
    bool catchingBreath = false;
    bool makingRoom = false;
    bool mending = false;
};

}  // namespace vandrel
