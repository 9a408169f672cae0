/*
 * Offers side quests at beams of light, switches the world into and out of a memory, and runs the
 * orbs that hold secrets. CheckSideGivers puts the quest whose beam the player reaches into the
 * side track and runs Begin on it. StartMemory and EndMemory belong in pairs, since the second
 * undoes the flag, the tint and the forced storm of the first. Finding an orb rebuilds the givers.
 */
#include "engine/math/format.h"
#include "engine/render/lighting.h"
#include "game/core/game_events.h"
#include "game/core/loc.h"
#include "game/core/model_tint.h"
#include "game/core/spawning.h"
#include "game/core/storm_state.h"
#include "game/progress/dragon_pass.h"
#include "game/progress/open_world_progress.h"
#include "game/progress/story_progress.h"
#include "game/story/open_world_story.h"
#include "game/ui/open_world_sfx.h"
#include "game/ui/story_style.h"
#include "game/world/open_world_map.h"

namespace vandrel {
namespace {

constexpr std::string_view kStormMemory = "mem_storm";
/// Analytics numbers memories after the orbs.
constexpr int kFirstMemoryNumber = 100;

constexpr float kOrbHeight = 5;
constexpr float kOrbScale = 1.6f;
constexpr float kOrbSpin = 40;  ///< Degrees per second.
constexpr int kOrbPassXp = 40;
constexpr float kOrbBannerSeconds = 5;

}  // namespace

// Replaces the whole list and its beams, so no iterator or reference into givers outlives a call.
void OpenWorldStory::BuildSideGivers() {
    for (const Giver& giver : std::exchange(givers, {})) giver.beam->Destroy();
    for (const Quest* quest : StoryProgress::AvailableSideQuests(side ? side->quest : nullptr)) {
        Object& beam = MakeBeam("Side Quest: " + quest->title, quest->secret ? secretColor : sideColor, quest->secret);
        beam.SetPosition(PlacePos(quest->giver));
        givers.push_back({quest, beam});
    }
}

void OpenWorldStory::CheckSideGivers() {
    if (side) return;
    const auto reached = std::ranges::find_if(
        givers, [this](const Giver& giver) { return PlayerWithin(giver.beam->Position(), sideQuestStartRadius); });
    if (reached == givers.end()) return;
    // The track comes first: BuildSideGivers reads the running quest from it and replaces the list
    // that reached points into.
    side.emplace(*reached->quest);
    BuildSideGivers();
    Run(Begin(&*side, 0));
}

void OpenWorldStory::StartMemory(const Quest& quest) {
    memoryActive = true;
    // UpdateBeam reads memoryActive, so the flag is set first; the chapter's beam then goes dark
    // for the memory.
    if (main) UpdateBeam(*main);
    TintModel(player->Owner(), kKaelTint);
    if (quest.id == kStormMemory) StormState::ForceStorm = true;
    // The quest must be an element of SideQuests itself, not a copy, as its index comes from its
    // address: index 2 is reported as 102.
    GameEvents::StorySecret(kFirstMemoryNumber + static_cast<int>(&quest - StoryData::SideQuests().data()));
}

void OpenWorldStory::EndMemory() {
    memoryActive = false;
    if (main) UpdateBeam(*main);
    if (player) OpenWorldProgress::ApplySkin(player->Owner());
    if (side->quest->id == kStormMemory) StormState::ForceStorm = false;
}

void OpenWorldStory::BuildSecrets() {
    const auto& secrets = StoryData::Secrets();
    // One slot for each secret, so that a slot's index is the secret's. Those already found stay
    // null, as do all without a template.
    secretOrbs.resize(secrets.size());
    for (int i = 0; orbTemplate && i < std::ssize(secrets); ++i) {
        if (StoryData::SecretFound(i)) continue;
        secretOrbs[i] = SpawnCopy(orbTemplate, {.name = Format("Kael's Memory {0}", i),
                                                .position = Ground(secrets[i].place) + kUp * kOrbHeight,
                                                .parent = &Owner(),
                                                .scale = kOrbScale,
                                                .without = Without::Colliders});
        ColorProp(*secretOrbs[i], secretColor);
        for (Light* light : secretOrbs[i]->GetAllBelow<Light>()) light->range *= 2;
    }
}

void OpenWorldStory::CheckSecrets() {
    for (int i = 0; i < std::ssize(secretOrbs); ++i) {
        Object* orb = secretOrbs[i];
        if (!orb) continue;
        orb->Rotate(kOrbSpin * Time::Delta(), kUp);
        // FindSecret empties the slot but does not erase it, so the loop's indices still hold.
        if (PlayerDistance(orb->Position()) <= secretRadius) FindSecret(i);
    }
}

void OpenWorldStory::FindSecret(int index) {
    const StoryData::Secret& secret = StoryData::Secrets()[index];
    // Recorded before the banner below reads how many have been found.
    StoryData::RecordSecret(index);
    std::exchange(secretOrbs[index], nullptr)->Destroy();
    dialogue.Say(secret.lines);
    OpenWorldMap::Announce(Format("{0}{1}{2}  ({3}/{4})", Loc::T("Kael's memory"), Loc::Colon(), Loc::T(secret.title),
                                  StoryData::SecretsFound(), StoryData::Secrets().size()),
                           kOrbBannerSeconds);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Secret);
    DragonPass::AddXp(kOrbPassXp, "Kael's memory");
    GameEvents::StorySecret(index);
    BuildSideGivers();
}

}  // namespace vandrel
