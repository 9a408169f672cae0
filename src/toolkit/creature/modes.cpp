/*
 * Holds the table of moves and looks them up by mode and ability. The order of the rows matters,
 * because a request for any ability gets the first row of its mode: the bite on the ground, the
 * fireball for fire, the bite in the air.
 */
#include "toolkit/creature/modes.h"

namespace vandrel {
namespace {

using enum Move::Where;

// The lowest priority in the table: a reflex cuts none of these moves short, and an attack or a
// special cuts a reflex short.
constexpr int kReflex = 0;
constexpr int kAttack = 1;
// Cuts short an attack, so a dodge can break off a bite, but waits for another special.
constexpr int kSpecial = 2;

// clang-format off
constexpr Move kMoves[] = {
    // mode             ability                  gesture              where     seconds mobility priority
    {Mode::GroundMelee, Ability::kGroundBite,    Gesture::Bite,       Ground,   0.7f,   0.5f,    kAttack},
    {Mode::GroundMelee, Ability::kTailLeft,      Gesture::TailLeft,   Ground,   0.9f,   0.2f,    kSpecial},
    {Mode::GroundMelee, Ability::kTailRight,     Gesture::TailRight,  Ground,   0.9f,   0.2f,    kSpecial},
    {Mode::Fire,        Ability::kFireball,      Gesture::Spit,       Anywhere, 0.6f,   0.6f,    kAttack},
    {Mode::Fire,        Ability::kBreath,        Gesture::Breath,     Anywhere, 1.5f,   0.6f,    kAttack, {0.12f, 0.88f}},
    {Mode::Hit,         Ability::kHitFrontRight, Gesture::Flinch,     Anywhere, 0.4f,   0.6f,    kReflex},
    {Mode::Hit,         Ability::kHitBackRight,  Gesture::Flinch,     Anywhere, 0.4f,   0.6f,    kReflex},
    {Mode::Hit,         Ability::kHitFrontLeft,  Gesture::Flinch,     Anywhere, 0.4f,   0.6f,    kReflex},
    {Mode::Hit,         Ability::kHitBackLeft,   Gesture::Flinch,     Anywhere, 0.4f,   0.6f,    kReflex},
    {Mode::Action,      Ability::kRoar,          Gesture::Roar,       Anywhere, 1.4f,   0.2f,    kSpecial},
    {Mode::Action,      Ability::kWounded,       Gesture::Wounded,    Anywhere, 2.0f,   0.0f,    kReflex},
    {Mode::Dodge,       Ability::kDodgeLeft,     Gesture::DodgeLeft,  Ground,   0.5f,   0.3f,    kSpecial},
    {Mode::Dodge,       Ability::kDodgeRight,    Gesture::DodgeRight, Ground,   0.5f,   0.3f,    kSpecial},
    {Mode::AirMelee,    Ability::kAirBite,       Gesture::Bite,       Air,      0.7f,   1.0f,    kAttack, {0.25f, 0.7f}},
    {Mode::AirMelee,    Ability::kGust,          Gesture::Gust,       Air,      0.6f,   1.0f,    kSpecial},
};
// clang-format on

}  // namespace

// Both keys are needed, since ability numbers repeat between modes: 1 is a bite in GroundMelee and
// a gust in AirMelee. `where` is not looked at, so a ground move is found for a flying creature
// too. The result points into the constant table, stays valid and is not the caller's to free.
const Move* FindMove(Mode mode, int ability) {
    for (const Move& move : kMoves) {
        if (move.mode == mode && (ability == Ability::kAny || ability == move.ability)) return &move;
    }
    // Reached for a pair without a row, such as Dodge with ability 3.
    return nullptr;
}

}  // namespace vandrel
