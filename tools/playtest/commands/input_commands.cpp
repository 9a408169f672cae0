/*
 * Adds commands that stand in for a player's hands: taps, fingers, keys, a game pad and random
 * input. Handlers translate names and numbers into the engine's own and pass them to the playtest.
 * A finger, key or button that goes down needs a second command to come up.
 */
#include "engine/input/input_feed.h"
#include "engine/math/format.h"
#include "playtest/driver.h"

namespace vandrel {
namespace {

void MoveFinger(CommandCall call) {
    const int id = call.arguments.Integer();
    // The three functions stand in the order of the three words, so the word's index picks the
    // function.
    const auto action = std::array{&Playtest::FingerDown, &Playtest::FingerMove,
                                   &Playtest::FingerUp}[call.arguments.OneOf({"down", "move", "up"})];
    // Scripts count from the top left, as a picture viewer does.
    const Vec2 position{call.arguments.Number(), App::ScreenHeight() - call.arguments.Number()};
    (call.game.*action)(id, position);
}

void HoldKey(CommandCall call) {
    const std::string name = call.arguments.Text();
    const auto key = InputFeed::KeyNamed(name);
    if (!key) throw PlaytestFailure(Format("There is no key \"{0}\"", name));
    call.game.Hold(*key, call.arguments.Down());
}

template <class Control>
Control Numbered(Arguments& arguments) {
    // Count is the enum's end mark and no control, so with 10 controls the numbers 0 to 9 are
    // accepted.
    return static_cast<Control>(arguments.Integer(0, static_cast<int>(Control::Count) - 1));
}

void UsePad(CommandCall call) {
    if (call.arguments.Accept("button")) {
        const auto button = Numbered<PadButton>(call.arguments);
        call.game.Hold(button, call.arguments.Down());
    } else if (call.arguments.Accept("axis")) {
        const auto axis = Numbered<PadAxis>(call.arguments);
        call.game.SetAxis(axis, call.arguments.Number());
    } else {
        // Any other first word arrives here too, and OneOf rejects it.
        call.game.ConnectPad(call.arguments.OneOf({"connect", "disconnect"}) == 0);
    }
}

}  // namespace

void AddInputCommands(Driver& driver) {
    driver.Add("tap TEXT", [](CommandCall call) { call.game.Tap(call.arguments.Text()); });
    driver.Add("touch ID down|move|up X Y", MoveFinger);
    driver.Add("key NAME down|up", HoldKey);
    driver.Add("pad connect|disconnect|button|axis [N] [down|up|VALUE]", UsePad);
    driver.Add("monkey SECONDS", [](CommandCall call) { call.game.Monkey(call.arguments.Seconds()); });
}

}  // namespace vandrel
