/*
 * Runs a yearly orb hunt in the open world while a season is on. At the start it settles the
 * season, draws the orbs' places from a seed made of the year and the hunt's size, and leaves out
 * orbs that the preferences say were found. After that, every frame compares the player with the
 * remaining orbs and pays for those in reach, with a gem bonus for completing the set. An orb's
 * index ties together its place, its slot in the list and its saved flag, so the three must stay
 * in step.
 */
#include "game/world/explore/open_world_seasons.h"

#include "engine/device/clock.h"
#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "game/core/loc.h"
#include "game/core/spawning.h"
#include "game/core/wallet.h"
#include "game/progress/dragon_pass.h"
#include "game/ui/hud_toast.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/explore/pickup_parts.h"
#include "game/world/open_world_map.h"
#include "game/world/open_world_weather.h"

namespace vandrel {
namespace {

using Season = OpenWorldSeasons::Season;

struct Hunt {
    // Part of the preference keys: changing it forgets the finds of a running hunt.
    const char* id;
    // Also feeds the seed, so another count moves the whole hunt and not just its last orbs.
    int orbCount;
    const char* orbName;
    Color color;
    float height;  ///< Metres above the ground.
    const char* title;
    const char* bannerNoun;
    const char* toastNoun;
};

constexpr Hunt kWinter{"winter", 15, "Snowflake", {0.85f, 0.95f, 1}, 6, "WINTER FESTIVAL", "snowflakes", "Snowflakes"};
constexpr Hunt kGhost{"ghost", 13, "Ghost Egg", {0.7f, 0.4f, 1}, 2, "NIGHT OF GHOST EGGS", "ghost eggs", "Ghost eggs"};

constexpr int kSeedPerYear = 31;
constexpr int kTries = 30;
constexpr float kEdgeMargin = 60;
constexpr float kOrbScale = 1.5f;
constexpr float kReachHeight = 2;
constexpr float kBannerDelay = 4;
constexpr int kAllFoundXp = 250;

// None would fall through to the ghost hunt, so it must be ruled out first, as Begin does before
// it places orbs.
const Hunt& HuntOf(Season season) { return season == Season::Winter ? kWinter : kGhost; }

// Draws a terrain anew for each try, so one without a fitting point does not use up the tries.
// Needs at least one terrain, and gives the origin when every try fails.
Vec3 DrawGroundPoint(const TerrainList& terrains, SeededRandom& random) {
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const Terrain& terrain = *terrains[random.Below(static_cast<int>(terrains.size()))];
        if (const auto point = OpenWorldPlacement::RandomGroundPointOn(terrain, terrains, random, kEdgeMargin))
            return *point;
    }
    return {};
}

}  // namespace

Season OpenWorldSeasons::Current() {
    const std::string forced = Preferences::GetString("Season_Debug");
    if (forced == kWinter.id) return Season::Winter;
    if (forced == kGhost.id) return Season::Ghost;

    const DateTime today = Clock::Today();
    const std::pair monthAndDay(today.Month(), today.Day());
    // Pairs compare by month, then by day. The winter span crosses the new year, so one half is
    // enough: 20 December passes the first test and 5 January the second. The ghost span lies
    // within one year and needs both.
    if (monthAndDay >= std::pair(12, 15) || monthAndDay <= std::pair(1, 10)) return Season::Winter;
    if (monthAndDay >= std::pair(10, 25) && monthAndDay <= std::pair(11, 2)) return Season::Ghost;
    return Season::None;
}

// One month back, 5 January 2025 falls in December 2024 and 20 December 2024 in November 2024, so
// both give 2024.
int OpenWorldSeasons::Year() { return Clock::Today().AddMonths(-1).Year(); }

std::string OpenWorldSeasons::Key(int index) const { return WorldFlags::Numbered(keyPrefix, index); }

Routine OpenWorldSeasons::Begin() {
    OpenWorldWeather::ForceSnow = false;
    season = Current();
    if (season == Season::None) co_return;

    co_await NextFrame();
    const Hunt& hunt = HuntOf(season);
    keyPrefix = Format("Season_{0}_{1}_", hunt.id, Year());
    OpenWorldWeather::ForceSnow = season == Season::Winter;
    PlaceOrbs();
    if (orbs.empty()) co_return;

    co_await WaitSeconds(kBannerDelay);
    OpenWorldMap::Announce(
        Format("{0}! {1} {2} {3}", Loc::T(hunt.title), Loc::T("Find"), Total() - found, Loc::T(hunt.bannerNoun)), 6);
}

void OpenWorldSeasons::PlaceOrbs() {
    const TerrainList terrains = OpenWorldPlacement::GetTerrains();
    if (terrains.empty()) return;
    const Hunt& hunt = HuntOf(season);
    // The winter hunt of 2025 gets 15 + 31 * 2025 = 62790 on every visit.
    SeededRandom random(hunt.orbCount + kSeedPerYear * Year());
    for (int index = 0; index < hunt.orbCount; ++index) {
        // Drawn even for an orb already found, since skipping a draw would shift the places of the
        // orbs after it.
        const Vec3 position = DrawGroundPoint(terrains, random) + kUp * hunt.height;
        const bool taken = Preferences::GetFlag(Key(index));
        found += taken;
        // A null keeps the slot, so later indices still match their keys and Total() includes the
        // found orbs.
        orbs.emplace_back(taken ? nullptr : BuildOrb(position));
    }
}

Object* OpenWorldSeasons::BuildOrb(Vec3 position) const {
    const Hunt& hunt = HuntOf(season);
    return SpawnCopy(orbTemplate, {.name = hunt.orbName,
                                   .position = position,
                                   .parent = &Owner(),
                                   .scale = kOrbScale,
                                   .without = Without::Behaviour,
                                   .prepare = [&](Object& orb) {
                                       ShowForm(orb, Format("As {0}", hunt.orbName));
                                       ColorProp(orb, hunt.color);
                                   }});
}

void OpenWorldSeasons::OnUpdate() {
    const Creature* player = orbs.empty() ? nullptr : Creature::Player();
    if (!player) return;
    const Vec3 reach = player->Position() + kUp * kReachHeight;
    for (int index = 0; index < Total(); ++index) {
        if (orbs[index] && Distance(orbs[index]->Position(), reach) <= pickupRadius) Collect(index);
    }
}

void OpenWorldSeasons::Collect(int index) {
    const Wallet::Transaction together;
    std::exchange(orbs[index], nullptr)->Destroy();
    ++found;
    Preferences::SetFlag(Key(index), true);
    Wallet::Pay(coinsPerFind);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Egg);

    const std::string allFoundKey = keyPrefix + "all";
    // With 15 orbs, the find that makes 15/15 goes on to the bonus, unless this year's bonus flag
    // is already set.
    if (found < Total() || Preferences::GetFlag(allFoundKey)) {
        HudToast::Show(
            Format("{0} {1}/{2}  {3}", Loc::T(HuntOf(season).toastNoun), found, Total(), Loc::PlusCoins(coinsPerFind)),
            3);
    } else {
        Preferences::SetFlag(allFoundKey, true);
        Wallet::Pay(0, allFoundGems);
        DragonPass::AddXp(kAllFoundXp, "Seasonal event");
        OpenWorldMap::Announce(Loc::T("You found them all!") + "  " + Loc::PlusGems(allFoundGems), 5);
    }
    Preferences::Save();
}

// The flag is static and outlasts this component, so the forced snow has to be released here.
void OpenWorldSeasons::OnDisable() { OpenWorldWeather::ForceSnow = false; }

}  // namespace vandrel
