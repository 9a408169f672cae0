/*
 * Builds a checkpoint as one object below the monitor's, facing along the way through, with a
 * sphere trigger, the hoop, a glowing ring and a radar marker. Its Thing is tied to the monitor's
 * set. When the player trigger reports an entry, Pass spawns a ring pulse ahead of the hoop and
 * deactivates the checkpoint, which takes the hoop, glow and marker with it.
 */
#include "content/scenes/missions/checkpoint.h"

#include "content/art/effects/effect_materials.h"
#include "content/templates/props.h"
#include "engine/render/mesh_builder.h"
#include "game/dragon/ring_pulse.h"
#include "game/world/explore/ring.h"
#include "toolkit/creature/player_trigger.h"
#include "toolkit/radar/radar.h"

namespace vandrel {
namespace {

constexpr float kRadius = 9;
constexpr Color kGold = Color::Hex(0xffc23c);
constexpr Color kPaleGold = Color::Hex(0xffeaa8);
/// Alpha 0 glows.
constexpr Color kJewel = Color::Hex(0x6ff0ff, 0);

// A point in the hoop's own upright plane: 0 degrees is on the right and 90 at the top.
Vec3 OnHoop(float degrees, float radius) { return AngleAxis(degrees, kForward) * kRight * radius; }

void AddWing(MeshBuilder& builder) {
    constexpr int kFeathers = 5;
    for (int i = 0; i < kFeathers; ++i) {
        // Roots run down the right side from 22 to -22 degrees. The feathers shorten from 8 at the
        // top to 3.6 at the bottom and turn faster than their roots, from 42 to -26 degrees, which
        // fans the wing out.
        const Vec3 root = OnHoop(22 - 11.0f * i, kRadius);
        const Vec3 reach = OnHoop(42 - 17.0f * i, 8 - 1.1f * i);
        builder.Tube({{{root, kGold}, 0.5f, 0.5f},
                      {{root + reach * 0.55f - kUp * 0.5f, kGold}, 0.95f, 0.3f},
                      {{root + reach + kUp * 0.6f, kPaleGold}, 0}},
                     4, MeshBuilder::Ends::Capped, kForward);
    }
}

MeshPtr MakeHoop() {
    MeshBuilder builder;
    AddWing(builder);
    // Must come after the one wing and before the rim and jewels, which already go all the way
    // round and would be doubled.
    builder.MirrorX();

    builder.color = kGold;
    std::vector<MeshBuilder::Joint> rim;
    // The end is included: 31 joints, the last on top of the first, close the circle, so the tube
    // can do without caps.
    for (float degrees = 0; degrees <= 360; degrees += 12) rim.push_back({OnHoop(degrees, kRadius), 0.55f});
    builder.Tube(rim, 6, MeshBuilder::Ends::Open, kForward);

    builder.color = kJewel;
    builder.Ellipsoid(OnHoop(90, kRadius + 0.6f), {1.2f, 2.1f, 1.2f}, 4, 2);
    for (const float degrees : {50, 130, 230, 270, 310}) builder.Ellipsoid(OnHoop(degrees, kRadius), Vec3(1), 4, 2);
    return builder.Build();
}

void Pass(Object& checkpoint) {
    // The pulse is given plain values and not the checkpoint, which goes inactive right after. It
    // appears 9 ahead along the way through, as wide as the hoop.
    RingPulse::Spawn(checkpoint.Forward(), checkpoint.Position() + checkpoint.Forward() * kRadius, 2 * kRadius,
                     kPaleGold, 0.5f);
    checkpoint.SetActive(false);
}

}  // namespace

Object& AddCheckpoint(ThingMonitor& monitor, std::string name, Vec3 center, Vec3 wayThrough) {
    // Built at the first call and shared by every checkpoint after that.
    static const MeshPtr hoop = MakeHoop();

    Object& checkpoint = monitor.Owner().CreateChild(std::move(name));
    checkpoint.SetPose(center, LookRotation(wayThrough));
    checkpoint.Add<Thing>().runtimeSet = monitor.Set;
    auto& trigger = checkpoint.Add<SphereCollider>();
    trigger.isTrigger = true;
    // One less than the hoop's radius, so that brushing the rim from outside does not count as
    // flying through.
    trigger.radius = kRadius - 1;
    checkpoint.Add<PlayerTrigger>().entered.Wire([self = Ref(checkpoint)](Creature&) { Pass(*self); });

    Material gilded = kPolished;
    gilded.emission = kGold.Shaded(0.3f);
    checkpoint.CreateChild("Hoop").Add<MeshRenderer>(hoop, gilded);
    Ring glow{center, wayThrough, kRadius - 1};
    glow.Draw(checkpoint, "Glow", EffectMaterial("Ring"));
    glow.Show(kPaleGold, 1.4f);
    // The marker ignores both ranges, so a checkpoint shows however far away it is.
    checkpoint.CreateChild("Marker").Add<RadarMarker>().settings = {.sprite = FindSprite("marker_flag"),
                                                                    .color = kGold,
                                                                    .ignoreRadarRange = true,
                                                                    .onCompassBar = true,
                                                                    .ignoreCompassRange = true,
                                                                    .keepsToCompassEnds = true};
    return checkpoint;
}

}  // namespace vandrel
