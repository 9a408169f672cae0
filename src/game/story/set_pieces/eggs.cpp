/*
 * Takes a story egg from the ground to the player's claws and on to where it belongs. The track
 * owns the egg while it is picked up and carried; PlaceEgg takes it over and either adds it to the
 * nest or leaves it at another place for a while. After loading, the nest is filled again from the
 * chapters done.
 */
#include "game/core/spawning.h"
#include "game/progress/journal_data.h"
#include "game/progress/story_progress.h"
#include "game/story/open_world_story.h"
#include "game/ui/open_world_sfx.h"

namespace vandrel {
namespace {

/// An upright cylinder about a place. Metres.
struct Reach {
    float radius;
    float height;

    // Height is tested apart from flat distance, so for a pick-up a player 5 metres off to the
    // side but 20 above is out of reach.
    bool Holds(Vec3 center, Vec3 point) const {
        return FlatDistance(center, point) < radius && std::abs(point.y - center.y) < height;
    }
};

constexpr Reach kPickUp{10, 14};
constexpr Reach kDelivery{18, 25};
constexpr Vec3 kAboveGround{0, 0.4f, 0};
constexpr Vec3 kInClaws{0, 0.6f, 1.2f};
constexpr float kClutchRadius = 1.8f;
/// For which an egg lies anywhere but in the nest.
constexpr float kLeftEggSeconds = 120;

bool BringsEggHome(const StoryData::Step& step) {
    return step.kind == StoryData::Kind::Deliver && step.place == "nest";
}

}  // namespace

Object* OpenWorldStory::SpawnEgg(Vec3 ground) {
    return SpawnCopy(
        eggTemplate,
        {.name = "Story Egg", .position = ground + kAboveGround, .parent = &Owner(), .without = Without::Behaviour});
}

bool OpenWorldStory::RunPickEgg(Track& track) {
    if (!track.egg || !kPickUp.Holds(track.egg->Position(), player->Position())) return false;
    Carry(track);
    return true;
}

void OpenWorldStory::Carry(Track& track) const {
    if (!track.egg) return;
    track.carrying = true;
    track.egg->SetParent(&player->Owner());
    // Set after the parent, since the position is measured from the player's body.
    track.egg->SetLocalPosition(kInClaws);
    track.egg->SetLocalRotation({});
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Egg);
}

bool OpenWorldStory::RunDeliver(Track& track, const Step& step) {
    // Arrival alone completes the step; without an egg PlaceEgg does nothing.
    if (!kDelivery.Holds(*track.target, player->Position())) return false;
    PlaceEgg(track, step.place);
    return true;
}

void OpenWorldStory::PlaceEgg(Track& track, const std::string& place) {
    // Emptied at once, so the track no longer refers to an egg that it has given away.
    Object* egg = std::exchange(track.egg, nullptr);
    if (!egg) return;
    track.carrying = false;
    // Taken off the player first, or the egg would keep moving with her.
    egg->SetParent(&Owner());
    if (place == "nest") {
        LayInNest(*egg);
    } else {
        egg->SetPosition(PlacePos(place) + kAboveGround);
        egg->Destroy(kLeftEggSeconds);
    }
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Hatch);
}

void OpenWorldStory::LayInNest(Object& egg) {
    // The eggs already laid decide the next one's place on the circle, so the angle is read before
    // this egg is added. If there were eight hatchlings, the third egg would lie at 90 degrees.
    const float angle = 360.0f * nestEggs.size() / JournalData::kHatchlings.size();
    egg.SetPose(OnGround(nest + OnCircle(angle, kClutchRadius)) + kAboveGround, {});
    nestEggs.emplace_back(egg);
}

void OpenWorldStory::RebuildNest() {
    // After the story's end there is no clutch to lay.
    if (!eggTemplate || StoryProgress::StoryDone()) return;
    // One egg for each step of a finished chapter that delivers to the nest, in chapter order, so
    // they take up places from the first onwards.
    for (int chapter = 0; chapter < StoryProgress::ChaptersDone(); ++chapter) {
        for (const Step& step : StoryData::Chapters()[chapter].steps) {
            if (BringsEggHome(step)) LayInNest(*SpawnEgg(nest));
        }
    }
}

}  // namespace vandrel
