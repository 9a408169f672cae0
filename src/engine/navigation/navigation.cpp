/*
 * Connects the public components and queries to the shared NavWorld. Areas and obstacles only mark
 * its survey as out of date, while the immediate queries bake the tiles they need before they read
 * the mesh.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/backend/nav_route.h"

namespace vandrel {

void NavArea::OnEnable() { NavWorld::Get().Invalidate(); }
void NavArea::OnDisable() { NavWorld::Get().Invalidate(); }
void NavArea::OnMoved() { NavWorld::Get().Invalidate(); }
void NavArea::OnUpdate() { NavWorld::Get().BakeSome(); }

void NavObstacle::OnEnable() { NavWorld::Get().Invalidate(); }
void NavObstacle::OnDisable() { NavWorld::Get().Invalidate(); }
void NavObstacle::OnMoved() { NavWorld::Get().Invalidate(); }

NavSettings& NavSettings::Current() { return NavWorld::Get().settings; }

std::optional<Vec3> Navigation::Nearest(Vec3 point, float maxDistance) {
    NavWorld& world = NavWorld::Get();
    world.BakeNow({XZ(point) - maxDistance, XZ(point) + maxDistance});
    const NavPlace place = world.Locate(point, Vec3(maxDistance));
    // Locate searches a box, whose corners lie farther off than maxDistance, so the true distance
    // is checked as well.
    return place && Distance(place.point, point) <= maxDistance ? std::optional(place.point) : std::nullopt;
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to) {
    if (IsNowhere(from) || IsNowhere(to)) return {};
    NavWorld& world = NavWorld::Get();
    NavRoute route;
    world.BakeNow({glm::min(XZ(from), XZ(to)), glm::max(XZ(from), XZ(to))});
    route.Plan(from, to);
    // The way may lead outside the rectangle between the two ends. If the plan still depends on
    // waiting tiles, all of them are baked and it is made again.
    if (route.IsProvisional()) {
        world.BakeNow({Vec2(-kInfinity), Vec2(kInfinity)});
        route.Plan(from, to);
    }
    return {route.Status(), route.Corners()};
}

}  // namespace vandrel
