/*
 * Adds commands that stage raiders, squads and a boss, and one that makes the boss launch an
 * attack. The work is done by Staged; the handlers parse words into roles, counts and distances. A
 * boss has to be staged before "telegraph" can find it by name.
 */
#include "playtest/driver.h"
#include "playtest/staged_enemies.h"

namespace vandrel {
namespace {

void StageRaider(CommandCall call) {
    const auto role = static_cast<EnemyRoles::Role>(call.arguments.OneOf({"grunt", "scout", "brute", "spitter"}));
    // Taken in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed. `raider scout 10 -3` must give 10 ahead and -3 aside.
    const float ahead = call.arguments.Number();
    Staged::Raider(role, ahead, call.arguments.Number());
}

void StageSquad(CommandCall call) {
    const int count = call.arguments.Integer(1, 100);
    Staged::Squad(count, call.arguments.Number());
}

void Telegraph(CommandCall call) {
    const auto attack = static_cast<BossTelegraph::Attack>(call.arguments.OneOf({"slam", "rain", "charge"}));
    const Object* boss = FindObject(Staged::kBossName);
    if (!boss) throw PlaytestFailure("Stage a boss first");
    call.game.Frames();
    boss->Get<BossTelegraph>()->Launch(attack);
}

}  // namespace

void AddEnemyCommands(Driver& driver) {
    driver.Add("raider ROLE AHEAD ASIDE", StageRaider);
    driver.Add("squad COUNT AHEAD", StageSquad);
    driver.Add("boss AHEAD", [](CommandCall call) { Staged::Boss(call.arguments.Number()); });
    driver.Add("telegraph ATTACK", Telegraph);
}

}  // namespace vandrel
