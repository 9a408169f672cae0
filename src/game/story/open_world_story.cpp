/*
 * Carries the story through its life in the open world. Waking answers the atlas's and the map's
 * questions, start-up gathers the world and takes up the chapter that saved progress points to,
 * and each frame then runs the current step of the main and side tracks. A step that reports
 * itself complete hands its track to Next. Frames do nothing until start-up has set `ready`, and
 * the main track stands still while a memory plays.
 */
#include "game/story/open_world_story.h"

#include "game/core/loc.h"
#include "game/dragon/revive_guard.h"
#include "game/progress/story_progress.h"
#include "game/story/story_summary.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/story_choice.h"
#include "game/world/explore/open_world_burnables.h"
#include "game/world/explore/world_map_page.h"
#include "game/world/hatchlings.h"
#include "game/world/open_world_atlas.h"
#include "game/world/open_world_day_cycle.h"
#include "game/world/open_world_map.h"
#include "game/world/story_cinematic.h"

namespace vandrel {
namespace {

/// Until the terrains, the player and the other activities are there.
constexpr int kStartFrames = 3;
constexpr float kFirstChapterDelay = 2;
constexpr int kHideoutChapter = 4;
constexpr float kHideoutRadius = 170;
/// The time of day at which each chapter is taken up.
constexpr std::array<float, StoryData::kChapterCount> kChapterTimes{0.2f, 0.5f, 0.62f, 0.8f, 0.45f, 0.3f, 0.9f};

// Samples a 40 by 40 grid over the terrain without its borders, so i = 20 lies halfway across and
// 0 and 40 are never tried. Gives nothing when that scene's terrain is not in the list.
std::optional<Vec2> ValleyPeak(const TerrainList& terrains) {
    constexpr int kCells = 40;
    const Terrain* valley = nullptr;
    for (const Terrain* terrain : terrains) {
        if (terrain->Owner().Root().Name() == "Scene_03") valley = terrain;
    }
    if (!valley) return std::nullopt;
    Vec3 peak{0, -kInfinity, 0};
    for (int i = 1; i < kCells; ++i) {
        for (int j = 1; j < kCells; ++j) {
            Vec3 point = valley->Position() + valley->Size() * Vec3(i, 0, j) / float{kCells};
            point.y = valley->HeightAt(point);
            if (point.y > peak.y) peak = point;
        }
    }
    return XZ(peak);
}

}  // namespace

void OpenWorldStory::OnWake() {
    OpenWorldAtlas::ObjectiveWanted().Connect(this, [this](ObjectiveQuery& query) {
        // OnDisable does not undo this connection, so a disabled story has to hold back its target
        // here.
        const auto target = IsActiveAndEnabled() ? MainTarget() : std::nullopt;
        if (target) query.Offer(ObjectiveQuery::Source::Story, {*target, mainColor});
    });
    WorldMapPage::MainQuestWanted().Connect(this, [this](std::optional<WorldMapPage::MainQuest>& quest) {
        if (Active() == this) quest = {MainTitle(), MainObjective(), MainTarget(), mainColor};
    });
}

void OpenWorldStory::OnDisable() {
    // Another story may have become the active one by now, and its claim must stay.
    if (active == this) active = nullptr;
    // The exchange clears the flag as it reads it, so the storm is lifted only if a memory was
    // running.
    if (std::exchange(memoryActive, false)) StormState::ForceStorm = false;
    dialogue.HideBox();
}

Routine OpenWorldStory::StartUp() {
    co_await WaitFrames(kStartFrames);
    terrains = OpenWorldPlacement::GetTerrains();
    player = OpenWorldPlacement::FindPlayer();
    // The search takes in inactive objects, since the next line is what switches this one on.
    burnables = Find<OpenWorldBurnables>(Inactive::Include);
    if (burnables) burnables->SetEnabled(true);
    // Must follow the terrains and precede any grounding of this place, because Ground puts this
    // peak in place of the map point.
    kaelPeak = ValleyPeak(terrains).value_or(StoryData::Place("kaelPeak"));
    nest = PlacePos("nest");

    mainLine = OpenWorldHud::CreateLine("Story Main UI", {75, -70});
    sideLine = OpenWorldHud::CreateLine("Story Side UI", {75, -110});
    dialogue.Build();
    RememberWorld();
    RebuildNest();
    BuildSideGivers();
    BuildSecrets();

    // The number of chapters done is also the index of the next one: with two done, StartMain gets
    // 2, the third chapter. Once all are done the hatchlings are there instead.
    ending = StoryProgress::ChaptersDone() >= StoryData::kChapterCount;
    if (ending) {
        CreateHatchlings(hatchlingTemplate, nest, terrains);
    } else {
        // A negative difficulty means that none is chosen yet. The first chapter waits for the
        // answer.
        if (StoryData::Difficulty() < 0) co_await AskDifficulty();
        StartMain(StoryProgress::ChaptersDone(), kFirstChapterDelay);
    }
    // Comes last, as a frame's work uses the player, the dialogue and the HUD lines made above.
    ready = true;
}

Routine OpenWorldStory::AskDifficulty() {
    using enum UiKit::Style;
    co_await WaitSeconds(1);
    const std::vector<std::string> names(StoryData::kDifficultyNames.begin(), StoryData::kDifficultyNames.end());
    // Another popup may replace the question before it is answered.
    while (StoryData::Difficulty() < 0) {
        // False while a choice is open, so the question is not put again over itself, only after
        // it has gone unanswered.
        if (CanAsk()) {
            StoryChoice::Show(
                "Choose your difficulty. Story: gentle fights. Normal: as designed. Hard: tougher raiders, bigger "
                "rewards.",
                names, {Green, Yellow, Red}, StoryData::SetDifficulty, Loc::T("Difficulty"));
        }
        co_await NextFrame();
    }
}

void OpenWorldStory::RememberWorld() {
    const int done = StoryProgress::ChaptersDone();
    // The charring is worked out anew from the saved choice and progress at each start.
    if (burnables && StoryData::ChoiceOf("huts") == 1 && done >= kHideoutChapter) {
        burnables->CharNear(PlacePos("forestRaiders"), kHideoutRadius);
    }
    if (auto* dayCycle = Find<OpenWorldDayCycle>()) {
        // With every chapter done, `done` is one past the last index, and the last chapter's time
        // is kept.
        dayCycle->SetTime(kChapterTimes[std::min(done, StoryData::kChapterCount - 1)]);
    }
}

void OpenWorldStory::OnUpdate() {
    if (!ready) return;
    // The player's body can be gone or switched off, so it is looked up again until an active one
    // is found.
    if (!player || !player->IsActiveAndEnabled()) player = OpenWorldPlacement::FindPlayer();
    dialogue.Update([this](std::string_view speaker) { return SpeakerBody(speaker); });
    if (player) {
        // Next may remove the track, so nothing may touch it after that call.
        const auto run = [this](std::optional<Track>& track) {
            if (track && track->Current() && RunStep(*track, *track->Current())) Next(*track);
        };
        if (!memoryActive) run(main);
        run(side);
        CheckSideGivers();
        CheckSecrets();
    }
    UpdateHud();
}

std::optional<Vec3> OpenWorldStory::MainTarget() const {
    // During a memory the side track leads, and the chapter's own target is hidden.
    const Track* leading = memoryActive ? SideTrack() : MainTrack();
    return leading ? leading->target : std::nullopt;
}

// The exact comparison works because PlacePos passes on the very value that Place returns. Only
// the flat position is swapped; the height comes from the terrain either way.
Vec3 OpenWorldStory::Ground(Vec2 point) const {
    return OnGround(FromXZ(point == StoryData::Place("kaelPeak") ? kaelPeak : point));
}

// Height is ignored, so a player flying high above the point counts as there. Needs a player.
bool OpenWorldStory::PlayerWithin(Vec3 point, float flatRadius) const {
    return FlatDistance(player->Position(), point) < flatRadius;
}

bool OpenWorldStory::CanAsk() {
    return !StoryChoice::Open() && !StorySummary::Open() && !StoryCinematic::Playing() && !ReviveGuard::Holding() &&
           Time::Scale() > 0;
}

void OpenWorldStory::Announce(std::string_view english) { OpenWorldMap::Announce(Loc::T(english), kBannerSeconds); }

}  // namespace vandrel
