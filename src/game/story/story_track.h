#pragma once

#include <optional>
#include <vector>

#include "game/progress/story_data.h"
#include "game/world/explore/ring.h"
#include "toolkit/creature/creature.h"

namespace vandrel {

/// What belongs to one step of a quest, and starts afresh with the next.
struct StoryStepState {
    /// Where the player is being led.
    std::optional<Vec3> target;
    /// Seconds stayed or defended.
    float timer = 0;
    /// Living raiders, rings passed, or the burns from before the step.
    int counter = 0;

    /// In the order they came, the dead included.
    std::vector<Ref<Creature>> enemies;
    /// The Raider Chief's: 0, 1 with his guards called, 2 enraged.
    int phase = 0;
    /// Waves of a defence that have come.
    int wave = 0;

    std::vector<Ring> rings;
    /// Sentries, their circles, and waypoints.
    std::vector<Ref<Object>> temp;
    bool alarm = false;

    /// The thief of a chase, or whoever is escorted.
    Ref<Creature> flyer;
    bool ambushed = false;
    /// The escorted flyer has left its route to fetch the player.
    bool turnedBack = false;
    /// Seconds for which it has been too far from her.
    float farTimer = 0;
};

/// One running quest. It never fails, and nothing of it is saved before it is finished.
struct StoryTrack : StoryStepState {
    explicit StoryTrack(const StoryData::Quest& played) : quest(&played) {}

    /// Null during the intro.
    const StoryData::Step* Current() const {
        return step >= 0 && step < std::ssize(quest->steps) ? &quest->steps[step] : nullptr;
    }
    bool IsAt(StoryData::Kind kind) const { return Current() && Current()->kind == kind; }
    bool IsSide() const { return quest->side; }
    /// A chapter's place in the story, from 0.
    int ChapterIndex() const { return static_cast<int>(quest - StoryData::Chapters().data()); }

    const StoryData::Quest* quest;
    int step = -1;
    /// The raiders and the flyer of the step before, who may still have a word to say while their bodies last.
    std::vector<Ref<Creature>> lastCast;
    float startTime = 0;
    int raidersDefeated = 0;
    Ref<Object> egg;
    bool carrying = false;
    Ref<Object> beam;
};

}  // namespace vandrel
