/*
 * Turns the state of the two quest tracks into the HUD's main and side lines, and finds the body
 * that stands for a named speaker. UpdateHud builds both strings afresh on each call, and both
 * draw on Objective for a step's goal and progress. The functions are const: they read timers,
 * counters and flags but advance none of them. Pausing brings in the main title and the list of
 * waiting side quests, which play leaves out.
 */
#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "game/core/loc.h"
#include "game/story/open_world_story.h"
#include "game/ui/open_world_hud.h"

namespace vandrel {
namespace {

using Kind = StoryData::Kind;

/// Metres within which a raider's face is shown for a raider's line.
constexpr float kSpeakerRange = 250;

bool IsPaused() { return Time::Scale() == 0; }

void Write(TextLabel* line, std::string text, Color color) {
    OpenWorldHud::SetLine(line, std::move(text));
    if (line) line->color = color;
}

}  // namespace

void OpenWorldStory::UpdateHud() const {
    Write(mainLine, MainLineText(), mainColor);
    OpenWorldHud::SetBar(mainLine, ChiefHealth());
    Write(sideLine, SideLineText(), sideColor);
}

std::string OpenWorldStory::MainLineText() const {
    // Tested before memoryActive, so a paused game names the chapter even in the middle of a
    // memory.
    if (main && IsPaused()) {
        // With no objective, as while someone speaks or between two chapters, the title stands alone rather than
        // ahead of a dangling colon.
        const std::string objective = MainObjective();
        return objective.empty() ? Loc::T(MainTitle()) : Loc::T(MainTitle()) + Loc::Colon() + objective;
    }
    // A memory runs on the side track, so the main line stays blank until it ends.
    if (memoryActive) return {};
    return ending ? Loc::T("Ashka's Clutch: the end. Fly free, or start again from the menu.") : MainObjective();
}

std::string OpenWorldStory::SideLineText() const {
    if (side) {
        const std::string title = Loc::T(side->quest->title);
        const std::string objective = Objective(*side);
        return objective.empty() ? Format(Loc::T("Side: {0}"), title)
                                 : Format(Loc::T("Side: {0} - {1}"), title, objective);
    }
    if (!IsPaused() || givers.empty()) return {};
    std::vector<std::string> titles;
    for (const Giver& giver : givers) titles.push_back(Loc::T(giver.quest->title));
    return Format(Loc::T("Side quests (blue lights): {0}"), Join(titles, ", "));
}

std::string OpenWorldStory::Objective(const Track& track) const {
    const Step* step = track.Current();
    if (!step || step->objective.empty()) return {};
    const std::string goal = Loc::T(step->objective);
    const auto withDistance = [&] {
        return track.target && player ? Format("{0}  ({1} m)", goal, RoundToInt(PlayerDistance(*track.target))) : goal;
    };
    // The timer is rounded down, so of 10 seconds 9.9 still reads 9/10s, and the full count is not
    // shown early.
    const auto withSeconds = [&] {
        return Format("{0}  {1}/{2}s", goal, FloorToInt(track.timer), RoundToInt(step->seconds));
    };
    switch (step->kind) {
        case Kind::Choice: return Loc::T("Make your choice");
        case Kind::Stay: return withSeconds();
        case Kind::Fight: return Loc::T(Format("{0}  ({1} left)", step->objective, track.counter));
        case Kind::Rings: return Format("{0}  {1}/{2}", goal, track.counter, track.rings.size());
        case Kind::Burn:
            // Burns can overshoot the goal: 7 of 5 reads 5/5.
            return Format("{0}  {1}/{2}", goal, Clamp(BurnsSinceStart(track), 0, step->count), step->count);
        case Kind::Defend:
            if (track.counter == 0) return withSeconds();
            return withSeconds() + "  " + Loc::T(Format("({0} raiders)", track.counter));
        case Kind::Sneak:
            if (!track.alarm) return withDistance();
            return Loc::T(Format("Spotted! Fight off the sentries  ({0} left)", track.counter));
        case Kind::Escort:
            if (track.farTimer <= 0) return withDistance();
            // Rounded up, so the countdown does not reach 0 before the patience has run out: 0.2
            // seconds left still reads 1s.
            return Loc::T(Format("Stay close to him!  {0}s", CeilToInt(kEscortPatienceSeconds - track.farTimer)));
        default: return withDistance();
    }
}

Object* OpenWorldStory::SpeakerBody(std::string_view speaker) const {
    // In a memory the player stands for Kael, so "Ashka" has to be looked up in the scene instead.
    if (speaker == (memoryActive ? "Kael" : "Ashka")) return player ? &player->Owner() : nullptr;
    if (speaker == "Ashka") return FindObject(kYoungAshkaName);
    if (speaker == "Kael" || speaker == kChiefName) {
        // Guests match by the start of their name. If none does, the chief is still sought among
        // the raiders below, while Kael ends up without a body.
        for (Object* guest : endingGuests) {
            if (guest && guest->Name().starts_with(speaker)) return guest;
        }
    }
    if (speaker != "Raider" && speaker != kChiefName) return nullptr;

    // Whoever speaks for the raiders is one of them: of this step, the one who flies with her, or one who has just
    // fallen and begs.
    Object* nearest = nullptr;
    // Shrinks to the nearest distance so far: of raiders at 120, 80 and 100 metres, the second is
    // kept.
    float range = kSpeakerRange;
    const auto consider = [&](const Creature* raider) {
        if (!raider || raider->Name() == kYoungAshkaName) return;
        if (speaker == kChiefName && raider->Name() != kChiefName) return;
        if (const float distance = PlayerDistance(raider->Position()); distance < range) {
            nearest = &raider->Owner();
            range = distance;
        }
    };
    // Cleanup empties a step's enemies and flyer, so lastCast is searched as well to find those of
    // the step before.
    for (const Track* track : {MainTrack(), SideTrack()}) {
        if (!track) continue;
        std::ranges::for_each(track->enemies, consider);
        consider(track->flyer);
        std::ranges::for_each(track->lastCast, consider);
    }
    return nearest;
}

}  // namespace vandrel
