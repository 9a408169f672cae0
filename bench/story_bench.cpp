#include "game/core/open_world_modes.h"
#include "game/progress/story_progress.h"
#include "game/story/open_world_story.h"
#include "game_bench.h"
#include "playtest/follow.h"

namespace vandrel {
namespace {

/// The last chapter's defence, with the dialogue bar's live portrait before it.
void DefendingTheClutch(benchmark::State& state) {
    BenchGame game;
    StoryData::SetDifficulty(1);
    StoryData::SetChoice("chief", 1);
    StoryProgress::RecordChaptersDone(6);
    OpenWorldModes::Select(OpenWorldModes::Mode::Story);
    game.Start("OpenWorld");
    game.Until("Five heartbeats", 20);
    game.Capture();
    Pilot pilot(game);
    ReportFrames(state, game.Measure(15, true, [&] { FollowOneFrame(pilot); }));
}
GAME_BENCHMARK(DefendingTheClutch);

}  // namespace
}  // namespace vandrel
