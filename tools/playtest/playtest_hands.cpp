/*
 * Turns a script's touches, keys and pad input into InputFeed calls, and runs frames so that the
 * game gets to act on them. Taps and drags are built from the finger calls, and presses from pairs
 * of Hold. Monkey strings such actions together by chance, drawing its choices from monkeyRandom.
 */
#include "engine/gui/controls.h"
#include "engine/input/input_feed.h"
#include "playtest/playtest.h"

namespace vandrel {
namespace {

/// Apart from the fingers that a script numbers itself, so that it can tap while it holds a stick.
constexpr int kSpareFinger = 100;

Vec2 RandomPixel(SeededRandom& random) {
    const float x = random.Between(0, App::ScreenWidth());
    return {x, random.Between(0, App::ScreenHeight())};
}

/// Buttons are small: blind taps alone would seldom get past a menu.
Vec2 RandomControlPixel(SeededRandom& random) {
    const std::vector<Control*> controls = FindAll<Control>();
    if (controls.empty()) return RandomPixel(random);
    const UiRect* rect = controls[random.Below(std::ssize(controls))]->Owner().Get<UiRect>();
    return rect ? rect->ScreenBox().Center() : RandomPixel(random);
}

}  // namespace

void Playtest::FingerDown(int id, Vec2 position) {
    RequireRunning();
    InputFeed::FingerDown(id, position);
    Frames();
}

void Playtest::FingerMove(int id, Vec2 position) {
    InputFeed::FingerMove(id, position);
    Frames();
}

void Playtest::FingerUp(int id, Vec2 position) {
    InputFeed::FingerUp(id, position);
    Frames();
}

void Playtest::TapAt(Vec2 position) {
    FingerDown(kSpareFinger, position);
    FingerUp(kSpareFinger, position);
    // What the tap destroyed or asked to load happens now.
    Frames();
}

void Playtest::Drag(Vec2 from, Vec2 to, double seconds) {
    FingerDown(kSpareFinger, from);
    // Half a second at 60 frames a second makes 30 moves, one a frame, besides the frames for down
    // and up. A drag of no length still gets one move, straight to the end.
    const int steps = std::max(FramesIn(seconds), 1);
    for (int step = 1; step <= steps; ++step)
        FingerMove(kSpareFinger, Lerp(from, to, static_cast<float>(step) / steps));
    FingerUp(kSpareFinger, to);
}

void Playtest::Hold(Key key, bool down) {
    RequireRunning();
    InputFeed::Set(key, down);
    Frames();
}

void Playtest::Hold(PadButton button, bool down) {
    RequirePad();
    InputFeed::Set(button, down);
    Frames();
}

void Playtest::Press(Key key) {
    Hold(key);
    Hold(key, false);
}

void Playtest::Press(PadButton button) {
    Hold(button);
    Hold(button, false);
}

void Playtest::ConnectPad(bool connected) {
    InputFeed::SetPad(connected ? "Playtest Gamepad" : "");
    // Before Start this only sets the name; an empty one stands for no pad, as RequirePad tests.
    if (HasStarted()) Frames();
}

void Playtest::SetAxis(PadAxis axis, float value) {
    RequirePad();
    InputFeed::Set(axis, value);
    Frames();
}

void Playtest::RequirePad() const {
    RequireRunning();
    if (Input::PadName().empty()) throw PlaytestFailure("No gamepad is connected");
}

void Playtest::Monkey(double seconds) {
    RequireRunning();
    const std::int64_t end = framesRun + FramesIn(seconds);
    // Each action runs frames of its own, so the loop gets on even when the pause drawn is 0; the
    // last action may run past the end.
    while (framesRun < end) {
        MonkeyAround();
        Frames(monkeyRandom.Below(kFramesPerSecond / 4));
    }
    // Keys that MonkeyAround left down would otherwise stay held after the run.
    InputFeed::ReleaseAll();
    Frames();
}

// The chances are tried in turn, each on what the ones before left over: 2% suspends, then 0.98 *
// 0.35 or about 34% keys, 13% drags and 51% taps.
void Playtest::MonkeyAround() {
    constexpr float kSuspendChance = 0.02f;
    constexpr float kKeyChance = 0.35f;
    constexpr float kDragChance = 0.2f;
    constexpr float kAimedTapChance = 0.7f;
    constexpr float kLongestDragSeconds = 0.5f;

    SeededRandom& random = monkeyRandom;
    if (random.Chance(kSuspendChance)) {
        Suspend();
        Frames();
        Resume();
    } else if (random.Chance(kKeyChance)) {
        const auto key = static_cast<Key>(random.Below(static_cast<int>(Key::Count)));
        // Toggles, so a key may stay down through later actions until it is drawn again.
        Hold(key, !Input::Of(key).held);
    } else if (random.Chance(kDragChance)) {
        const Vec2 from = RandomPixel(random);
        const Vec2 to = RandomPixel(random);
        Drag(from, to, random.Between(0, kLongestDragSeconds));
    } else {
        TapAt(random.Chance(kAimedTapChance) ? RandomControlPixel(random) : RandomPixel(random));
    }
}

}  // namespace vandrel
