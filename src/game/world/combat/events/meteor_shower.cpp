/*
 * Drops glowing stones around the player's path and pays for those picked up after landing.
 * StartMeteors fills stones and stoneTargets in step, and UpdateMeteors moves the stones itself,
 * pairing the two lists by index. The event ends when no stone is left or the time is up.
 */
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "game/core/loc.h"
#include "game/core/spawning.h"
#include "game/core/wallet.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/combat/open_world_events.h"

namespace vandrel {
namespace {

// Where the stones land, from the player.
constexpr Range kLead{60, 220};
constexpr Range kAside{-140, 140};
constexpr float kRestHeight = 1.5f;
// Where they come from, from there.
constexpr Range kSlant{-60, 60};
constexpr float kFallHeight = 160;

constexpr float kFallSpeed = 45;
constexpr float kLandedWithin = 0.5f;
constexpr float kChestHeight = 2;
constexpr float kReach = 10;
constexpr float kStoneScale = 2.5f;
constexpr Color kStoneColor{1, 0.5f, 0.15f};

}  // namespace

bool OpenWorldEvents::StartMeteors() {
    timeLeft = meteorTime;
    // Without a template the loop never runs, the list stays empty and the start is reported as
    // failed.
    for (int i = 0; orbTemplate && i < meteors; ++i) {
        const float lead = Random().In(kLead);
        const Vec3 ahead = Ahead(lead, Random().In(kAside));
        const Vec3 target = WithY(ahead, Ground(ahead) + kRestHeight);
        // The stone starts this far from its landing point. A straight drop of 160 at speed 45
        // takes about 3.6 seconds, and the widest slant about 4.
        const Vec3 fall{Random().In(kSlant), kFallHeight, Random().In(kSlant)};

        Object& stone =
            *SpawnCopy(orbTemplate, {.position = target + fall, .scale = kStoneScale, .without = Without::Colliders});
        ColorProp(stone, kStoneColor);
        spawned.emplace_back(stone);
        stones.emplace_back(stone);
        stoneTargets.push_back(target);
    }
    return !stones.empty();
}

void OpenWorldEvents::UpdateMeteors() {
    const Vec3 chest = player->Position() + kUp * kChestHeight;
    for (std::size_t i = 0; i < stones.size(); ++i) {
        // A taken stone leaves an empty slot. Erasing it would shift the indices against
        // stoneTargets and lower the total shown to the player.
        if (!stones[i]) continue;
        const Vec3 position = MoveTowards(stones[i]->Position(), stoneTargets[i], kFallSpeed * Time::Delta());
        stones[i]->SetPosition(position);
        // Both conditions must hold: a stone still falling cannot be caught, however near it
        // passes. One that has landed stays at its target until the player comes within 10 of it.
        if (Distance(position, stoneTargets[i]) >= kLandedWithin || Distance(position, chest) >= kReach) continue;

        stones[i]->Destroy();
        stones[i] = nullptr;
        ++stonesTaken;
        Wallet::Pay(coinsPerMeteor);
        OpenWorldSfx::Play(OpenWorldSfx::Sound::Item);
    }

    // Tested before the clock, so taking the last stone in the final frame still earns the gems.
    if (StonesLeft() == 0) {
        Reward(0, meteorAllGems,
               Loc::T(Format("All {0} meteor stones collected! (+{1} coins on the way)", stonesTaken,
                             coinsPerMeteor * stonesTaken)));
    } else if (timeLeft <= 0) {
        EndEvent(Loc::T(Format("The meteor shower faded. You collected {0}/{1} stones", stonesTaken, stones.size())));
    } else {
        ShowLine(Format("Meteor stones {0}/{1}", stonesTaken, stones.size()));
    }
}

}  // namespace vandrel
