/*
 * Turns a mission entry into an island: a flight path, the land and beach around it, camps,
 * monuments and sea stacks. The constructor plots the path and works out the plans, and Build
 * later turns them into objects. HeightAt is the centre of it all: it takes the chapter's relief,
 * cuts the valley along the path and lets the coast shape the edge, and the route, the camps and
 * the monuments are all set by its heights. Relief, valley and scenery are seeded with the
 * mission's id, so a mission keeps its landscape from one run to the next.
 */
#include "content/scenes/missions/mission_course.h"

#include "content/art/scenery/plumes.h"
#include "content/scenes/missions/chapters.h"
#include "content/scenes/missions/mission_route.h"
#include "engine/math/noise.h"
#include "engine/math/random.h"

namespace vandrel {
namespace {

using namespace Landforms;
using Kind = MissionRules::Kind;

// Metres.
constexpr float kHalfIsland = 520;
constexpr int kResolution = 257;
constexpr float kCanyonDepth = 52;
constexpr float kArenaRadius = 62;
/// No tree or rock stands this near the straight way from one checkpoint to the next.
constexpr float kClearWay = 17;
constexpr float kFreeboard = 1.2f;
constexpr int kLegsBetweenCamps = 3;

/// Alpha 0 glows.
constexpr Color kLava = Color::Hex(0xff6a14, 0);
constexpr Plume kEruption{
    .color = Color::Hex(0x38262c, 0.75f), .sourceRadius = 18, .height = 330, .width = 150, .puffs = 30};

// Even legs give 1 and odd ones -1, so whatever uses it changes sides from leg to leg.
float SideOf(int leg) { return leg % 2 == 0 ? 1 : -1; }

}  // namespace

// Members are set up in the order the class declares them, whatever the order here. Plan reads the
// mission and the path and asks HeightAt, which needs the coast, so those three must be declared
// before the land.
MissionCourse::MissionCourse(const MissionEntry& entry)
    : mission(entry),
      path(PlotRoute(entry)),
      coast({{-kHalfIsland, -kHalfIsland},
             {kHalfIsland, -kHalfIsland},
             {kHalfIsland, kHalfIsland},
             {-kHalfIsland, kHalfIsland}}),
      land(Plan()),
      beach(coast.MakeBeach(Paint())) {}

float MissionCourse::FloorAt(Vec2 point) const {
    const Chapter& chapter = ChapterOf(mission.chapter);
    // No swell gives the middle of the chapter's range, 17.5 for a floor from 13 to 22. The seed
    // is moved by 7 so that the floor does not repeat the relief's pattern.
    const float height = chapter.floor.At(0.5f + 0.8f * Swell(point, 150, mission.id + 7));
    // Warning circles must show, and a guardian needs ground to stand on.
    const bool dry =
        mission.kind == Kind::Storm || (mission.kind == Kind::Boss && Distance(point, path.back()) < 2 * kArenaRadius);
    // Where it must be dry, the floor is lifted 1.2 above the sea: at Turquoise Shoals, with its
    // sea at 2.2, a floor of -2.5 becomes 3.4. Elsewhere it goes no lower than 0, which still
    // leaves that lagoon under water.
    return std::max(height, dry ? chapter.light.sea.level + kFreeboard : 0);
}

// Canyons narrow as the chapters go on, from 30 in chapter 1 to 24 in chapter 7.
float MissionCourse::ValleyHalfWidth() const { return mission.kind == Kind::Canyon ? 31 - mission.chapter : 40; }

float MissionCourse::HeightAt(Vec2 point) const {
    float height = ChapterOf(mission.chapter).relief(point, mission.id);
    const Vec2 ragged = Wander(point, 48, 9, mission.id);
    // Metres beyond the valley's edge, negative inside it. It is measured from the displaced
    // point, so the walls are ragged and not parallel to the path.
    float outside = DistanceToPath(ragged, path) - ValleyHalfWidth();
    // The smaller of the two distances joins the round arena to the valley as one open space.
    if (mission.kind == Kind::Boss) outside = std::min(outside, Distance(ragged, path.back()) - kArenaRadius);

    // The share of natural land: 0 on the valley floor, one half at 31 metres out, 1 from 62 on.
    float share = SmoothStep(0, 62, outside);
    if (mission.kind == Kind::Canyon) {
        // The edges are given in reverse, so the lift is the full 52 up to 70 metres out and gone
        // by 190. The walls then rise in two steps, with a ledge at half height between 15 and 20
        // metres.
        height += kCanyonDepth * SmoothStep(190, 70, outside);
        share = (SmoothStep(0, 15, outside) + SmoothStep(20, 42, outside)) / 2;
    }
    // Beyond the walls the floor has no weight, so its noise is not worked out there.
    if (share < 1) height = Lerp(FloorAt(point), height, share);
    return coast.Hem(point, coast.Bluffs(point, height));
}

// A point on a leg, with along running from 0 at its start to 1 at its end, moved sideways by
// offset. Positive is to the right of the way: heading (0, 1), the offset points to (1, 0). The
// leg must have a stop after it.
Vec2 MissionCourse::Beside(int leg, float offset, float along) const {
    const Vec2 way = Normalize(path[leg + 1] - path[leg]);
    return Lerp(path[leg], path[leg + 1], along) + Vec2(way.y, -way.x) * offset;
}

std::vector<Vec3> MissionCourse::Route() const {
    std::vector<Vec3> route;
    // The size before the push is the index of the stop being added, so the start asks for flying
    // height 0, the next stop for 1.
    for (const Vec2& stop : path) {
        route.push_back(FromXZ(stop, HeightAt(stop) + FlyingHeight(mission, static_cast<int>(route.size()))));
    }
    return route;
}

std::vector<Vec3> MissionCourse::Camps() const {
    std::vector<Vec3> camps;
    // Starts on the second leg and leaves out the last: 8 checkpoints give camps on legs 1 and 4.
    // Each stands 9 metres inside the valley's edge, and the sides alternate.
    for (int leg = 1; leg + 1 < mission.checkpoints; leg += kLegsBetweenCamps) {
        const Vec2 point = Beside(leg, -SideOf(leg) * (ValleyHalfWidth() - 9));
        camps.push_back(FromXZ(point, HeightAt(point)));
    }
    return camps;
}

GroundPaint MissionCourse::Paint() const {
    const Chapter& chapter = ChapterOf(mission.chapter);
    // Palette and lava flag are copied, so the paint does not depend on the course once it is
    // made.
    return [palette = chapter.biome().palette, lava = chapter.lava](Vec3 point, Vec3 normal) {
        const Color ground = palette.At(point, normal);
        // Lava keeps off ground below 10, such as the shore. Above that it runs in veins where the
        // noise crosses zero: pure lava within 0.015 of it, plain ground from 0.12 on.
        if (!lava || point.y < 10) return ground;
        // Each facet takes one colour, so a bank that cools over several facets shows no saw teeth.
        return Lerp(kLava, ground, SmoothStep(0.015f, 0.12f, std::abs(Noise(XZ(point) / 120.0f, 5))));
    };
}

LandPlan MissionCourse::Plan() const {
    // The height function holds this course's address, so the course must stay where it is for as
    // long as the plan's height is in use.
    LandPlan plan{.area = {Vec2(-kHalfIsland), Vec2(kHalfIsland)},
                  .resolution = kResolution,
                  .height = [this](Vec2 point) { return HeightAt(point); },
                  .biome = ChapterOf(mission.chapter).biome(),
                  .paint = Paint(),
                  .seed = mission.id};
    for (int leg = 0; leg < mission.checkpoints; ++leg) {
        // Strings circles along the leg no further apart than their radius, so they overlap
        // without gaps. A leg of 100 metres gets 6 of them, 16.7 apart. Its end needs none, being
        // the start of the next leg or the finish, cleared below.
        const int steps = CeilToInt(Distance(path[leg], path[leg + 1]) / kClearWay);
        for (int step = 0; step < steps; ++step)
            plan.clearings.push_back({Beside(leg, 0, float(step) / steps), kClearWay});
    }
    plan.clearings.push_back({path.front(), 2 * kClearWay});
    plan.clearings.push_back({path.back(), mission.kind == Kind::Boss ? kArenaRadius : 2 * kClearWay});
    PlanMonuments(plan);
    PlanCamps(plan);
    return plan;
}

void MissionCourse::PlanMonuments(LandPlan& plan) const {
    // One sequence serves all the monuments, so adding, removing or reordering a draw changes each
    // one that follows.
    SeededRandom random(mission.id);
    for (int leg = 0; leg < mission.checkpoints; ++leg) {
        for (const Monument& monument : ChapterOf(mission.chapter).monuments) {
            for (const float side : {-1.0f, 1.0f}) {
                SceneryPlacement placed{.kind = monument.kind,
                                        .yaw = random.Between(0, 360),
                                        .scale = random.In(monument.scale),
                                        .variant = random.Below(VariantCount(monument.kind)),
                                        .tint = monument.tint};
                // Half the diagonal of the model's footprint, so it holds whichever way the
                // monument is turned.
                const float radius =
                    Length(Flat(ModelOf(placed.kind, placed.variant).mesh->bounds.HalfSize())) * placed.scale;
                // The near edge ends up 34 to 59 metres from its own leg.
                const float offset = 2 * kClearWay + radius + random.Between(0, 25);
                const Vec2 point = Beside(leg, side * offset, random.Value());
                // Sunk to the lowest ground about its foot.
                float lowest = kInfinity;
                // Samples four points halfway out to the edge. The height stored below is relative
                // to the ground at the centre and never above 0: with 30 at the centre and 26 at
                // the lowest point, the monument sinks by 4.
                for (float yaw = 0; yaw < 360; yaw += 90)
                    lowest = std::min(lowest, HeightAt(point + XZ(YawDirection(yaw)) * radius / 2.0f));
                placed.position = FromXZ(point, std::min(0.0f, lowest - HeightAt(point)));

                // The offset clears only the monument's own leg. The route winds, so the other
                // legs and the finish have to be checked as well.
                const bool inTheWay = DistanceToPath(point, path) < kClearWay + radius ||
                                      Distance(point, path.back()) < kArenaRadius + radius;
                if (!inTheWay && random.Chance(0.8f)) plan.landmarks.push_back(placed);
            }
        }
    }
}

void MissionCourse::PlanCamps(LandPlan& plan) const {
    // Sets a prop at a bearing and distance from the centre and turns it to face back inwards. Its
    // height of 0 means on the ground.
    const auto put = [&](Scenery kind, Vec2 center, float yaw, float radius, float scale) {
        plan.landmarks.push_back({kind, FromXZ(center) + YawDirection(yaw) * radius, yaw + 180, scale});
    };
    for (const Vec3& camp : Camps()) {
        // A camp under water gets no props, though Camps still lists it.
        if (camp.y < ChapterOf(mission.chapter).light.sea.level) continue;
        const Vec2 center = XZ(camp);
        plan.clearings.push_back({center, 14});
        put(Scenery::Hut, center, 0, 10, 1);
        put(Scenery::Banner, center, 90, 9, 1.3f);
        put(Scenery::Brazier, center, 180, 8, 1.2f);
        put(Scenery::Crate, center, 290, 9, 1.2f);
    }
    // The finish, and a guardian's arena, are ringed with fire and flags.
    const float radius = mission.kind == Kind::Boss ? kArenaRadius - 12 : ValleyHalfWidth() - 6;
    // The bearing from the finish back to the stop before it, from which the player arrives. Nine
    // props stand from 52 to 308 degrees round from there, which leaves 104 degrees open for the
    // way in.
    const float entrance = YawOf(FromXZ(path[path.size() - 2] - path.back()));
    for (int i = 0; i <= 8; ++i)
        put(i % 2 ? Scenery::Brazier : Scenery::Banner, path.back(), entrance + 52 + 32 * i, radius, 1.7f);
}

void MissionCourse::BuildSeaStacks(Object& parent) const {
    const Monument& monument = ChapterOf(mission.chapter).monuments.front();
    SeededRandom random(mission.id);
    // Eighteen stacks, one to every 20 degrees. A shift of at most 16 keeps neighbours 4 or more
    // degrees apart.
    for (float yaw = 0; yaw < 360; yaw += 20) {
        const Vec3 way = YawDirection(yaw + random.Between(0, 16));
        // The distance to the square island's edge along this bearing: 520 straight ahead, about
        // 735 towards a corner. A fixed radius would put the corner stacks on land.
        const float shore = kHalfIsland / std::max(std::abs(way.x), std::abs(way.z));
        PlaceScenery(parent,
                     {.kind = monument.kind,
                      .position = way * (shore + random.Between(70, 200)),
                      .yaw = yaw,
                      .scale = 1.6f * random.In(monument.scale),
                      .variant = static_cast<int>(yaw),
                      .tint = monument.tint},
                     0);
    }
}

// Only sets up what the constructor has already planned. Each call creates a new Island and a new
// Coast.
void MissionCourse::Build() const {
    Object& island = Object::Create("Island");
    land.Build(island);
    Object& shore = Object::Create("Coast");
    BuildBeach(shore, beach);
    BuildSeaStacks(shore);
    coast.BuildWalls(shore);
    // The origin is where the volcano has its crater, so the plume rises from the crater's floor.
    if (ChapterOf(mission.chapter).lava) AddPlume(island, kUp * HeightAt({}), kEruption);
}

}  // namespace vandrel
