/*
 * Gathers the fixed places, story places and search results into lists of circles that shape and
 * clear the land. The level sites are the base: the open sites start from them, widen them and add
 * places that are cleared without being levelled. Raider nests and glades are separate lists
 * around the camps and lairs.
 */
#include "content/scenes/open_world/open_world_places.h"

#include "game/progress/journal_data.h"
#include "game/progress/story_data.h"

namespace vandrel::OpenWorldPlaces {
namespace {

constexpr float kFightRadius = 28;
constexpr float kLandingRadius = 9;
constexpr float kOpenRadius = 16;
/// Crowns and boulders reach this far from where they stand.
constexpr float kOverhang = 8;

// These lairs get level ground. The elites' lair on the ridge is left out, because it is meant to
// slope.
constexpr Vec2 kEliteLairs[] = {{300, 320}, {820, 700}, {760, 1340}, {1120, 130}, {150, 860}, {660, 210}, {880, 1150}};
/// Where the seeded searches put the raider camps, the Elder Wyrm, and the perches and secrets on these heights.
constexpr Vec2 kCamps[] = {{124, 164}, {285, 1574}, {684, 1148}, {1169, 151}, {208, 819}, {367, 1314}};
constexpr Vec2 kElderLair{726, 1445};
// Metres from their middles that the nests' woven rims reach.
constexpr float kCampNestRadius = 6;
constexpr float kElderNestRadius = 9;
// Used for a glade alone; the level ground near it comes from the guards' site, 38 m away.
constexpr Vec2 kFrostLair{1072, 116};
constexpr float kGladeRadius = 45;
constexpr Vec2 kHighAndLowPlaces[] = {{875, 562},  {312, 156},  {47, 1398},  {891, 1586},
                                      {625, 1562}, {1141, 244}, {1253, 141}, {440, 200}};
/// Where fast travel arrives.
constexpr Vec2 kRegionCenters[] = {{250, 1375}, {750, 1375}, {1150, 150}};

void Add(std::vector<Site>& sites, std::span<const Vec2> centers, float radius) {
    for (const Vec2& center : centers) sites.push_back({center, radius});
}

}  // namespace

std::vector<Site> LevelSites() {
    std::vector<Site> sites;
    Add(sites, JournalData::kLoreStones, kLandingRadius / 2);
    for (const StoryData::Secret& orb : StoryData::Secrets()) sites.push_back({orb.place, kLandingRadius / 2});
    for (const char* sentry : {"sentry1", "sentry2", "sentry3"})
        sites.push_back({StoryData::Place(sentry), kLandingRadius});
    // Radii are multiples of two base sizes: 9 * 1.5 = 13.5 m here, and 28 * 1.8 = 50.4 m for the
    // two large lairs below.
    Add(sites, kScorchMarks, kLandingRadius * 1.5f);
    Add(sites, std::array{kLoneNest, kFrostEgg, kValleyHollow, kForestDen}, kLandingRadius * 1.5f);
    Add(sites, kEliteLairs, kFightRadius);
    Add(sites, std::array{kNest, kDesertCamp, StoryData::Place("scouts"), kFrostGuards, kSprings}, kFightRadius);
    Add(sites, std::array{kChiefLair, kHideout}, kFightRadius * 1.8f);
    return sites;
}

std::vector<Site> OpenSites() {
    std::vector<Site> sites = LevelSites();
    // Must run before the sites below are added, as it widens whatever is in the list: a fight's
    // 28 m becomes 36. The later sites bring their final radius.
    for (Site& site : sites) site.radius += kOverhang;
    for (const auto& [name, place] : StoryData::Places()) sites.push_back({place, kOpenRadius});
    Add(sites, kRegionCenters, kOpenRadius);
    // Camps are cleared but not levelled, since their places were found on these heights.
    Add(sites, kCamps, kFightRadius + kOverhang);
    sites.push_back({kElderLair, kFightRadius + kOverhang});
    Add(sites, kHighAndLowPlaces, kOpenRadius);
    sites.push_back({kKaelPeak, kOpenRadius});
    sites.push_back({kPeakLair, kFightRadius});
    sites.push_back({kStart, kHomeRadius});
    return sites;
}

std::vector<Site> RaiderNests() {
    // The Elder Wyrm's nest is not at the lair's middle: (726, 1445) plus (0, 27) gives (726,
    // 1472).
    std::vector<Site> sites{{kElderLair + kElderNestOffset, kElderNestRadius}};
    Add(sites, kCamps, kCampNestRadius);
    return sites;
}

std::vector<Site> Glades() {
    std::vector<Site> sites{{kFrostLair, kGladeRadius}};
    // At 45 m a glade reaches 9 m beyond the camp's clearing of 36.
    Add(sites, kCamps, kGladeRadius);
    sites.push_back({kElderLair, kGladeRadius});
    return sites;
}

}  // namespace vandrel::OpenWorldPlaces
