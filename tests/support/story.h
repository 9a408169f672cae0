#pragma once

#include "engine/device/preferences.h"
#include "game/core/open_world_modes.h"
#include "game/progress/story_progress.h"
#include "game/story/open_world_story.h"
#include "game/story/story_summary.h"
#include "game/ui/story_choice.h"
#include "game/world/story_cinematic.h"
#include "playtest/follow.h"
#include "support/fixtures.h"

namespace vandrel {

/// Story mode from a prepared save, with short cuts through what a test is not about.
class StoryTest : public PlayTest {
protected:
    using Kind = StoryData::Kind;

    /// Starts the game with that many chapters done, on Normal unless a difficulty is stored.
    void Begin(int chaptersDone) {
        if (StoryData::Difficulty() < 0) StoryData::SetDifficulty(1);
        StoryProgress::RecordChaptersDone(chaptersDone);
        Enter();
    }

    void Enter() {
        Start();
        OpenWorldModes::Select(OpenWorldModes::Mode::Story);
        Start("OpenWorld");
        Frames(6);
    }

    static void Choose(int wounded, int huts, int chief) {
        StoryData::SetChoice("wounded", wounded);
        StoryData::SetChoice("huts", huts);
        StoryData::SetChoice("chief", chief);
    }

    static OpenWorldStory& Story() { return *Ref(OpenWorldStory::Active()); }
    static Creature& Dragon() { return Pilot::Dragon(); }
    /// The side quest, while one runs, or else the chapter.
    static const StoryTrack* Leading() { return Story().SideTrack() ? Story().SideTrack() : Story().MainTrack(); }
    static bool IsAt(Kind kind) { return Leading() && Leading()->IsAt(kind); }

    static void Kill(Creature* creature) {
        if (!IsDead(creature)) creature->health.SetValue(0);
    }

    /// Hovering there.
    void JumpTo(Vec3 point) {
        Dragon().Teleport(point);
        Dragon().Fly();
        Frames();
    }

    /// Jumps to every target, kills every raider and takes the first option of every choice, until `done` holds.
    void RushUntil(const std::function<bool()>& done) {
        Pilot(*this).Repeat([this] { RushOneFrame(); }, done, 400, "rush through the story");
    }
    void RushTo(Kind kind) {
        RushUntil([kind] { return IsAt(kind); });
    }
    /// Rushes to the end of the chapter, and lets its summary come in.
    void RushToSummary() {
        RushUntil(StorySummary::Open);
        Seconds(0.5);
    }

private:
    void RushOneFrame() {
        const StoryTrack* track = Leading();
        if (StoryChoice::Open() && IsAt(Kind::Choice)) {
            Seconds(0.5);
            return Tap(track->Current()->options[0]);
        }
        if (!track || !track->target) return Frames();
        for (Creature* raider : track->enemies) Kill(raider);
        JumpTo(*track->target + kUp * 8.0f);
    }
};

}  // namespace vandrel
