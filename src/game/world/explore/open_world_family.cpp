/*
 * Settles the hatchlings and lore stones into the world once at the start of a visit, then reacts
 * to the player's position on every frame. Begin finds the ground under the nest, places the
 * stones and, in free roam, fills the list of babies; a picked hatchling also goes to the
 * companion, which flies it beside the player. OnUpdate picks up lore stones first and stops there
 * while that list is empty, so gift, chirps and hopping all depend on Begin having brought someone
 * home.
 */
#include "game/world/explore/open_world_family.h"

#include "engine/device/clock.h"
#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "game/core/loc.h"
#include "game/core/model_tint.h"
#include "game/core/open_world_modes.h"
#include "game/core/wallet.h"
#include "game/progress/dragon_abilities.h"
#include "game/progress/journal_data.h"
#include "game/ui/hud_toast.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/explore/open_world_companion.h"
#include "game/world/hatchlings.h"
#include "game/world/open_world_day_cycle.h"

namespace vandrel {
namespace {

constexpr const char* kLastVisitKey = "Nest_LastVisit";
/// Shares of the day.
constexpr Range kWakingHours{0.08f, 0.78f};
constexpr float kHomeRadius = 28;
constexpr float kHomeHeight = 20;
constexpr Range kChirpEvery{5, 9};
constexpr float kHopHeight = 0.5f;
constexpr float kSleepingDepth = 0.05f;
constexpr float kTakeOffDelay = 1.5f;

}  // namespace

// Both ends of the waking range count as awake: at 0.08 and 0.78 they are up, at 0.05 or 0.80 they
// sleep. Without a day cycle they never sleep.
bool OpenWorldFamily::Sleeping() {
    const OpenWorldDayCycle* day = OpenWorldDayCycle::Instance();
    return day && (day->TimeOfDay() < kWakingHours.min || day->TimeOfDay() > kWakingHours.max);
}

Routine OpenWorldFamily::Begin() {
    co_await WaitFrames(4);
    // A timed mode ends here, before the day is stored, so a timed run does not use up the gift of
    // the next free visit.
    if (OpenWorldModes::IsTimed()) co_return;
    const TerrainList terrains = OpenWorldPlacement::GetTerrains();
    nest = OpenWorldPlacement::OnGround(terrains, nestNear);
    loreStones.Place(terrains);
    if (JournalData::CanPick() && OpenWorldModes::Current() == OpenWorldModes::Mode::FreeRoam)
        BringHatchlingsHome(terrains);

    const std::string today = Clock::Now().DayKey();
    // The default is today, so a first visit with nothing stored brings no gift. The old day must
    // be read before the next line overwrites it, or no visit would ever find a different day.
    giftWaiting = !babies.empty() && Preferences::GetString(kLastVisitKey, today) != today;
    Preferences::SetString(kLastVisitKey, today);
}

void OpenWorldFamily::BringHatchlingsHome(const TerrainList& terrains) {
    const int chosen = JournalData::Pick();
    if (const Object* group = CreateHatchlings(hatchlingTemplate, nest, terrains, chosen)) {
        for (Object* body : group->Children()) {
            // Its controller would hold it to the ground, and it has hopping to do.
            if (auto* creature = body->Get<Creature>()) creature->SetEnabled(false);
            // The height at which the body was placed is kept as its own ground level, since
            // MoveBabies changes the height on every frame and needs a fixed base.
            babies.push_back({body, body->Position().y});
        }
    }
    // A negative pick means that no hatchling flies along.
    if (chosen >= 0) Run(FlyWith(chosen));
}

Routine OpenWorldFamily::FlyWith(int hatchling) {
    co_await WaitSeconds(kTakeOffDelay);
    OpenWorldCompanion* companion = Find<OpenWorldCompanion>();
    if (!companion) co_return;
    const int growth = JournalData::Growth(hatchling);
    // Growth 2, for example, gives a scale of 0.35 + 0.14 = 0.49, and the next line a strength of
    // 1.5 times the hatchery bonus.
    companion->scale = 0.35f + 0.07f * growth;
    companion->Spawn(OpenWorldPlacement::FindPlayer(), (1 + 0.25f * growth) * DragonAbilities::HatcheryBonus());
    if (!companion->Buddy()) co_return;

    const std::string name = JournalData::kHatchlings[hatchling];
    companion->Buddy()->Owner().SetName("Your Hatchling " + name + " (flying)");
    TintModel(companion->Buddy()->Owner(), JournalData::kHatchlingColors[hatchling]);
    HudToast::Show(Format("{0} is flying with you!", name), 4);
}

void OpenWorldFamily::OnUpdate() {
    const Creature* player = OpenWorldPlacement::FindPlayer();
    if (!player) return;
    loreStones.PickUpNear(player->Position());
    if (babies.empty()) return;

    // The flat distance ignores height, so the second test keeps a flight high over the nest from
    // counting as a homecoming.
    const bool home =
        FlatDistance(player->Position(), nest) < kHomeRadius && player->Position().y - nest.y < kHomeHeight;
    // The test for home comes first, so the flag is cleared only on the frame that pays the gift.
    if (home && std::exchange(giftWaiting, false)) Greet();
    MoveBabies(*player, home);
    // The timer also runs down while she is away, so a chirp is usually due as soon as she comes
    // home.
    moodTimer -= Time::Delta();
    if (home && !Sleeping() && moodTimer <= 0) {
        moodTimer = Random().In(kChirpEvery);
        OpenWorldSfx::Play(OpenWorldSfx::Sound::Hatch);
    }
}

void OpenWorldFamily::Greet() {
    Wallet::Pay(welcomeBackCoins);
    HudToast::Show(
        Loc::T(Format("Your hatchlings missed you! They found {0} coins while you were away", welcomeBackCoins)), 5);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Hatch);
}

void OpenWorldFamily::MoveBabies(const Creature& player, bool home) const {
    const float seconds = Time::Delta();
    for (int i = 0; i < std::ssize(babies); ++i) {
        const auto& [body, ground] = babies[i];
        if (!body) continue;
        float height = body->Position().y;
        if (Sleeping()) {
            height = Lerp(height, ground - kSleepingDepth, 2 * seconds);
        } else if (!home) {
            height = Lerp(height, ground, 4 * seconds);
        } else {
            // Each hops a little out of step with the last.
            height = ground + kHopHeight * std::max(0.0f, std::sin(1.3f * i + 4 * Time::Now()));
            const Vec3 toMother = Flat(player.Position() - body->Position());
            // Right above or below the baby, the flat direction shrinks to nothing and would give
            // no heading to turn to.
            if (LengthSquared(toMother) > 0.1f)
                body->SetRotation(Slerp(body->Rotation(), LookRotation(toMother), 3 * seconds));
        }
        body->SetPosition(WithY(body->Position(), height));
    }
}

}  // namespace vandrel
