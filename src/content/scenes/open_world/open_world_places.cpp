#include "content/scenes/open_world/open_world_places.h"

namespace vandrel::OpenWorldPlaces {
namespace {

constexpr float kFightRadius = 28;
constexpr float kLandingRadius = 9;
constexpr float kOpenRadius = 16;
/// Crowns and boulders reach this far from where they stand.
constexpr float kOverhang = 8;

constexpr Vec2 kScouts{660, 300};
constexpr Vec2 kEliteLairs[] = {{300, 320}, {820, 700}, {760, 1340}, {1120, 130}, {150, 860}, {660, 210}, {880, 1150}};
constexpr Vec2 kSentries[] = {{1060, 65}, {1090, 190}, {1165, 85}};
constexpr Vec2 kLoreStones[] = {{1205, 215}, {120, 380}, {60, 1450}, {560, 505},  {905, 60}, {940, 1460},
                                {690, 720},  {1040, 30}, {320, 980}, {470, 1180}, {400, 90}, {1180, 60}};
constexpr Vec2 kMemoryOrbs[] = {{70, 610}, {655, 875}, {70, 1320}, {600, 1330}, {1070, 170}, {760, 600}};
/// The story's rings and escort routes.
constexpr Vec2 kWaypoints[] = {{180, 1060}, {120, 1180}, {200, 1310}, {330, 1370}, {400, 1250},
                               {560, 1420}, {700, 1460}, {860, 1410}, {950, 1260}, {880, 1100},
                               {700, 1050}, {420, 760},  {470, 880},  {520, 990},  {600, 1090},
                               {160, 700},  {270, 790},  {390, 720},  {320, 600}};
/// Where the seeded searches put the raider camps, the Elder Wyrm, and the perches and secrets on these heights.
constexpr Vec2 kCampsAndLair[] = {{124, 164}, {285, 1574}, {684, 1148}, {1169, 151},
                                  {208, 819}, {367, 1314}, {726, 1445}};
constexpr Vec2 kHighAndLowPlaces[] = {{875, 562},  {312, 156},  {47, 1398},  {891, 1586},
                                      {625, 1562}, {1141, 253}, {1253, 141}, {440, 200}};
/// Where fast travel arrives.
constexpr Vec2 kRegionCenters[] = {{250, 1375}, {750, 1375}, {1150, 150}};

void Add(std::vector<Site>& sites, std::span<const Vec2> centers, float radius) {
    for (const Vec2& center : centers) sites.push_back({center, radius});
}

}  // namespace

std::vector<Site> LevelSites() {
    std::vector<Site> sites;
    Add(sites, kLoreStones, kLandingRadius / 2);
    Add(sites, kMemoryOrbs, kLandingRadius / 2);
    Add(sites, kSentries, kLandingRadius);
    Add(sites, kScorchMarks, kLandingRadius * 1.5f);
    Add(sites, std::array{kLoneNest, kFrostEgg, kValleyHollow, kForestDen}, kLandingRadius * 1.5f);
    Add(sites, kEliteLairs, kFightRadius);
    Add(sites, std::array{kNest, kDesertCamp, kScouts, kFrostGuards, kSprings}, kFightRadius);
    Add(sites, std::array{kChiefLair, kHideout}, kFightRadius * 1.8f);
    return sites;
}

std::vector<Site> OpenSites() {
    std::vector<Site> sites = LevelSites();
    for (Site& site : sites) site.radius += kOverhang;
    Add(sites, kWaypoints, kOpenRadius);
    Add(sites, kRegionCenters, kOpenRadius);
    Add(sites, kCampsAndLair, kFightRadius + kOverhang);
    Add(sites, kHighAndLowPlaces, kOpenRadius);
    Add(sites, std::array{kKaelPeak, kFrostPass}, kOpenRadius);
    sites.push_back({kStart, kHomeRadius});
    return sites;
}

}  // namespace vandrel::OpenWorldPlaces
