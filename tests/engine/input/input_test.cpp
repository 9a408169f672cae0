/*
 * Feeds raw events into InputFeed and checks what Input reports about them. Nothing fed is looked
 * at before BeginFrame has made a frame of it, so each test feeds first, starts a frame, then
 * reads. NextTouch does the last two in one call, so two calls in a row read two successive
 * frames.
 */
#include <gtest/gtest.h>

#include "engine/input/input_feed.h"

namespace vandrel {
namespace {

using Phase = Touch::Phase;

/// Starts a frame and returns the one touch in it.
Touch NextTouch() {
    InputFeed::BeginFrame();
    EXPECT_EQ(Input::Touches().size(), 1u);
    // The made-up touch lets the caller's comparisons fail by themselves instead of reading past
    // an empty list.
    return Input::Touches().empty() ? Touch{.id = 99} : Input::Touches()[0];
}

// Both taps use finger 0 and are over before the first frame, so they have to be spread over four:
// began at 10, ended at 10, began at 20, ended at 20.
TEST(Input, TwoTapsWithinOneFrameAreBothSeen) {
    for (const float x : {10.0f, 20.0f}) {
        InputFeed::FingerDown(0, {x, 0});
        InputFeed::FingerMove(0, {x, 3});
        InputFeed::FingerUp(0, {x, 5});
    }
    for (const float x : {10.0f, 20.0f}) {
        const Touch began = NextTouch();
        EXPECT_EQ(std::pair(began.phase, began.position), std::pair(Phase::Began, Vec2(x, 0)));
        const Touch ended = NextTouch();
        // The move to y 3 and the lift at y 5 arrive as one touch, so its delta is the whole 5
        // since the frame before, not the last 2.
        EXPECT_EQ(std::pair(ended.phase, ended.delta), std::pair(Phase::Ended, Vec2(0, 5)));
    }
    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(Input, AKeyStruckWithinOneFrameIsHeldForAFrame) {
    InputFeed::Set(Key::Space, true);
    // The release has to wait for the second frame, or the first would show a key that was never
    // down.
    InputFeed::Set(Key::Space, false);
    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::Of(Key::Space).pressed && Input::Of(Key::Space).held);
    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::Of(Key::Space).released && !Input::Of(Key::Space).held);
}

TEST(Input, TheMouseIsAFingerOnlyWhileItsLeftButtonIsDown) {
    InputFeed::MoveMouse({5, 6}, {1, 1});
    InputFeed::Set(MouseButton::Right, true);
    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::Touches().empty());

    InputFeed::Set(MouseButton::Left, true);
    // A button press carries no position; the touch begins where the last MoveMouse left the
    // pointer.
    EXPECT_EQ(NextTouch().position, Vec2(5, 6));
    EXPECT_EQ(NextTouch().phase, Phase::Stationary);
    InputFeed::MoveMouse({8, 6}, {3, 0});
    EXPECT_EQ(NextTouch().delta, Vec2(3, 0));
    InputFeed::Set(MouseButton::Left, false);
    EXPECT_EQ(NextTouch().phase, Phase::Ended);
}

TEST(Input, NothingStaysHeldAfterLosingTheFocusOrThePad) {
    InputFeed::SetPad("Pad");
    InputFeed::Set(PadButton::A, true);
    InputFeed::Set(PadAxis::LeftX, 1);
    InputFeed::Set(Key::W, true);
    InputFeed::FingerDown(3, {});
    NextTouch();

    // An empty name means that the pad is gone: its buttons and axes let go, while keys and
    // fingers, which do not belong to it, stay down.
    InputFeed::SetPad("");
    NextTouch();
    EXPECT_TRUE(Input::Of(PadButton::A).released);
    EXPECT_EQ(Input::Axis(PadAxis::LeftX), 0);
    EXPECT_TRUE(Input::Of(Key::W).held);

    InputFeed::ReleaseAll();
    EXPECT_EQ(NextTouch().phase, Phase::Canceled);
    EXPECT_TRUE(Input::Of(Key::W).released);
}

}  // namespace
}  // namespace vandrel
