#include "engine/math/format.h"
#include "engine/render/idle_renderers.h"
#include "engine/render/lighting.h"
#include "game/core/game_events.h"
#include "game/core/loc.h"
#include "game/core/spawning.h"
#include "game/core/wallet.h"
#include "game/progress/story_progress.h"
#include "game/story/open_world_story.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/hatchlings.h"
#include "game/world/open_world_map.h"
#include "game/world/story_cinematic.h"

namespace vandrel {
namespace {

// Seconds.
constexpr float kSceneLeadIn = 2;
/// Room for the line that follows an ending's own.
constexpr float kSceneTail = 6;
constexpr float kLongestShot = 7;
constexpr float kGuestStay = 60;
/// The hatching is seen from above the nest's rim. The mother stands at the rim, side-on to it and outside the ring of
/// her brood: anywhere within it, her folded wings hide one of them from some part of the close shots' sweeps. The
/// first shot swings round to her face from this many degrees behind her.
constexpr float kFacingHer = 165;
constexpr float kOverTheNestPitch = 50;
constexpr float kOverTheNestDistance = 20;
constexpr float kAtTheRim = 8.5f;   ///< Metres from the nest's middle, between two of her brood.
constexpr float kAlongTheRim = 95;  ///< Degrees that she turns from facing away from the nest.
constexpr float kTowardsHer = 2;    ///< Metres from the nest's middle to the point that the shots circle.
constexpr float kEndingBanner = 6;

constexpr Vec3 kChiefFromNest{14, 0, 10};
constexpr Color kChiefAtPeace{0.75f, 0.7f, 0.65f};
constexpr Vec3 kKaelFromPeak{8, 0, 6};
constexpr Color kSpiritTint{0.75f, 1.1f, 2.2f};
constexpr Color kSpiritGlow{0.65f, 0.85f, 1};

/// Points the player towards the true ending.
std::string HintOfKael() {
    if (StoryData::AllSecretsFound() && StoryProgress::SideDone("side_kael")) {
        return "Ashka: ...The wind on Kael's peak is singing. As if it's calling me.";
    }
    return Format("Ashka: Sometimes I feel Kael's memories drifting on the wind... {0}/{1}", StoryData::SecretsFound(),
                  StoryData::Secrets().size());
}

}  // namespace

const StoryData::Ending& OpenWorldStory::EndingOf(const Step& step) {
    return StoryData::GetEnding(step.endingId.empty() ? StoryData::EarnedEnding() : step.endingId);
}

// The hatching, the last words and the ending play as one scene.
void OpenWorldStory::Hatch(const Track& track) {
    for (Object* egg : std::exchange(nestEggs, {})) egg->Destroy();
    CreateHatchlings(hatchlingTemplate, nest, terrains);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Hatch);
    const float between = HatchlingYaw(0.5f);
    if (player) {
        player->Teleport(OpenWorldPlacement::OnGround(terrains, nest + YawDirection(between) * kAtTheRim));
        player->Owner().SetRotation(Euler(0, between + kAlongTheRim));
        player->Land();
    }

    float seconds = kSceneLeadIn;
    for (const Step& step : std::span(track.quest->steps).subspan(track.step + 1)) {
        seconds += StoryDialogue::Seconds(step.lines);
        if (step.kind == StoryData::Kind::Ending) seconds += StoryDialogue::Seconds(EndingOf(step).lines) + kSceneTail;
    }
    PlayEndingCutscene(nest + YawDirection(between) * kTowardsHer, seconds,
                       {.yaw = kFacingHer, .closePitch = kOverTheNestPitch, .closeDistance = kOverTheNestDistance});
}

void OpenWorldStory::PlayEnding(const StoryData::Ending& reached) {
    const Wallet::Transaction together;
    const bool firstTime = !StoryData::EndingSeen(reached.id);
    StoryData::RecordEnding(reached.id);
    GameEvents::StoryEnding(reached.id);
    if (firstTime) Wallet::Pay(0, reached.gems);
    dialogue.Say(reached.lines);

    if (reached.id == "peace") {
        AddEndingGuest(
            SpawnGuest(chiefTemplate, "Raider Chief (at peace)", nest + kChiefFromNest, 1.6f, kChiefAtPeace));
    }
    if (reached.id == "sky") {
        const Vec3 peak = PlacePos("kaelPeak");
        Object* kael = SpawnGuest(flyerTemplate, "Kael", peak + kKaelFromPeak, 1.25f, kSpiritTint);
        AddEndingGuest(kael);
        if (kael) AddSpiritGlow(*kael);
        if (!StoryCinematic::Playing()) {
            PlayEndingCutscene(peak + kKaelFromPeak / 2.0f, kSceneLeadIn + StoryDialogue::Seconds(reached.lines), {});
        }
    } else {
        dialogue.Say(HintOfKael());
    }

    const std::string skin =
        firstTime && !reached.skin.empty() ? "  " + Loc::T(Format("{0} skin unlocked!", reached.skin)) : "";
    OpenWorldMap::Announce(Loc::T("Ending") + Loc::Colon() + Loc::T(reached.title) + skin, kEndingBanner);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Secret);
}

void OpenWorldStory::PlayEndingCutscene(Vec3 at, float seconds, Framing framing) const {
    std::vector<StoryCinematic::Shot> shots;
    for (float yaw = PlayerYaw() + framing.yaw; seconds > 0; seconds -= kLongestShot, yaw += 70) {
        const bool near = shots.size() % 2 == 0;
        shots.push_back({.focus = at + kUp * 2.0f,
                         .yawFrom = yaw,
                         .yawTo = yaw + 50,
                         .pitch = near ? framing.closePitch : 26.0f,
                         .distance = near ? framing.closeDistance : 34.0f,
                         .seconds = std::min(seconds, kLongestShot)});
    }
    StoryCinematic::Play(std::move(shots));
}

void OpenWorldStory::AddEndingGuest(Object* guest) {
    if (!guest) return;
    guest->Destroy(kGuestStay);
    endingGuests.emplace_back(guest);
}

void OpenWorldStory::AddSpiritGlow(Object& guest) const {
    const auto* skin = guest.GetBelow<SkinnedMeshRenderer>();
    const Vec3 heart = skin ? skin->WorldBounds().Center() : guest.Position() + kUp * 3.0f;
    const Object* glow = SpawnCopy(
        orbTemplate,
        {.name = "Spirit Glow", .position = heart, .parent = &guest, .scale = 4, .without = Without::Colliders});
    if (!glow) return;
    ColorProp(*glow, kSpiritGlow);
    for (auto* solid : glow->GetAllBelow<HoveringMeshRenderer>()) solid->SetEnabled(false);
    for (Light* light : glow->GetAllBelow<Light>()) {
        light->intensity *= 2.5f;
        light->range *= 3;
    }
}

}  // namespace vandrel
