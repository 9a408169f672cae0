/*
 * Runs the tutorial as a line of steps, of which the current one is kept in the preferences.
 * Resume or Replay enters through BeginStep, which notes the starting tally, skips a step whose
 * activity is absent, or says farewell after the last. OnUpdate then shows the instruction and
 * beam until the step is done or times out; a finished step shows its praise for a moment before
 * the next begins. HasActivity guards the rest: Tally, Target and IsStepDone use the activity of
 * the current step without checking it again.
 */
#include "game/world/explore/open_world_guide.h"

#include <algorithm>

#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "game/core/light_beam.h"
#include "game/core/loc.h"
#include "game/core/open_world_placement.h"
#include "game/core/wallet.h"
#include "game/dragon/dragon_flight_stamina.h"
#include "game/progress/treasure_keys.h"
#include "game/ui/open_world_hud.h"
#include "game/world/combat/open_world_enemy_camps.h"
#include "game/world/explore/open_world_burnables.h"
#include "game/world/explore/open_world_collectibles.h"
#include "game/world/explore/open_world_hatchery.h"
#include "game/world/explore/open_world_items.h"
#include "game/world/explore/open_world_ring_races.h"
#include "game/world/explore/open_world_treasure.h"
#include "toolkit/creature/creature.h"

namespace vandrel {
namespace {

constexpr int kStartUpFrames = 3;
constexpr Vec2 kLineOffset{75, -230};
// Keeps the first instruction on screen for a moment when the player is already in the air as the
// step begins.
constexpr float kLeastFlySeconds = 1;
constexpr float kHintSeconds = 10;
constexpr float kFarewellSeconds = 5;

}  // namespace

// Indexed by the value of Step, as is WellDone, so a new step needs its text at the same place in
// both arrays.
const std::array<std::string_view, OpenWorldGuide::kStepCount> OpenWorldGuide::Instructions{
    "Welcome to the open world! Take off and fly",
    "Coins float in trails across the sky. Fly through some",
    "Dragon eggs are hidden on the ground. Follow the light and find one",
    "Dive! Point your nose steeply down, then pull up for a speed boost",
    "Glowing orbs are power-ups: health, stamina, speed, shield, coin magnet. Grab one",
    "Fly through a big gold ring to start a ring race",
    "Enemy dragons guard camps of stolen eggs. Fly over and take a look",
    "Breathe fire on trees and shacks to burn them for coins",
    "This is your nest: your baby dragon grows as you find eggs. Fly to it",
    "Glowing bronze keys open treasure chests. Find a key",
    "5 secrets are hidden in the world, each unlocks a new dragon ability. Hint: try the highest peak! Check your "
    "daily challenges too"};

const std::array<std::string_view, OpenWorldGuide::kStepCount> OpenWorldGuide::WellDone{
    "Nice flying!",
    "Coins collected! Spend them on upgrades",
    "Egg found! Each one pays gems",
    "That's the dive boost!",
    "Power-up!",
    "Race on! Follow the green rings",
    "Defeat every dragon in a camp for big rewards. Clear 3 camps to wake the Elder Wyrm boss!",
    "Burn it all! Buildings pay the most",
    "Bring eggs home to help it grow",
    "Now find a chest and land next to it",
    ""};

// Only the stored step is removed. A guide already under way keeps its step, and writes the key
// again when its next step begins.
void OpenWorldGuide::ResetGuide() {
    Preferences::Remove(StepKey);
    Preferences::Save();
}

void OpenWorldGuide::Replay() {
    // A farewell still waiting would otherwise switch the guide off again in the middle of the
    // replay, and a waiting Resume would begin its own step over this one.
    StopRoutines();
    SetEnabled(true);
    SetUp();
    BeginStep(Step::Fly);
}

Routine OpenWorldGuide::Resume() {
    // The upper bound is Done itself, so a finished guide reads back as finished: 11 stays 11, a
    // stored 40 becomes 11 and -3 becomes 0.
    step = Step{Clamp(Preferences::GetInt(StepKey), 0, kStepCount)};
    // A finished guide stops before SetUp, so no text line or beam is made for it unless Replay
    // asks for them.
    if (!IsRunning()) {
        SetEnabled(false);
        co_return;
    }
    co_await WaitFrames(kStartUpFrames);
    SetUp();
    BeginStep(step);
}

void OpenWorldGuide::SetUp() {
    // Replay may come before or after Resume has done this, so only the first call builds the text
    // and the beam.
    if (std::exchange(initialized, true)) return;
    activities = Activities::Running();
    guideText = OpenWorldHud::CreateLine("Guide UI", kLineOffset);
    beam = AddLightBeam(Owner().CreateChild("Guide Beam"), beamColor, beamHeight, beamWidth);
    beam->SetEnabled(false);
}

void OpenWorldGuide::BeginStep(Step next) {
    step = next;
    stepTime = 0;
    showingWellDone = false;
    beam->SetEnabled(false);
    // Stored at the start of the step, so leaving halfway resumes at this step. Done is stored as
    // well, which keeps the guide from returning.
    Preferences::StoreInt(StepKey, static_cast<int>(step));
    if (!IsRunning()) {
        Run(SayFarewell());
    } else if (HasActivity()) {
        // Only progress made from now on counts: with 340 coins in the wallet, the coin step waits
        // for 341.
        startTally = Tally();
    } else {
        // Calls back into BeginStep, so several absent activities in a row are passed over at
        // once. The chain ends at the latest at Done, which takes the first branch.
        BeginNextStep();
    }
}

Routine OpenWorldGuide::SayFarewell() {
    OpenWorldHud::SetLine(guideText, Loc::T("You're ready! Explore the world freely"));
    co_await WaitSeconds(kFarewellSeconds);
    OpenWorldHud::SetLine(guideText, {});
    SetEnabled(false);
}

void OpenWorldGuide::OnUpdate() {
    // The text is missing until SetUp has run, so nothing happens during the start-up frames;
    // after Done the farewell has the line to itself.
    const Creature* player = IsRunning() && guideText ? OpenWorldPlacement::FindPlayer() : nullptr;
    if (!player) return;
    if (showingWellDone) {
        pause -= Time::Delta();
        if (pause <= 0) BeginNextStep();
        return;
    }

    stepTime += Time::Delta();
    ShowInstruction(player->Position());
    // A step that runs out of time moves on without praise. Secrets has no tally that could rise,
    // so it always ends here, after 10 seconds, and its praise is empty.
    if (stepTime > (step == Step::Secrets ? kHintSeconds : stepTimeout)) {
        BeginNextStep();
    } else if (IsStepDone(*player)) {
        beam->SetEnabled(false);
        OpenWorldHud::SetLine(guideText, Loc::T(WellDone.at(static_cast<std::size_t>(step))));
        showingWellDone = true;
        pause = pauseBetweenSteps;
    }
}

void OpenWorldGuide::ShowInstruction(Vec3 player) {
    const int index = static_cast<int>(step);
    // Steps count from 0 but are shown from 1: Dive, with index 3, reads [4/11].
    std::string text = Format("[{0}/{1}] {2}", index + 1, kStepCount, Loc::T(Instructions.at(index)));
    const std::optional<Vec3> target = Target(player);
    if (target) {
        text += Format("   ({0} m)", RoundToInt(Distance(player, *target)));
        beam->Owner().SetPosition(*target);
    }
    // Steps without a place, and those with nothing left to point at, get the instruction alone.
    // The target is looked up again on each frame, so beam and distance follow whichever is
    // nearest.
    beam->SetEnabled(target.has_value());
    OpenWorldHud::SetLine(guideText, std::move(text));
}

bool OpenWorldGuide::HasActivity() const {
    switch (step) {
        case Step::Coins:
        case Step::Eggs: return activities.collectibles;
        case Step::Dive: return activities.flight;
        case Step::Items: return activities.items;
        case Step::Race: return activities.races;
        case Step::Camp: return activities.camps;
        case Step::Burn: return activities.burnables;
        case Step::Nest: return activities.hatchery;
        case Step::Treasure: return activities.treasure;
        // Flying and the closing hint need no activity in the world.
        default: return true;
    }
}

int OpenWorldGuide::Tally() const {
    switch (step) {
        case Step::Coins: return Wallet::Coins();
        case Step::Eggs: return activities.collectibles->EggsFound();
        case Step::Dive: return activities.flight->DiveBoostsEarned();
        case Step::Items: return activities.items->ItemsCollected();
        case Step::Burn: return activities.burnables->TotalBurned();
        case Step::Treasure: return TreasureKeys::Count();
        default: return 0;
    }
}

std::optional<Vec3> OpenWorldGuide::Target(Vec3 player) const {
    switch (step) {
        case Step::Coins: return NearestOpen(Activities::Coins(), player);
        case Step::Eggs: return NearestOpen(activities.Eggs(), player);
        case Step::Items: return NearestOpen(activities.Orbs(), player);
        case Step::Race: return Nearest(activities.CoursesWithWeekly(), player);
        case Step::Camp: return Nearest(activities.Camps(), player);
        case Step::Burn: return NearestOpen(activities.Burnables(), player);
        case Step::Nest: return activities.hatchery->Nest();
        case Step::Treasure: return NearestOpen(activities.Keys(), player);
        default: return std::nullopt;
    }
}

// Steps with a tally wait for it to rise above its value at the start; the others look at what the
// player is doing or where she is. A camp only has to come within campLookDistance, height
// ignored.
bool OpenWorldGuide::IsStepDone(const Creature& player) const {
    const auto isInSight = [&](const Errand& camp) {
        return FlatDistance(player.Position(), camp.position) <= campLookDistance;
    };
    switch (step) {
        case Step::Fly: return player.IsFlying() && stepTime > kLeastFlySeconds;
        case Step::Race: return activities.races->IsRacing();
        case Step::Camp: return std::ranges::any_of(activities.Camps(), isInSight);
        case Step::Nest:
            return FlatDistance(player.Position(), activities.hatchery->Nest()) < activities.hatchery->visitRadius;
        default: return Tally() > startTally;
    }
}

}  // namespace vandrel
