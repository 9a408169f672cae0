/*
 * Grows a baby dragon from the eggs found, in stages that are taken up at the nest. StageReady
 * works out what the eggs allow, while Stage reads what has been taken up; Visit closes the gap
 * between them. ShowBaby then turns the stage into what is seen: eggs at stage 0, a baby at the
 * nest after that, and a flying companion from companionStage on. Begin must lay the eggs before
 * ShowBaby can switch them on or off.
 */
#include "game/world/explore/open_world_hatchery.h"

#include "engine/math/format.h"
#include "game/core/countdown.h"
#include "game/core/spawning.h"
#include "game/dragon/dragon_upgrade_applier.h"
#include "game/progress/dragon_abilities.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/open_world_map.h"

namespace vandrel {
namespace {

using DragonAbilities::kHatcheryStageNames;

constexpr int kLastStage = static_cast<int>(kHatcheryStageNames.size()) - 1;
constexpr int kBonusPercentPerStage = 5;
constexpr float kCheckSeconds = 0.5f;
constexpr int kEggCount = 4;
constexpr float kEggCircleRadius = 1.6f;
constexpr float kEggScale = 2;
constexpr float kBabyYaw = 200;
constexpr Color kReadyColor{0.3f, 1, 0.4f};
constexpr Color kWaitingColor{0.4f, 0.8f, 1};

}  // namespace

// The clamp keeps a stored stage within the names. The result also indexes stageScales, which
// therefore needs a scale for each named stage.
int OpenWorldHatchery::Stage() { return Clamp(DragonAbilities::HatcheryStage(), 0, kLastStage); }

int OpenWorldHatchery::EggsNeededFor(int stage) const {
    // The cap keeps late stages within reach: at 8 eggs a stage in a world of 20, stage 3 needs 20
    // rather than 24.
    return std::min(stage * DragonAbilities::kEggsPerStage, collectibles->EggsTotal());
}

int OpenWorldHatchery::StageReady() const {
    int stage = 0;
    while (collectibles && stage < kLastStage && collectibles->EggsFound() >= EggsNeededFor(stage + 1)) ++stage;
    return stage;
}

Routine OpenWorldHatchery::Begin() {
    co_await NextFrame();
    const TerrainList terrains = OpenWorldPlacement::GetTerrains();
    collectibles = Find<OpenWorldCollectibles>();
    nest = OpenWorldPlacement::OnGround(terrains, nestNear);
    LayEggs(terrains);
    ShowBaby();

    co_await WaitFrames(4);
    if (OpenWorldMap* map = OpenWorldMap::Instance()) {
        // The marker's colour is asked for later, so the callback holds a reference that it can
        // test instead of a bare pointer to this component.
        map->AddMarker(nest, nestIcon, [self = Ref<OpenWorldHatchery>(this)] {
            return self && self->StageReady() > Stage() ? kReadyColor : kWaitingColor;
        });
    }
}

void OpenWorldHatchery::LayEggs(const TerrainList& terrains) {
    Object& group = Object::Create("Hatchery (runtime)");
    group.SetPosition(nest);
    eggs = group.CreateChild("Nest Eggs");
    // The eggs lie at 0, 90, 180 and 270 degrees, each set on the ground by itself because the
    // nest may be on a slope.
    for (int k = 0; k < kEggCount; ++k) {
        const float angle = 360.0f * k / kEggCount;
        SpawnCopy(eggTemplate,
                  {.position = OpenWorldPlacement::OnGround(terrains, nest + OnCircle(angle, kEggCircleRadius)),
                   .rotation = YawRotation(angle),
                   .parent = eggs,
                   .scale = kEggScale});
    }
}

void OpenWorldHatchery::ShowBaby() {
    eggs->SetActive(Stage() == 0);
    // Without a companion BabyFlies stays false, and the baby goes on growing at the nest through
    // the last stage.
    if (Stage() == 0 || BabyFlies()) {
        if (baby) baby->Destroy();
    } else {
        if (!baby) {
            baby = SpawnCopy(dragonTemplate, {.name = "Your Baby Dragon",
                                              .position = nest,
                                              .rotation = YawRotation(kBabyYaw),
                                              .without = Without::AnyPart});
        }
        if (baby) baby->SetLocalScale(stageScales[Stage()]);
    }
    if (BabyFlies() && !companion->Buddy()) {
        companion->scale = stageScales[Stage()];
        companion->Spawn(OpenWorldPlacement::FindPlayer(), DragonAbilities::HatcheryBonus());
    }
}

void OpenWorldHatchery::OnUpdate() {
    // Begin finds the collectibles and lays the eggs without a wait in between, so once this test
    // passes, nest and eggs are ready too.
    if (!collectibles || !IsDue(checkTimer, kCheckSeconds)) return;
    const Creature* player = OpenWorldPlacement::FindPlayer();
    if (!player) return;
    // Brings the companion back when it is due but absent, for instance if it could not be spawned
    // earlier.
    if (BabyFlies() && !companion->Buddy()) ShowBaby();
    if (FlatDistance(player->Position(), nest) <= visitRadius) Visit();
}

void OpenWorldHatchery::Visit() {
    const int ready = StageReady();
    if (Stage() < ready) {
        // Stored first, since ShowBaby reads the stage back through Stage().
        DragonAbilities::SetHatcheryStage(ready);
        ShowBaby();
        if (auto* applier = DragonUpgradeApplier::Current()) applier->RefreshAbilities();
        OpenWorldSfx::Play(OpenWorldSfx::Sound::Hatch);
        constexpr float kNewsSeconds = 6;
        OpenWorldMap::Announce(Format("Your dragon grew into a {0}!  +{1}% health and damage for all dragons",
                                      kHatcheryStageNames[ready], ready * kBonusPercentPerStage),
                               kNewsSeconds);
        // The next reminder would otherwise wipe the news out after half a second.
        checkTimer = kNewsSeconds;
    } else if (Stage() < kLastStage) {
        // The count is at least 1, because this branch means that the eggs don't yet cover the
        // next stage: 16 needed and 11 found leaves 5.
        OpenWorldMap::Announce(
            Format("Your nest: {0}. Find {1} more egg(s) to help it grow", kHatcheryStageNames[Stage()],
                   EggsNeededFor(Stage() + 1) - collectibles->EggsFound()),
            1);
    }
}

}  // namespace vandrel
