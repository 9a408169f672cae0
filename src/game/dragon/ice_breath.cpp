/*
 * Slows creatures by scaling their tempo, with one record for each that holds the applied factor
 * and the end time. An update first thaws what has run out; then, while ice breath burns, a timed
 * scan slows the enemies in its cone again, which pushes their end time on. Disabling thaws
 * everyone at once.
 */
#include "game/dragon/ice_breath.h"

#include <algorithm>

#include "game/core/countdown.h"
#include "game/core/enemies.h"
#include "game/core/open_world_placement.h"
#include "game/progress/dragon_abilities.h"

namespace vandrel {
namespace {

constexpr float kScanSeconds = 0.2f;
constexpr float kAimHeight = 2;
// Kept above zero, because thawing divides the tempo by the factor.
constexpr float kSlowestFactor = 0.001f;

}  // namespace

void IceBreath::Slow(Creature& creature, float factor, float seconds) {
    const float until = Time::Now() + seconds;
    auto record = std::ranges::find_if(slowed, [&](const Slowed& entry) { return entry.animal == &creature; });
    // A new record starts at factor 1, so that its first slow is applied in full.
    if (record == slowed.end()) record = slowed.insert(record, {creature, until, 1, StatusLook::On(creature)});
    record->until = std::max(record->until, until);
    // As a factor, so that it leaves other changes of tempo standing, such as a boss's rage.
    const float strongest = Clamp(factor, kSlowestFactor, record->factor);
    // Only the step from the old factor to the new is multiplied in. Going from 0.5 to 0.2
    // multiplies by 0.4, so a single division by 0.2 restores the tempo later. A weaker slow is
    // clamped to the old factor and multiplies by 1.
    creature.tempo *= strongest / record->factor;
    record->factor = strongest;
    if (record->look) record->look->Show(strongest);
}

void IceBreath::Thaw(float now) {
    std::erase_if(slowed, [now](const Slowed& record) {
        // The dead thaw at once, or they would take a minute to fall over.
        if (now < record.until && !IsDead(record.animal)) return false;
        if (record.animal) record.animal->tempo /= record.factor;
        if (record.look) record.look->Remove();
        return true;
    });
}

void IceBreath::OnUpdate() {
    Thaw(Time::Now());
    if (!breath || !breath->IsActiveAndEnabled()) {
        const Creature* player = OpenWorldPlacement::FindPlayer();
        breath = player ? player->Owner().GetBelow<FireBreath>(Inactive::Include) : nullptr;
    }
    if (Breathing() && DragonAbilities::IceBreath() && IsDue(scan, kScanSeconds)) ScanCone();
}

void IceBreath::ScanCone() {
    for (Creature* enemy : LivingEnemies()) {
        const Vec3 offset = enemy->Position() + kUp * kAimHeight - breath->Position();
        if (Length(offset) <= range && Angle(breath->Owner().Forward(), offset) <= angle) Slow(*enemy);
    }
}

}  // namespace vandrel
