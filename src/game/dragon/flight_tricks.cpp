/*
 * Recognises flying tricks and rewards them. Each frame the Watch methods compare the dragon's
 * motion, or counters kept by other components, with what they remember, and report a finished
 * trick to Score. Score multiplies the points along a chain of quick tricks and fills `meter`;
 * when it is full, StyleBoost empties it and grants a boost.
 */
#include "game/dragon/flight_tricks.h"

#include "engine/math/format.h"
#include "game/core/control_options.h"
#include "game/core/countdown.h"
#include "game/core/loc.h"
#include "game/dragon/camera_shake.h"
#include "game/dragon/creature_space.h"
#include "game/dragon/dragon_combat.h"
#include "game/dragon/dragon_flight_stamina.h"
#include "game/dragon/haptics.h"
#include "game/ui/hud_toast.h"
#include "game/ui/open_world_sfx.h"

namespace vandrel {
namespace {

constexpr int kLoopPoints = 60;
constexpr int kRollPoints = 25;
constexpr int kDivePoints = 30;
constexpr int kLowPassPoints = 15;
constexpr int kThermalPoints = 10;
constexpr int kHighestMultiplier = 4;

// A loop is a steep climb and, soon after, a steep descent.
constexpr float kLoopSpeed = 6;
constexpr float kLoopAngle = 45;
constexpr float kLoopClimbSeconds = 0.4f;
constexpr float kLoopWindow = 3;
constexpr float kLoopDiveSeconds = 0.3f;

constexpr float kLowPassCooldown = 3;

}  // namespace

// A question put to the listeners: the bool goes out false by reference, and one that knows of a
// thermal around her can set it.
Signal<bool&>& FlightTricks::InThermalWanted() {
    static Signal<bool&> signal;
    return signal;
}

void FlightTricks::OnUpdate() {
    const float seconds = Time::Delta();
    if (!FindDragon() || seconds <= 0) return;
    // Runs down before the tricks are watched, so one scored in this frame joins the chain only if
    // the window is still open.
    RunsOut(chainTimer, seconds);
    WatchLoop(seconds);
    WatchRollsAndDives();
    WatchLowPass(seconds);
    WatchThermals();
}

// When the dragon has to be looked up again, the counts are read afresh, so earlier rolls and
// dives are not scored.
bool FlightTricks::FindDragon() {
    if (player && player->IsActiveAndEnabled()) return true;
    player = PlayerOf(Owner());
    lastRolls = RollCount();
    lastDives = DiveCount();
    return player;
}

int FlightTricks::RollCount() const {
    const auto* combat = Owner().Get<DragonCombat>();
    return combat ? combat->Rolls() : 0;
}

int FlightTricks::DiveCount() const {
    const auto* flight = Owner().Get<DragonFlightStamina>();
    return flight ? flight->DiveBoostsEarned() : 0;
}

// `climb` is the angle of flight in degrees, positive upward and 0 when slow or on the ground.
// Over 0.4 s above 45 arms the loop for 3 s; over 0.3 s below -45 within that time completes it.
void FlightTricks::WatchLoop(float seconds) {
    const Vec3 velocity = player->Velocity();
    const float climb = player->IsFlying() && Length(velocity) > kLoopSpeed ? -PitchOf(velocity) : 0;
    climbTime = climb > kLoopAngle ? climbTime + seconds : 0;
    if (climbTime > kLoopClimbSeconds) armed = kLoopWindow;

    diveTime = armed > 0 && climb < -kLoopAngle ? diveTime + seconds : 0;
    RunsOut(armed, seconds);
    if (diveTime <= kLoopDiveSeconds) return;
    // Disarming makes a long dive count once; the next loop needs a new climb.
    diveTime = armed = 0;
    ++loops;
    Score("Loop", kLoopPoints);
}

void FlightTricks::WatchRollsAndDives() {
    // The exchange hands back the old count while storing the new one, so an increase is seen in a
    // single frame.
    if (std::exchange(lastRolls, RollCount()) < RollCount()) Score("Barrel roll", kRollPoints);
    if (std::exchange(lastDives, DiveCount()) < DiveCount()) Score("Dive", kDivePoints);
}

void FlightTricks::WatchLowPass(float seconds) {
    RunsOut(lowCooldown, seconds);
    const bool fast = player->IsFlying() && Length(Flat(player->Velocity())) > lowPassSpeed;
    lowTimer = fast && IsLow(*player, lowPassHeight) ? lowTimer + seconds : 0;
    // The timer keeps growing through the cooldown, so a dragon that stays low can score again as
    // soon as it ends.
    if (lowTimer < lowPassSeconds || lowCooldown > 0) return;
    lowTimer = 0;
    lowCooldown = kLowPassCooldown;
    Score("Low pass", kLowPassPoints);
}

void FlightTricks::WatchThermals() {
    bool inThermal = false;
    InThermalWanted().Emit(inThermal);
    if (!std::exchange(wasThermal, inThermal) && inThermal) Score("Thermal ride", kThermalPoints);
}

// The third trick of a chain counts three times, so a dive gives 90. From the fourth on the factor
// stays at 4, though the chain itself goes on counting.
void FlightTricks::Score(const char* trick, int points) {
    chain = chainTimer > 0 ? chain + 1 : 1;
    chainTimer = chainWindow;
    lastTrick = trick;
    ++tricks;
    const int multiplier = std::min(chain, kHighestMultiplier);
    const int scored = points * multiplier;
    meter += static_cast<float>(scored);

    const std::string text = Loc::T(trick) + (chain > 1 ? Format(" x{0}", multiplier) : "");
    if (meter >= meterMax) {
        StyleBoost(text);
    } else {
        HudToast::Show(Format("{0}  +{1}   {2} {3}%", text, scored, Loc::T("Style"), RoundToInt(meter)), 2);
    }
}

void FlightTricks::StyleBoost(const std::string& trickText) {
    // Points beyond the maximum are not carried over.
    meter = 0;
    ++boosts;
    if (auto* flight = Owner().Get<DragonFlightStamina>()) flight->GiveBoost(boostBonus, boostSeconds);
    HudToast::Show(trickText + "!  " + Loc::T("STYLE BOOST!"), 2.5f);
    CameraShake::Shake(0.25f, 0.4f);
    Haptics::Pulse(50);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::RaceFinish);
}

}  // namespace vandrel
