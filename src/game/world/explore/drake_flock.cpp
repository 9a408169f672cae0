/*
 * Steers a small flock by moving waypoints, not the drakes themselves. The constructor gives each
 * drake a waypoint of its own as its AI target; Update, meant to run once a frame, turns those
 * points round a shared centre and the drakes chase them. A player who comes close makes the
 * centre jump away, and drakes that are caught or dead leave the flock.
 */
#include "game/world/explore/drake_flock.h"

#include <algorithm>

#include "engine/math/random.h"
#include "game/core/spawning.h"
#include "toolkit/creature/ai_control.h"

namespace vandrel {
namespace {

constexpr float kSpawnSpread = 8;
constexpr float kScale = 0.4f;
constexpr float kHealth = 30;
constexpr Color kDayTint{0.75f, 0.95f, 0.65f};
constexpr Color kNightTint{0.8f, 1.1f, 1.6f};

constexpr float kCircleRadius = 14;
constexpr float kWaveHeight = 2.8f;
constexpr float kCalmTurnRate = 25;
constexpr float kScaredTurnRate = 80;
constexpr float kScatterSeconds = 4;
constexpr float kScatterDistance = 60;
constexpr float kBodySeconds = 4;

}  // namespace

DrakeFlock::DrakeFlock(const Object& drakeTemplate, Object& parent, Vec3 center, int count, bool isGlowing)
    : centre(center), angle(Random().Between(0, 360)), glowing(isGlowing) {
    for (int i = 0; i < count; ++i) {
        Object& point = parent.CreateChild("Drake Point");
        point.SetPosition(centre + Random().InSphere() * kSpawnSpread);
        // A loop of one point, so its only successor is itself and the drake keeps chasing the
        // same moving target.
        Waypoint::LinkInLoop({&point.Add<Waypoint>(Waypoint::Kind::Air)});
        Creature* drake =
            SpawnCreature(&drakeTemplate, {.name = "Wild Drake",
                                           .position = point.Position(),
                                           .rotation = YawRotation(Random().Between(0, 360)),
                                           .parent = &parent,
                                           .scale = kScale,
                                           .without = Without::OwnWill | Without::Dealers | Without::Markers,
                                           .health = kHealth,
                                           .side = Side::Neutral,
                                           .tint = glowing ? kNightTint : kDayTint});
        // A failed spawn is stored too, as a null drake. Update passes over it without counting it
        // as hunted.
        members.push_back({drake, point});
        if (!drake) continue;
        drake->Fly();
        if (auto* ai = drake->Owner().GetBelow<AiControl>()) ai->SetTarget(&point);
    }
}

int DrakeFlock::Update(Vec3 player, float scatterDistance, float catchDistance) {
    angle += (scatter > 0 ? kScaredTurnRate : kCalmTurnRate) * Time::Delta();
    scatter -= Time::Delta();
    // The flock cannot be scared again until the 4 seconds have run out, or the centre would jump
    // another 60 metres in every frame that the player stays near.
    if (scatter <= 0 && Distance(player, centre) < scatterDistance) {
        scatter = kScatterSeconds;
        centre += Normalize(Flat(centre - player)) * kScatterDistance;
    }

    int hunted = 0;
    for (int i = 0; i < std::ssize(members); ++i) {
        auto& [drake, point] = members[i];
        if (!drake) continue;
        // Divides by all members, hunted ones included, so the gaps stay put when a drake is lost.
        // Four members fly 90 degrees apart, and still do when three are left. Doubling the
        // bearing below gives two crests and two dips per circle.
        const float bearing = angle + 360.0f * i / members.size();
        point->SetPosition(centre +
                           WithY(OnCircle(bearing, kCircleRadius), kWaveHeight * std::sin(Radians(2 * bearing))));
        if (!drake->IsDead() && Distance(player, drake->Position()) >= catchDistance) continue;
        // A caught drake vanishes at once, while a killed one lies for 4 seconds. Clearing the
        // reference keeps it from being counted again meanwhile.
        drake->Owner().Destroy(drake->IsDead() ? kBodySeconds : 0);
        drake = nullptr;
        ++hunted;
    }
    return hunted;
}

void DrakeFlock::Remove() const {
    for (const Member& member : members) {
        if (member.drake) member.drake->Owner().Destroy();
        member.point->Destroy();
    }
}

bool DrakeFlock::IsEmpty() const {
    return std::ranges::none_of(members, [](const Member& member) { return member.drake != nullptr; });
}

}  // namespace vandrel
