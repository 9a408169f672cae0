/*
 * Drives a quest's steps, for the main and the side track alike. Next clears up after the old
 * step, picks the following one whose condition passes and starts it, or finishes the quest when
 * none is left. RunStep then advances the current step and tells whether it is complete, except
 * for a choice, whose answer calls Next itself. StartStep sets the target from the step's place,
 * and progress lives in the StoryStepState that Cleanup wipes.
 */
#include "game/core/game_events.h"
#include "game/core/light_beam.h"
#include "game/story/open_world_story.h"
#include "game/ui/story_choice.h"
#include "game/world/explore/open_world_burnables.h"
#include "game/world/story_cinematic.h"

namespace vandrel {
namespace {

using Kind = StoryData::Kind;

constexpr float kStayRadius = 25;
/// For which a step's raiders, dead or alive, outlast it.
constexpr float kRaiderLingerSeconds = 8;
constexpr float kBeamWidth = 3.5f;
constexpr float kWideBeamWidth = 6;
/// A beam would dazzle her where she fights or waits at its foot, so it dims over these metres.
constexpr Range kBeamFade{15, 70};
constexpr float kFaintBeamAlpha = 0.12f;

}  // namespace

void OpenWorldStory::Next(Track& track) {
    Cleanup(track);
    // A new track stands at -1, so the first increment gives step 0. Steps whose condition fails
    // are skipped: if 4 fails after 3, step 5 starts. Running off the end makes Current null and
    // stops the loop.
    do ++track.step;
    while (track.Current() && !StoryData::Passes(track.Current()->when));
    // Finishing resets the track, so nothing after this may touch it.
    if (!track.Current()) return FinishQuest(track);
    StartStep(track, *track.Current());
    UpdateBeam(track);
}

void OpenWorldStory::Cleanup(Track& track) {
    for (const Ring& ring : track.rings) ring.line->Owner().Destroy();
    for (const Creature* enemy : track.enemies) {
        if (enemy) enemy->Owner().Destroy(kRaiderLingerSeconds);
    }
    for (Object* object : track.temp) {
        if (object) object->Destroy();
    }
    if (track.flyer) FlyAway(*track.flyer);
    // Saved before the wipe below, and replaced at each step, so it reaches back one step only.
    track.lastCast = track.enemies;
    if (track.flyer) track.lastCast.push_back(track.flyer);
    // Assigns only the base part: the quest, the step index, the egg, the beam and lastCast stay.
    static_cast<StoryStepState&>(track) = {};
}

void OpenWorldStory::StartStep(Track& track, const Step& step) {
    // Cleanup has emptied the target, so a step without a place has none. Fights, eggs and chases
    // read it at once below and therefore need a place.
    if (!step.place.empty()) track.target = PlacePos(step.place);
    switch (step.kind) {
        case Kind::Say: return dialogue.Say(step.lines);
        case Kind::Fight: return SpawnRaiders(track, *track.target, step.count, step.chief);
        case Kind::PickEgg:
            // An egg left from an earlier step is used again.
            if (!track.egg) track.egg = SpawnEgg(*track.target);
            return;
        case Kind::Rings: return BuildRings(track, step.places);
        case Kind::Burn: track.counter = burnables ? burnables->TotalBurned() : 0; return;
        case Kind::Hatch: return Hatch(track);
        case Kind::Ending: return PlayEnding(EndingOf(step));
        case Kind::Chase: return StartChase(track, *track.target);
        case Kind::Sneak:
            for (const std::string& post : step.places) SpawnSentry(track, PlacePos(post));
            return;
        case Kind::Escort: return StartEscort(track, step);
        case Kind::GoTo:
        case Kind::Stay:
        case Kind::Deliver:
        case Kind::Defend:
        case Kind::Choice: return;
    }
}

bool OpenWorldStory::RunStep(Track& track, const Step& step) {
    bool complete = false;
    switch (step.kind) {
        case Kind::Say: complete = dialogue.IsQuiet(); break;
        case Kind::GoTo: complete = PlayerWithin(*track.target, kArrivalRadius); break;
        case Kind::Stay: complete = RunStay(track, step); break;
        case Kind::Fight: complete = RunFight(track, step); break;
        case Kind::PickEgg: complete = RunPickEgg(track); break;
        case Kind::Deliver: complete = RunDeliver(track, step); break;
        case Kind::Rings: complete = RunRings(track); break;
        case Kind::Burn: complete = BurnsSinceStart(track) >= step.count; break;
        case Kind::Hatch: complete = !ending; break;
        // Reporting completion here as well would invite a second Next on top of the one in the
        // answer.
        case Kind::Choice: AskChoice(track, step); return false;
        case Kind::Ending: complete = dialogue.IsQuiet() && !StoryCinematic::Playing(); break;
        case Kind::Chase: complete = RunChase(track); break;
        case Kind::Defend: complete = RunDefend(track, step); break;
        case Kind::Sneak: complete = RunSneak(track); break;
        case Kind::Escort: complete = RunEscort(track, step); break;
    }
    UpdateBeam(track);
    return complete;
}

bool OpenWorldStory::RunStay(Track& track, const Step& step) const {
    const bool near = PlayerWithin(*track.target, kStayRadius);
    // Time away runs the timer down as fast as time near runs it up, but not below 0: 6 seconds
    // near and 2 away leave 4.
    track.timer = std::max(track.timer + (near ? Time::Delta() : -Time::Delta()), 0.0f);
    return track.timer >= step.seconds;
}

// The step lasts until it is answered, so a popup that another has replaced comes back.
void OpenWorldStory::AskChoice(const Track& track, const Step& step) {
    if (!dialogue.IsQuiet() || !CanAsk()) return;
    // The answer comes later, when the track may have moved on or ended. So it captures which side
    // asked, not the track, and looks the track up again.
    const auto answer = [story = Ref<OpenWorldStory>(this), onSide = track.IsSide(), asked = &step](int option) {
        // Stored before Next tests the conditions of the coming steps.
        StoryData::SetChoice(asked->choiceId, option);
        GameEvents::StoryChoice(asked->choiceId, option);
        story->dialogue.Say(option == 0 ? asked->linesA : asked->linesB);
        std::optional<Track>& asker = onSide ? story->side : story->main;
        // Only a track still at the step that asked moves on, so a late or repeated answer cannot
        // skip another step.
        if (asker && asker->Current() == asked) story->Next(*asker);
    };
    StoryChoice::Show(step.objective, step.options[0], step.options[1], answer);
}

int OpenWorldStory::BurnsSinceStart(const Track& track) const {
    // The counter holds the total from the start of the step: 12 then and 15 now make 3.
    return burnables ? burnables->TotalBurned() - track.counter : 0;
}

Object& OpenWorldStory::MakeBeam(std::string name, Color color, bool wide) {
    Object& beam = Owner().CreateChild(std::move(name));
    AddLightBeam(beam, color, beamHeight, wide ? kWideBeamWidth : kBeamWidth);
    return beam;
}

void OpenWorldStory::UpdateBeam(Track& track) {
    // Made once and kept from step to step; between uses it is only hidden.
    if (!track.beam) track.beam = MakeBeam(track.IsSide() ? "Side Quest Beam" : "Story Beam", ColorOf(track));
    // Rings and flyers show the way themselves.
    const bool guided = track.IsAt(Kind::Rings) || !IsDead(track.flyer);
    // During a memory the chapter's beam is hidden and the memory's own still shows.
    const bool waiting = memoryActive && !track.IsSide();
    track.beam->SetActive(track.target && !guided && !waiting);
    if (!track.target) return;
    track.beam->SetPosition(*track.target);
    // Without a player the distance is infinite, which gives the full colour. For a colour with
    // alpha 0.6, the beam has 0.12 up to 15 metres, 0.36 at 42.5 and 0.6 from 70 on.
    const float distance = player ? FlatDistance(player->Position(), *track.target) : kInfinity;
    track.beam->Get<LineRenderer>()->startColor.a =
        Lerp(kFaintBeamAlpha, ColorOf(track).a, SmoothStep(kBeamFade.min, kBeamFade.max, distance));
}

}  // namespace vandrel
