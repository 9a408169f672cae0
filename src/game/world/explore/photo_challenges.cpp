/*
 * Holds the table of photo challenges and decides which of them a camera view completes. Check
 * runs the test of each open challenge, stores its flag, pays its gems and returns the new ones;
 * NextHint reads the same flags to name what is left. The tests share InView, which asks whether
 * one point is in the picture, except for two that go by the camera's place or the running event.
 */
#include "game/world/explore/photo_challenges.h"

#include "engine/device/log.h"
#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "engine/scene/scene.h"
#include "game/core/enemies.h"
#include "game/core/loc.h"
#include "game/core/open_world_modes.h"
#include "game/core/open_world_placement.h"
#include "game/core/wallet.h"
#include "game/world/combat/open_world_events.h"
#include "game/world/explore/open_world_thermals.h"

namespace vandrel::PhotoChallenges {
namespace {

/// What lies within this share of the picture's edge does not count.
constexpr float kBorder = 0.08f;
constexpr float kBodyHeight = 2;
constexpr std::size_t kHintedChallenges = 2;

// In viewport space x and y run from 0 to 1 across the picture and z is the distance ahead,
// negative behind the camera. With the border of 0.08 a point must lie between 0.08 and 0.92, so
// one at x 0.95 fails.
bool InView(Vec3 point, const Camera& camera, float range) {
    const Vec3 seen = camera.WorldToViewport(point);
    return seen.z > 0 && seen.z < range && std::min(seen.x, seen.y) > kBorder && std::max(seen.x, seen.y) < 1 - kBorder;
}

template <class Test>
auto CountCreatures(const Camera& camera, float range, Test counts) {
    return std::ranges::count_if(FindAll<Creature>(), [&](const Creature* creature) {
        return counts(*creature) && InView(creature->Position() + kUp * kBodyHeight, camera, range);
    });
}

// The result keeps only a view of the text, which must outlive it; the string literals below do.
auto Named(std::string_view part) {
    return [part](const Creature& creature) { return Contains(creature.Name(), part); };
}

bool ShowsElderWyrm(const Camera& camera) { return CountCreatures(camera, 140, Named("Elder Wyrm")) >= 1; }
bool ShowsFrostWyrm(const Camera& camera) { return CountCreatures(camera, 140, Named("Frost Wyrm")) >= 1; }
bool ShowsFamily(const Camera& camera) { return CountCreatures(camera, 45, Named("Your Hatchling")) >= 3; }
bool ShowsRaiders(const Camera& camera) { return CountCreatures(camera, 90, IsEnemy) >= 2; }

Vec3 PeakOf(const Terrain& terrain) {
    constexpr int kSteps = 40;
    // Any real height beats this start. The loops sample 39 by 39 inner grid points, every 25
    // metres on a terrain 1000 wide, so the result is near the peak rather than exactly on it.
    Vec3 peak{0, -kInfinity, 0};
    for (int column = 1; column < kSteps; ++column) {
        for (int row = 1; row < kSteps; ++row) {
            Vec3 point = terrain.Position() + terrain.Size() * Vec3(column, 0, row) / static_cast<float>(kSteps);
            point.y = terrain.HeightAt(point);
            if (point.y > peak.y) peak = point;
        }
    }
    return peak;
}

// Goes by where the camera is, not by what it sees: within 90 of the highest point found on the
// terrain under Scene_03.
bool IsAtKaelsPeak(const Camera& camera) {
    for (const Terrain* terrain : OpenWorldPlacement::GetTerrains()) {
        if (terrain->Owner().Root().Name() == "Scene_03") return Distance(camera.Position(), PeakOf(*terrain)) <= 90;
    }
    return false;
}

bool ShowsThermal(const Camera& camera) {
    const auto* thermals = Find<OpenWorldThermals>();
    for (int i = 0; thermals && i < thermals->Count(); ++i) {
        if (InView(thermals->ThermalPosition(i) + kUp * 40.0f, camera, 200)) return true;
    }
    return false;
}

bool ShowsDecoratedNest(const Camera& camera) {
    return std::ranges::any_of(AllObjects(), [&](const Object* object) {
        return object->Name().starts_with("Nest Decoration") && InView(object->Position() + kUp, camera, 60);
    });
}

bool IsInLightningStorm(const Camera&) {
    const auto* events = Find<OpenWorldEvents>();
    return events && events->Running() == OpenWorldEvents::Kind::LightningStorm;
}

// The id becomes the saved key, as storm becomes PhotoCh_storm, so changing one forgets its
// completion. The order decides which hints come first.
constexpr Challenge kAll[] = {
    {"elder", "Photograph the Elder Wyrm", 20, ShowsElderWyrm},
    {"frost", "Photograph the Frost Wyrm", 25, ShowsFrostWyrm},
    {"family", "A family picture: 3 hatchlings", 15, ShowsFamily},
    {"kael", "A picture at Kael's peak", 15, IsAtKaelsPeak},
    {"thermal", "Photograph a thermal", 10, ShowsThermal},
    {"raiders", "Two enemy dragons in one picture", 10, ShowsRaiders},
    {"nest", "Your decorated nest", 10, ShowsDecoratedNest},
    {"storm", "A picture during a lightning storm", 15, IsInLightningStorm},
};

}  // namespace

std::span<const Challenge> All() { return kAll; }
std::string Key(const Challenge& challenge) { return std::string("PhotoCh_") + challenge.id; }
bool Done(const Challenge& challenge) { return Preferences::GetFlag(Key(challenge)); }
int DoneCount() { return static_cast<int>(std::ranges::count_if(kAll, Done)); }
bool Here() { return Scenes::Current() == OpenWorldModes::kSceneName; }

std::vector<Challenge> Check(const Camera* camera) {
    const Wallet::Transaction together;
    std::vector<Challenge> completed;
    for (const Challenge& challenge : kAll) {
        bool shown = false;
        // The result stays false unless the test runs to its end, so a test that fails part way
        // pays nothing.
        if (camera && Here() && !Done(challenge)) Log::Guard([&] { shown = challenge.check(*camera); });
        if (!shown) continue;
        Preferences::SetFlag(Key(challenge), true);
        Wallet::Pay(0, challenge.gems);
        completed.push_back(challenge);
    }
    // One save covers all the flags set above, and a picture that completes nothing skips it.
    if (!completed.empty()) Preferences::Save();
    return completed;
}

std::string NextHint() {
    if (!Here()) return {};
    std::vector<std::string> names;
    for (const Challenge& challenge : kAll) {
        // Takes the first two open ones in table order; an empty list therefore means that all are
        // done.
        if (names.size() < kHintedChallenges && !Done(challenge)) names.push_back(Loc::T(challenge.name));
    }
    if (names.empty()) return Loc::T("All photo challenges done!");
    return Format("{0} {1}/{2}{3}{4}", Loc::T("Photo challenges"), DoneCount(), All().size(), Loc::Colon(),
                  Join(names, "  |  "));
}

}  // namespace vandrel::PhotoChallenges
