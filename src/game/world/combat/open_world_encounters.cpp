/*
 * Runs one short task at a time in free roam: guarding a wounded dragon, beating an ambush or
 * carrying a hatchling to the nest. Prepare sets things up, and OnUpdate does nothing until that
 * has set `ready`. From then on each frame either counts `timer` down to the next task or spends
 * `timeLeft` of the running one and calls the Run method of its kind. Success, time running out
 * and a new Begin all pass through End, which removes the task's objects and draws the next gap.
 * `target` ties the parts together: spawning, the distance tests and the atlas objective all read
 * it.
 */
#include "game/world/combat/open_world_encounters.h"

#include "engine/device/preferences.h"
#include "engine/gui/label.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "engine/scene/assets.h"
#include "game/core/light_beam.h"
#include "game/core/loc.h"
#include "game/core/open_world_modes.h"
#include "game/core/spawning.h"
#include "game/core/wallet.h"
#include "game/dragon/camera_claims.h"
#include "game/dragon/enemies/air_raider.h"
#include "game/dragon/enemies/enemy_roles.h"
#include "game/progress/dragon_pass.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/combat/open_world_enemy_camps.h"
#include "game/world/combat/open_world_events.h"
#include "game/world/open_world_atlas.h"
#include "game/world/open_world_map.h"

namespace vandrel {
namespace {

/// What every kind has.
struct Rules {
    const char* announcement;
    float seconds;
    const char* success;
    int coins;
    int gems;
};

// In the order of Kind, because RulesOf uses the kind as an index and OnUpdate draws a random kind
// from the size of this table. A kind without a row would never be drawn, and asking for its rules
// would read past the end.
constexpr std::array<Rules, 3> kRules{{
    {"A wounded dragon lies ahead. Go and stay beside it.", 150, "The dragon recovers and flies off, grateful.", 150,
     2},
    {"Ambush! Raiders are diving at you!", 120, "Ambush beaten!", 250, 3},
    {"A lost hatchling is crying nearby. Bring it to your nest.", 180, "The hatchling is safe at your nest.", 200, 3},
}};

const Rules& RulesOf(OpenWorldEncounters::Kind kind) { return kRules[static_cast<int>(kind)]; }

constexpr int kStartFrames = 16;
// Only for the first encounter after a load. End draws the later gaps from `gapSeconds`.
constexpr Range kFirstGapSeconds{150, 210};
constexpr float kBannerSeconds = 4;
constexpr int kPassXp = 40;
constexpr Color kLineColor{0.65f, 1, 0.65f};
constexpr Color kBeamColor{0.6f, 1, 0.6f};
constexpr float kBeamHeight = 140;
constexpr float kBeamWidth = 3;

constexpr int kPlaceTries = 10;
constexpr Range kPlaceBearing{-50, 50};
constexpr Range kPlaceDistance{110, 180};
constexpr float kEdgeMargin = 50;
/// The player is with a dragon only when she is less than this above it.
constexpr float kMaxHeightAbove = 14;

constexpr float kWoundedScale = 0.8f;
constexpr Color kWoundedTint{0.9f, 0.8f, 0.75f};
constexpr float kGuardDistance = 22;
constexpr int kGuardSeconds = 8;
constexpr float kRelapseRate = 0.5f;

constexpr float kHatchlingScale = 0.25f;
constexpr Color kHatchlingTint{1.2f, 1.05f, 0.7f};
constexpr float kPickUpDistance = 10;
constexpr float kNestDistance = 20;
/// In the player's own space.
constexpr Vec3 kClaws{0, 0.8f, 1.4f};

constexpr int kAmbushers = 3;
constexpr int kAmbushTier = 2;
constexpr float kAmbushRadius = 30;
constexpr float kAmbusherHealth = 160;
constexpr float kSkyRaiderHeight = 40;
constexpr float kSkyRaiderHealth = 130;
constexpr float kHuntDistance = 150;
constexpr float kNavAreaSize = 180;
constexpr float kAmbushLingerSeconds = 6;

std::string DistanceNote(float metres) { return Format("  ({0} m)", RoundToInt(metres)); }

}  // namespace

void OpenWorldEncounters::Boot() { OpenWorldModes::OnEveryLoad(Create); }

void OpenWorldEncounters::Create() {
    // Repeated calls leave the one that is found in place, so two of them never compete for the
    // player.
    if (!Find<OpenWorldEncounters>()) Object::Create("Open World Encounters").Add<OpenWorldEncounters>();
}

int OpenWorldEncounters::Total() { return Preferences::GetInt(WorldFlags::kEncounters); }

std::optional<Vec3> OpenWorldEncounters::Target() const {
    // An empty optional also compares unequal to Ambush, so `running` has to be tested by itself
    // first.
    return running && running != Kind::Ambush ? std::optional(target) : std::nullopt;
}

Routine OpenWorldEncounters::Prepare() {
    co_await WaitFrames(kStartFrames);
    if (const auto* camps = Find<OpenWorldEnemyCamps>(Inactive::Include)) raiderTemplate = camps->enemyTemplate;
    // Tested only after the wait, so outside free roam the object exists for those 16 frames.
    // `ready` is still false then, which keeps OnUpdate idle until it is gone.
    if (OpenWorldModes::Current() != OpenWorldModes::Mode::FreeRoam || !raiderTemplate) {
        Owner().Destroy();
        co_return;
    }
    events = Find<OpenWorldEvents>(Inactive::Include);
    terrains = OpenWorldPlacement::GetTerrains();
    // The default nest is given with height 0, so it is moved to the ground once, as soon as the
    // terrains are known. PickUp later uses this point for both the target and the beam.
    nest = OpenWorldPlacement::OnGround(terrains, nest);
    line = OpenWorldHud::CreateLine("Encounter UI", CombatSteps::kLineOffset);
    timer = Random().In(kFirstGapSeconds);
    // The handler asks Target anew for each query, so the objective moves to the nest after PickUp
    // and is not offered between tasks.
    OpenWorldAtlas::ObjectiveWanted().Connect(this, [this](ObjectiveQuery& query) {
        if (Target()) query.Offer(ObjectiveQuery::Source::Encounter, {target, kBeamColor});
    });
    // Set last, because OnUpdate and the methods it calls rely on the terrains, the nest, the line
    // and the timer.
    ready = true;
}

void OpenWorldEncounters::OnUpdate() {
    const Creature* player = ready ? OpenWorldPlacement::FindPlayer() : nullptr;
    // Without a player neither the gap nor the time limit advances.
    if (!player) return;

    if (!running) {
        timer -= Time::Delta();
        // The timer keeps falling below 0 while something else holds the stage, so an overdue
        // encounter starts in the first frame that is free, not after another full gap.
        if (timer > 0 || (events && events->Busy()) || CombatSteps::IsRacing() || CameraClaims::cinematic) return;
        return Begin(static_cast<Kind>(Random().Below(kRules.size())), *player);
    }
    timeLeft -= Time::Delta();
    // Comes before the task's own step, so a task that would be completed in this very frame still
    // counts as timed out and pays nothing.
    if (timeLeft <= 0) {
        End();
        return OpenWorldMap::Announce(Loc::T("The encounter is over."), kBannerSeconds);
    }
    switch (*running) {
        case Kind::Wounded: return RunWounded(*player);
        case Kind::Ambush: return RunAmbush(*player);
        case Kind::Hatchling: return RunHatchling(*player);
    }
}

void OpenWorldEncounters::Begin(Kind kind, const Creature& player) {
    // End resets `running`, the subject, the beam and the raiders, so it must come before any of
    // them is set for the new task.
    if (running) End();
    running = kind;
    timeLeft = RulesOf(kind).seconds;
    progress = 0;
    carrying = false;
    // Must be known before the switch, as both spawning methods place things by it. An ambush is
    // centred on the player herself, the other kinds lie ahead of her.
    target = OpenWorldPlacement::OnGround(terrains, kind == Kind::Ambush ? player.Position() : PlaceAhead(player));

    switch (kind) {
        case Kind::Wounded: PlaceSubject("Wounded Dragon", "Flyer", kWoundedScale, kWoundedTint); break;
        case Kind::Ambush: SpawnAmbush(player.Position()); break;
        case Kind::Hatchling: PlaceSubject("Lost Hatchling", "Hatchling", kHatchlingScale, kHatchlingTint); break;
    }
    OpenWorldMap::Announce(Loc::T(RulesOf(kind).announcement), kBannerSeconds);
}

// Takes the first of up to ten random points, 110 to 180 metres off and within 50 degrees of her
// heading, that lies inside the world by the margin. If she faces the edge and none fits, her own
// position is used, and Begin puts the task on the ground beneath her.
Vec3 OpenWorldEncounters::PlaceAhead(const Creature& player) const {
    for (int attempt = 0; attempt < kPlaceTries; ++attempt) {
        const Vec3 direction = YawDirection(player.Yaw() + Random().In(kPlaceBearing));
        const Vec3 point = player.Position() + direction * Random().In(kPlaceDistance);
        if (OpenWorldPlacement::InsideWorld(terrains, point, kEdgeMargin)) return point;
    }
    return player.Position();
}

void OpenWorldEncounters::PlaceSubject(std::string name, const char* look, float scale, Color tint) {
    const Object* original = Templates::Find(look);
    subject =
        SpawnCreature(original ? original : raiderTemplate.Get(), {.name = std::move(name),
                                                                   .position = target,
                                                                   .rotation = YawRotation(Random().Between(0, 360)),
                                                                   .parent = &Owner(),
                                                                   .scale = scale,
                                                                   .without = Without::AnyPart | Without::Colliders,
                                                                   .tint = tint});
    beam = Owner().CreateChild("Encounter Beam", target);
    AddLightBeam(*beam, kBeamColor, kBeamHeight, kBeamWidth);
}

void OpenWorldEncounters::SpawnAmbush(Vec3 player) {
    // On the ground, however high she flies: that is where the raiders walk.
    ambush = Owner().CreateChild("Ambush", target);
    CombatSteps::AddNavArea(*ambush, kNavAreaSize);
    for (int k = 0; k < kAmbushers; ++k) {
        // Three raiders stand at 0, 120 and 240 degrees on the circle, each at its own ground
        // height.
        const Vec3 post =
            OpenWorldPlacement::OnGround(terrains, target + OnCircle(360.0f * k / kAmbushers, kAmbushRadius));
        raiders.emplace_back(SpawnCreature(raiderTemplate, {.name = Format("Ambusher {0}", k),
                                                            .position = post,
                                                            .rotation = CombatSteps::Facing(post, player),
                                                            .parent = ambush,
                                                            .health = kAmbusherHealth}));
        EnemyRoles::Apply(raiders.back(), EnemyRoles::ForIndex(k, kAmbushTier));
    }
    // Measured from her own height and not from the ground, so it starts above her even when she
    // is flying. It is the fourth raider to beat.
    raiders.emplace_back(
        AirRaider::Spawn(raiderTemplate, player + kUp * kSkyRaiderHeight, kSkyRaiderHealth, ambush, "Sky Raider"));
    // Called once the list is complete, so that the squad includes the sky raider.
    EnemyRoles::MakeSquad(raiders);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::BossRoar);
}

void OpenWorldEncounters::RunWounded(const Creature& player) {
    // Starts the ability again whenever no move is active, so the dragon does not return to idling
    // while it is guarded.
    if (subject && !subject->ActiveMove()) subject->ActivateMode(Mode::Action, Ability::kWounded);

    const float distance = FlatDistance(player.Position(), target);
    // The distance is flat, so height needs its own test; otherwise circling far above the dragon
    // would count as guarding it.
    const bool beside = distance < kGuardDistance && player.Position().y - target.y < kMaxHeightAbove;
    // Rises by 1 a second beside the dragon and falls by half that away from it, but not below 0.
    // Six seconds of guarding followed by four away leave 4.
    progress = std::max(progress + (beside ? 1 : -kRelapseRate) * Time::Delta(), 0.0f);
    if (progress >= kGuardSeconds) return Succeed();
    // Rounded down, so 7.9 seconds still reads 7/8 and the line does not claim a full count before
    // success.
    Show(Loc::T("Stay beside the wounded dragon") + Format("  {0}/{1}s", FloorToInt(progress), kGuardSeconds) +
         (distance < kGuardDistance ? "" : DistanceNote(distance)));
}

void OpenWorldEncounters::RunAmbush(const Creature& player) {
    int alive = 0;
    for (const Creature* raider : raiders) {
        if (IsDead(raider)) continue;
        ++alive;
        // Only raiders on foot are sent after her; the one in the air is told apart by its
        // AirRaider component. Those 150 metres or more away get no order but still count as
        // alive, so fleeing does not win the ambush.
        const bool onFoot = !raider->Owner().Get<AirRaider>();
        if (onFoot && Distance(raider->Position(), player.Position()) < kHuntDistance)
            CombatSteps::Hunt(*raider, player);
    }
    if (alive == 0) return Succeed();
    Show(Loc::T(Format("Ambush! Raiders left: {0}", alive)));
}

void OpenWorldEncounters::RunHatchling(const Creature& player) {
    // One target serves both legs: the hatchling at first, the nest once PickUp has run. Picking
    // up also limits the difference in height, while delivery looks at the flat distance alone and
    // so works from the air.
    const float distance = FlatDistance(player.Position(), target);
    Show(Loc::T(carrying ? "Carry the hatchling to your nest" : "Pick up the lost hatchling") + DistanceNote(distance));
    if (carrying) {
        if (distance < kNestDistance) Succeed();
    } else if (subject && distance < kPickUpDistance && std::abs(player.Position().y - target.y) < kMaxHeightAbove) {
        PickUp(player);
    }
}

void OpenWorldEncounters::PickUp(const Creature& player) {
    carrying = true;
    // Left to itself it would drop out of her claws.
    subject->SetEnabled(false);
    Object& hatchling = subject->Owner();
    // The parent comes first, because the local position and rotation below are meant relative to
    // the player.
    hatchling.SetParent(&player.Owner());
    hatchling.SetLocalPosition(kClaws);
    hatchling.SetLocalRotation({});
    // Turns the task round: the distance and the objective now lead to the nest. The beam is an
    // object of its own and has to be moved separately.
    target = nest;
    beam->SetPosition(nest);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Egg);
}

void OpenWorldEncounters::Show(std::string text) const { CombatSteps::ShowLine(line, std::move(text), kLineColor); }

void OpenWorldEncounters::Succeed() {
    const Wallet::Transaction together;
    // Fetched before End, which empties `running`. The reference stays valid because it points
    // into the constant table.
    const Rules& rules = RulesOf(*running);
    End();
    Wallet::Pay(rules.coins, rules.gems);
    CombatSteps::OfferDoubleCoins(rules.coins);
    Preferences::StoreInt(WorldFlags::kEncounters, Total() + 1);
    DragonPass::AddXp(kPassXp, "Encounter");
    OpenWorldSfx::Play(OpenWorldSfx::Sound::DailyDone);
    OpenWorldMap::Announce(
        Format("{0}  {1} {2}", Loc::T(rules.success), Loc::PlusCoins(rules.coins), Loc::PlusGems(rules.gems)),
        kBannerSeconds);
}

void OpenWorldEncounters::End() {
    running.reset();
    timer = Random().In(gapSeconds);
    // The raiders are children of this object and disappear with it after 6 seconds, survivors of
    // a timed-out ambush included. Dropping the reference below lets another ambush start
    // meanwhile without touching the old one.
    if (ambush) ambush->Destroy(kAmbushLingerSeconds);
    // Destroyed through its own reference, since a carried hatchling is a child of the player by
    // now and not of this object.
    if (subject) subject->Owner().Destroy();
    if (beam) beam->Destroy();
    ambush = beam = nullptr;
    subject = nullptr;
    raiders.clear();
    OpenWorldHud::SetLine(line, {});
}

}  // namespace vandrel
