/*
 * Finds a lair by a seeded search, then runs the boss in OnUpdate by the player's flat distance to
 * that lair. Nothing happens until Begin has set root. Within wakeDistance Approach either shows
 * the unlock hint or calls Wake; UpdateFight then handles the hunt, the rage, the status line and
 * the win, and beyond sleepDistance Sleep clears it all away. awake means that a visit is open,
 * not that the boss lives: after a win it stays true until the player leaves. Messages and status
 * share one HUD line, and messageTimer holds the status back while a message is up.
 */
#include "game/world/combat/open_world_boss.h"

#include "engine/device/preferences.h"
#include "engine/gui/label.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "game/core/countdown.h"
#include "game/core/loc.h"
#include "game/core/spawning.h"
#include "game/core/wallet.h"
#include "game/dragon/enemies/boss_telegraph.h"
#include "game/progress/dragon_pass.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/open_world_sfx.h"
#include "game/ui/rewarded_ad_offer.h"
#include "game/world/combat/open_world_enemy_camps.h"
#include "game/world/open_world_map.h"

namespace vandrel {
namespace {

constexpr Vec2 kLineOffset{75, -340};
constexpr int kFramesBeforeMarker = 4;
constexpr Color kDefeatedColor{0.6f, 0.6f, 0.6f};
constexpr Color kLockedColor{0.5f, 0.3f, 0.6f};

// The search for the lair. A site's score is counted in metres from the world's centre.
constexpr Vec3 kWorldCenter{500, 0, 500};
constexpr int kLairTries = 400;
constexpr float kEdgeMargin = 120;
constexpr float kMarginShareOfRegion = 0.2f;
constexpr float kLairRadius = 40;
constexpr float kMaxSpread = 14;
// Lies above kMaxSpread, so a site whose spread cannot be measured never counts as level, though
// it can still serve as the fallback.
constexpr float kSpreadOffTheWorld = 999;
constexpr float kPenaltyPerSpread = 20;
constexpr float kPenaltyPerCamp = 1000;

constexpr float kNavAreaHeight = 160;
constexpr float kHuntInterval = 1;
constexpr float kEnrageShare = 0.5f;
constexpr float kMinionDistance = 25;
constexpr int kPassXp = 250;
// This can be so short because Approach renews the hint in each update while the player stays
// near.
constexpr float kHintSeconds = 0.2f;
constexpr float kRoarSeconds = 3;
constexpr float kResultSeconds = 6;
constexpr float kBodySeconds = 10;
constexpr float kOfferSeconds = 12;
constexpr float kDoubledSeconds = 4;

// Offers the coins once more, without the gems of a first win. The callback can run long after Win
// has returned, so it holds its own copy of the amount.
void OfferDoubleReward(int coins) {
    RewardedAdOffer::Offer(Format("Double reward\n+{0} coins (ad)", coins), kOfferSeconds, [coins] {
        Wallet::Pay(coins);
        OpenWorldMap::Announce(Loc::T(Format("Reward doubled! +{0} coins", coins)), kDoubledSeconds);
    });
}

}  // namespace

bool OpenWorldBoss::IsUnlocked() const {
    return unlockedBySaveKey.empty() ? CampsCleared() >= campsToUnlock : Preferences::GetFlag(unlockedBySaveKey);
}

int OpenWorldBoss::CampsCleared() const {
    if (!camps) return campsToUnlock;
    int cleared = 0;
    for (int i = 0; i < camps->CampCount(); ++i) cleared += camps->CampEverCleared(i) ? 1 : 0;
    return cleared;
}

bool OpenWorldBoss::EverDefeated() const { return Preferences::GetFlag(saveKey); }

Routine OpenWorldBoss::Begin() {
    co_await NextFrame();
    terrains = OpenWorldPlacement::GetTerrains();
    camps = Find<OpenWorldEnemyCamps>();
    // Without terrain or a template root stays null, and OnUpdate does nothing from then on.
    if (terrains.empty() || !enemyTemplate) co_return;

    lair = FindLair();
    // OnUpdate starts to work as soon as root exists. No wait may come between this line and the
    // making of bar, or an update could use the one without the other.
    root = Object::Create("Boss Lair " + bossName + " (runtime)");
    root->SetPosition(lair);
    placed.Emit(*root);
    bar = OpenWorldHud::CreateLine("Boss UI " + bossName, kLineOffset);

    co_await WaitFrames(kFramesBeforeMarker);
    if (auto* map = OpenWorldMap::Instance()) {
        // The marker reaches this component through a Ref, so it gets a clear colour once the
        // component is gone.
        map->AddMarker(lair, bossIcon,
                       [self = Ref<OpenWorldBoss>(this)] { return self ? self->MarkerColor() : kClear; });
    }
}

// Draws up to 400 points and keeps two candidates: the best score among the sites that are level
// enough, and the flattest site of all as a fallback. The same seed over the same terrains and
// camps gives the same lair. If no draw yields a point, the result is the world's centre.
Vec3 OpenWorldBoss::FindLair() const {
    SeededRandom random(seed);
    const Terrain* region = RegionTerrain();
    const auto draw = [&] {
        if (!region) return OpenWorldPlacement::RandomGroundPoint(terrains, random, kEdgeMargin);
        // A small region gets a narrower margin: one 400 m wide keeps 80 m from its edges, one of
        // 600 m or more the full 120 m.
        const float margin = std::min(region->Size().x * kMarginShareOfRegion, kEdgeMargin);
        return OpenWorldPlacement::RandomGroundPointOn(*region, terrains, random, margin);
    };

    Vec3 flattest = kWorldCenter;
    float leastSpread = kInfinity;
    std::optional<Vec3> best;
    float bestScore = -kInfinity;
    for (int attempt = 0; attempt < kLairTries; ++attempt) {
        const std::optional<Vec3> point = draw();
        if (!point) continue;
        const float spread = CombatSteps::GroundSpread(terrains, *point, kLairRadius).value_or(kSpreadOffTheWorld);
        if (spread < leastSpread) {
            leastSpread = spread;
            flattest = *point;
        }
        if (const float score = ScoreOf(*point, spread); spread <= kMaxSpread && score > bestScore) {
            bestScore = score;
            best = point;
        }
    }
    return best.value_or(flattest);
}

// Compares regionRoot with the name of the topmost object above each terrain; of several matches
// the last one counts. Null, for an empty name or one that matches nothing, makes FindLair search
// the whole world.
const Terrain* OpenWorldBoss::RegionTerrain() const {
    const Terrain* found = nullptr;
    for (const Terrain* terrain : terrains) {
        if (!regionRoot.empty() && terrain->Owner().Root().Name() == regionRoot) found = terrain;
    }
    return found;
}

// Distance from the centre counts for a site, uneven ground and near camps against it. A point 400
// m out with a spread of 5 scores 400 - 20 * 5 = 300, and one camp within campClearance takes it
// down to -700. Camps are a penalty and not a ban, so a crowded world still yields a lair.
float OpenWorldBoss::ScoreOf(Vec3 point, float spread) const {
    float score = FlatDistance(point, kWorldCenter) - kPenaltyPerSpread * spread;
    for (int i = 0; camps && i < camps->CampCount(); ++i) {
        if (FlatDistance(point, camps->CampCenter(i)) < campClearance) score -= kPenaltyPerCamp;
    }
    return score;
}

Color OpenWorldBoss::MarkerColor() const {
    // A past defeat is tested first, so the marker keeps this colour even when the boss can be
    // fought again.
    if (EverDefeated()) return kDefeatedColor;
    return IsUnlocked() ? AwakeColor : kLockedColor;
}

void OpenWorldBoss::OnUpdate() {
    const Creature* player = root ? OpenWorldPlacement::FindPlayer() : nullptr;
    if (!player) return;

    const float distance = FlatDistance(player->Position(), lair);
    // Between the two distances nothing changes, so a player on the border does not switch the
    // boss on and off. sleepDistance must stay the larger one.
    if (awake && distance > sleepDistance) Sleep();
    if (!awake && distance < wakeDistance) Approach();
    // wonThisVisit keeps Win from paying again while the dead body still lies there.
    if (boss && !wonThisVisit) UpdateFight(*player, distance);

    if (messageTimer <= 0) return;
    messageTimer -= Time::Delta();
    if (messageTimer <= 0 && !awake) OpenWorldHud::SetLine(bar, {});
}

// Runs in each update while the player is near and no visit is open. The wait after a defeat is
// measured in scene time and defeatedAt is not saved, so the wait does not carry over to another
// scene load.
void OpenWorldBoss::Approach() {
    if (!IsUnlocked()) {
        // Translated with its number, before it goes into the line: English has a table of counted words alone, which
        // the line as a whole does not match.
        const std::string hint =
            unlockHint.empty() ? Loc::T(Format("Clear {0} more camp(s) to wake it", campsToUnlock - CampsCleared()))
                               : unlockHint;
        ShowLine(Format("The {0} sleeps. {1}", bossName, hint), kHintSeconds);
    } else if (Time::SinceSceneLoad() - defeatedAt > respawnSeconds) {
        Wake();
    }
}

void OpenWorldBoss::Wake() {
    awake = true;
    enraged = false;
    wonThisVisit = false;
    huntTimer = 0;
    // Made on the first visit only; later visits switch the same area on again.
    if (!surface) surface = CombatSteps::AddNavArea(*root, navMeshSize, kNavAreaHeight);
    surface->SetEnabled(true);

    boss = SpawnCreature(enemyTemplate, {.name = bossName,
                                         .position = lair,
                                         .parent = root,
                                         .scale = scale,
                                         .health = health,
                                         .damageFactor = damageMultiplier,
                                         .tint = tint});
    boss->Owner().Add<BossTelegraph>();
    ShowLine(Format("The {0} awakens!", bossName), kRoarSeconds);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::BossRoar);
}

// Called only while awake, so Wake has already made surface. The creatures may be gone by now,
// hence their checks. A boss left wounded returns with full health, since Wake spawns a new one.
void OpenWorldBoss::Sleep() {
    awake = false;
    if (boss) boss->Owner().Destroy();
    for (const Creature* minion : minions) {
        if (minion) minion->Owner().Destroy();
    }
    boss = nullptr;
    minions.clear();
    surface->SetEnabled(false);
    OpenWorldHud::SetLine(bar, {});
}

void OpenWorldBoss::UpdateFight(const Creature& player, float distance) {
    // Death is tested first, so a killing blow from above half health leads straight to Win and
    // calls no minions.
    if (boss->IsDead()) return Win();

    if (IsDue(huntTimer, kHuntInterval)) CombatSteps::HuntIfIdle(*boss, player);
    if (!enraged && boss->health.Fraction() <= kEnrageShare) Enrage();
    if (messageTimer <= 0 && distance < wakeDistance) ShowStatus();
}

// Runs once per visit, as only Wake resets enraged. tempo is multiplied in place, so a second call
// would speed the boss up again.
void OpenWorldBoss::Enrage() {
    enraged = true;
    boss->tempo *= enragedSpeedMultiplier;
    for (int i = 0; i < minionsWhenEnraged; ++i) {
        // Posts are measured from the lair, not from where the boss has got to. The default two
        // stand 25 m out on opposite sides, at 0 and 180 degrees.
        const Vec3 post = OpenWorldPlacement::OnGround(terrains, lair + YawDirection(180.0f * i) * kMinionDistance);
        minions.emplace_back(SpawnCreature(
            enemyTemplate, {.name = Format("{0} minion {1}", bossName, i), .position = post, .parent = root}));
    }
    ShowLine(Loc::T(Format("The {0} is enraged and calls for help!", bossName)), kRoarSeconds);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::BossRoar);
}

void OpenWorldBoss::ShowStatus() const {
    const Stat& life = boss->health;
    // Both numbers are rounded up, so a boss with 0.4 health left still shows 1 and not 0.
    OpenWorldHud::SetLine(bar, Format("{0}{1}      {2}/{3}", Loc::T(bossName), enraged ? "  " + Loc::T("ENRAGED") : "",
                                      CeilToInt(life.Value()), CeilToInt(life.max)));
    OpenWorldHud::SetBar(bar, life.Fraction());
}

void OpenWorldBoss::Win() {
    const Wallet::Transaction together;
    wonThisVisit = true;
    defeatedAt = Time::SinceSceneLoad();
    boss->Owner().Destroy(kBodySeconds);

    // Must be read before the flag is stored below, or each win would count as a repeat and the
    // gems would never be paid.
    const bool first = !EverDefeated();
    const int coins = first ? firstWinCoins : repeatWinCoins;
    Preferences::StoreFlag(saveKey);
    Wallet::Pay(coins, first ? firstWinGems : 0);
    DragonPass::AddXp(kPassXp, bossName);
    OfferDoubleReward(coins);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::BossDefeated);
    ShowLine(first ? Loc::T(Format("{0} DEFEATED! +{1} coins +{2} gems", bossName, coins, firstWinGems))
                   : Loc::T(Format("{0} defeated again! +{1} coins", bossName, coins)),
             kResultSeconds);
}

// Replaces the text at once but never shortens the timer: a 3-second line shown with 5 seconds
// left leaves it at 5.
void OpenWorldBoss::ShowLine(std::string text, float seconds) {
    OpenWorldHud::SetLine(bar, std::move(text));
    OpenWorldHud::SetBar(bar, -1);
    messageTimer = std::max(messageTimer, seconds);
}

}  // namespace vandrel
