#include "engine/render/graphics.h"
#include "engine/render/quality.h"
#include "game/core/storm_state.h"
#include "playtest/staged_enemies.h"
#include "support/free_roam.h"

namespace vandrel {
namespace {

using FirstDrawsPlay = FreeRoamTest;

// Raiders and a boss come after the world's first picture, with their fire, sparks and lights, in a storm: none of it
// makes the driver build code mid-fight, at any quality, nor does the change from one quality to the next.
TEST_F(FirstDrawsPlay, AFightAfterTheLoadAsksTheDriverForNothingNew) {
    Resize({320, 180});
    Visit();
    Capture();
    StormState::ForceStorm = true;
    Pilot::Dragon().health.Reset(1e6f);
    Staged::Boss(60).Owner().Get<Creature>()->health.Reset(1e5f);
    for (Creature* enemy : Staged::Squad(6, 45)) enemy->health.Reset(1e4f);
    for (const int level : {Quality::kLow, Quality::kMedium, Quality::kHigh}) {
        Quality::SetLevel(level);
        int firstDraws = 0;
        for (int frame = 0; frame < FramesIn(2); ++frame) {
            pilot.FrameAgainst(*Pilot::NearestFoe(kInfinity));
            Capture();
            firstDraws += Graphics::Stats().firstDraws;
        }
        EXPECT_EQ(firstDraws, 0) << Quality::Name(level);
    }
    StormState::ForceStorm = false;
}

}  // namespace
}  // namespace vandrel
