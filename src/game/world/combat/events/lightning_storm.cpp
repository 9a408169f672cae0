/*
 * Runs a flight through a course of rings under a darkened, flashing sun. StartStorm fills
 * ringPoints and rings side by side, so one index serves both, and ringsPassed is at once the
 * score and the index of the next ring. UpdateStorm moves that index on, and ColorRings must
 * follow any change to it to keep the display in step. The sun is optional, and the event runs
 * without its effects where none is found.
 */
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "game/core/loc.h"
#include "game/core/wallet.h"
#include "game/dragon/camera_shake.h"
#include "game/dragon/haptics.h"
#include "game/dragon/ring_pulse.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/combat/open_world_events.h"

namespace vandrel {
namespace {

constexpr int kRingCorners = 32;
constexpr float kRingRadius = 15;
// Measured from the ring's centre in any direction and a little more than its radius of 15, so a
// near miss still counts.
constexpr float kPassDistance = 18;
constexpr int kRingsInSight = 3;
constexpr Color kNextColor{0.6f, 0.85f, 1};
constexpr float kNextWidth = 3.5f;
constexpr Color kLaterColor{0.5f, 0.6f, 1, 0.35f};
constexpr float kLaterWidth = 1.8f;

constexpr float kFirstFlashAfter = 2;
constexpr Range kFlashEvery{3, 7};
// Factors on the sun's light.
constexpr float kGloom = 0.55f;
constexpr float kFlash = 2.2f;
constexpr float kFadeRate = 4;
constexpr float kThunderShake = 0.25f;
constexpr float kThunderSeconds = 0.5f;
constexpr int kThunderPulseMs = 30;

Light* FindSun() {
    for (Light* light : FindAll<Light>()) {
        if (light->kind == Light::Kind::Directional) return light;
    }
    return nullptr;
}

}  // namespace

bool OpenWorldEvents::StartStorm() {
    timeLeft = stormTime;
    ringsPassed = 0;
    StormState::ForceStorm = true;

    const Trail course{.stops = stormRings, .maxTurn = 30, .stride = 90, .edgeMargin = 60, .height = 50};
    ringPoints = LayTrail(player->Position(), CombatSteps::FlatForward(*player), course);
    for (std::size_t i = 0; i < ringPoints.size(); ++i) {
        const Vec3 before = i > 0 ? ringPoints[i - 1] : player->Position();
        const bool last = i + 1 == ringPoints.size();
        Object& object = *spawned.emplace_back(Object::Create("Storm Ring"));
        // A ring looks towards the one after it. The last has none, so it keeps the direction of
        // arrival.
        object.SetPose(ringPoints[i], last ? CombatSteps::Facing(before, ringPoints[i])
                                           : CombatSteps::Facing(ringPoints[i], ringPoints[i + 1]));
        LineRenderer& ring = *rings.emplace_back(AddLine(object, kLaterColor, kLaterWidth));
        ring.material = ringMaterial;
        ring.worldSpace = false;
        ring.loop = true;
        ring.points = CirclePoints(kRingCorners, kRingRadius);
    }
    ColorRings();

    sun = FindSun();
    // This must be read before FlashSun first writes the intensity, since later frames are scaled
    // from it.
    if (sun) sunBase = sun->intensity;
    sunLevel = 1;
    flashTimer = kFirstFlashAfter;
    return !rings.empty();
}

void OpenWorldEvents::ColorRings() const {
    for (int i = 0; i < std::ssize(rings); ++i) {
        LineRenderer& ring = *rings[i];
        ring.startColor = ring.endColor = i == ringsPassed ? kNextColor : kLaterColor;
        ring.startWidth = ring.endWidth = i == ringsPassed ? kNextWidth : kLaterWidth;
        // With 2 rings passed, rings 2, 3 and 4 are shown and ring 2 has the bright colour. Once
        // the last is passed, none is shown.
        ring.Owner().SetActive(i >= ringsPassed && i < ringsPassed + kRingsInSight);
    }
}

// The level drifts towards the gloom, and a flash overrides it after the drift, so the flash frame
// gets the full 2.2. A sun of intensity 1.2 jumps to 2.64 and then fades. The caller makes sure
// there is a sun.
void OpenWorldEvents::FlashSun() {
    sunLevel = Lerp(sunLevel, kGloom, kFadeRate * Time::Delta());
    flashTimer -= Time::Delta();
    if (flashTimer <= 0) {
        flashTimer = Random().In(kFlashEvery);
        sunLevel = kFlash;
        CameraShake::Shake(kThunderShake, kThunderSeconds);
        Haptics::Pulse(kThunderPulseMs);
    }
    sun->intensity = sunLevel * sunBase;
}

// Only the next ring is tested, so they count in order and at most one a frame. It must not run
// again after the last ring, as ringsPassed would then point past the end of ringPoints.
void OpenWorldEvents::UpdateStorm() {
    if (sun) FlashSun();
    if (Distance(player->Center(), ringPoints[ringsPassed]) < kPassDistance) {
        ++ringsPassed;
        Wallet::Pay(coinsPerRing);
        OpenWorldSfx::Play(OpenWorldSfx::Sound::Ring);
        ColorRings();
    }

    if (ringsPassed == std::ssize(rings)) {
        Reward(0, stormGems,
               Loc::T(Format("You flew through the storm! (+{0} coins on the way)", ringsPassed * coinsPerRing)));
    } else if (timeLeft <= 0) {
        EndEvent(Loc::T(Format("The storm passed. Rings {0}/{1}", ringsPassed, rings.size())));
    } else {
        ShowLine(Format("Storm rings {0}/{1}", ringsPassed, rings.size()));
    }
}

}  // namespace vandrel
