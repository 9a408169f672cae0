/*
 * Adds commands that fly, move and hurt the player's dragon, and adds dragon and health data to
 * the reports of "state" and "find". Steering goes through a Pilot, which RunningPilot hands out
 * once the game is known to run. The two reporters are registered with the driver and called
 * later, by the report commands.
 */
#include "playtest/driver.h"
#include "playtest/follow.h"

namespace vandrel {
namespace {

void ReportPlayer(Json& state) {
    const Creature* dragon = Creature::Player();
    // The "player" entry then stays as the state report has prepared it.
    if (!dragon) return;
    // In the order of the creature's states; at() throws if a state has no name here.
    constexpr std::array kStateNames{"ground", "fall", "flight", "death"};
    Json player;
    SetPosition(player, dragon->Position());
    player.Set("yaw", ToJson(dragon->Yaw()))
        .Set("state", kStateNames.at(static_cast<std::size_t>(dragon->State())))
        .Set("health", ToJson(dragon->health.Value()))
        .Set("maxHealth", ToJson(dragon->health.max))
        .Set("stamina", ToJson(dragon->stamina.Value()));
    state.Set("player", std::move(player));
}

void ReportHealth(const Object& object, Json& entry) {
    // Objects that are no creatures simply get no "health" entry.
    if (const auto* creature = object.Get<Creature>()) entry.Set("health", ToJson(creature->health.Value()));
}

/// The pilot of a game that has started and not yet quit.
Pilot RunningPilot(Playtest& game) {
    game.RequireRunning();
    return Pilot(game);
}

void Fly(CommandCall call) {
    const Vec3 point = call.arguments.Point();
    // The seconds are parsed before FlyTo is entered, so a malformed command does not move the
    // dragon.
    RunningPilot(call.game).FlyTo(point, call.arguments.Seconds());
}

void FollowObjective(CommandCall call) {
    constexpr std::array kResultNames{"time", "popup", "ended", "no objective", "text"};
    const double seconds = call.arguments.Seconds();
    const std::string text = call.arguments.Remaining() > 0 ? call.arguments.Text() : "";
    // Without TEXT the condition is always false, and the other reasons in kResultNames end the
    // run. With it, `follow 60 "Well done"` also stops once those words are shown.
    const FollowResult result = Follow(call.game, seconds, [&] { return !text.empty() && call.game.Shows(text); });
    call.answer.Set("stopped", kResultNames.at(static_cast<std::size_t>(result)));
}

void Teleport(CommandCall call) {
    call.game.RequireRunning();
    Pilot::Dragon().Teleport(call.arguments.Point());
    // Without YAW the dragon keeps its rotation.
    if (call.arguments.Remaining() > 0) Pilot::Dragon().Owner().SetRotation(YawRotation(call.arguments.Number()));
    call.game.Frames();
}

void Hurt(CommandCall call) {
    call.game.RequireRunning();
    const std::string name = call.arguments.Text();
    // "player" is a fixed word for the dragon, whatever its object is called; other names are
    // looked up.
    const Object* object = name == "player" ? &Pilot::Dragon().Owner() : FindObject(name);
    auto* creature = object ? object->Get<Creature>() : nullptr;
    if (!creature) throw PlaytestFailure("There is no creature named \"" + name + "\"");
    // AMOUNT is a loss: 30 adds -30 to the health, and a negative amount heals.
    creature->health.Add(-call.arguments.Number());
    call.game.Frames();
}

}  // namespace

void AddDragonCommands(Driver& driver) {
    driver.stateReporters.push_back(ReportPlayer);
    driver.objectReporters.push_back(ReportHealth);
    driver.Add("follow SECONDS [TEXT]", FollowObjective);
    driver.Add("fly X Y Z SECONDS", Fly);
    driver.Add("land SECONDS", [](CommandCall call) { RunningPilot(call.game).Land(call.arguments.Seconds()); });
    driver.Add("fight SECONDS", [](CommandCall call) { RunningPilot(call.game).Fight(call.arguments.Seconds()); });
    driver.Add("teleport X Y Z [YAW]", Teleport);
    driver.Add("hurt NAME AMOUNT", Hurt);
}

}  // namespace vandrel
