/*
 * Checks how SdlInput turns SDL events into the state that Input reports. The fixture starts SDL
 * without a real display and opens a window for the input to work with. Events are either built by
 * hand and given to Handle, or made by SDL and fetched by Pump; both ways, BeginFrame has to
 * follow before Input shows them.
 */
#include "engine/input/backend/sdl_input.h"

#include <gtest/gtest.h>

#include "engine/input/input_feed.h"

namespace vandrel {
namespace {

class SdlInputTest : public testing::Test {
protected:
    SdlInputTest() {
        // SDL_Init reads this hint, so it comes first; the override priority makes it win over an
        // environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // SDL otherwise drops joystick events while none of its windows has the keyboard focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_Init(SDL_INIT_VIDEO);
        // Half the screen's pixels, as on a high-density display.
        input.emplace(SDL_CreateWindow("", 0, 0, 640, 360, 0));
    }
    ~SdlInputTest() override {
        // Members outlive the destructor's body, so without this the input would be destroyed
        // after SDL had shut down.
        input.reset();
        SDL_Quit();
    }

    void Pump() {
        for (SDL_Event event; SDL_PollEvent(&event);) input->Handle(event);
        InputFeed::BeginFrame();
    }

    // Optional because it can only be built once the constructor's body has started SDL.
    std::optional<SdlInput> input;
};

TEST_F(SdlInputTest, FingersAndTheMouseArriveInPixelsFromTheBottomLeft) {
    // Finger positions are fractions from the top left: 0.25 of 1280 is 320, and 720 less a
    // quarter is 540. The id does not fit in 32 bits, yet the touch gets id 0.
    input->Handle({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1LL << 40, .x = 0.25f, .y = 0.25f}});
    // The mouse comes in window units, half as fine: (10, 60) is pixel (20, 120) from the top,
    // which is 600 from the bottom.
    input->Handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = 1, .x = 10, .y = 60}});
    InputFeed::BeginFrame();
    const auto touches = Input::Touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(std::pair(touches[0].id, touches[0].position), std::pair(0, Vec2(320, 540)));
    EXPECT_EQ(std::pair(touches[1].id, touches[1].position), std::pair(Touch::kMouse, Vec2(20, 600)));
}

TEST_F(SdlInputTest, AGamepadCanComeAndGo) {
    Pump();
    if (!Input::PadName().empty()) GTEST_SKIP() << "A real gamepad is plugged in";
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    Pump();
    EXPECT_NE(Input::PadName(), "");

    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    // Virtual buttons and axes only take effect when SDL next updates its joysticks, which polling
    // in Pump does.
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
    // SDL's vertical axis grows downwards, so its minimum has to read as +1. The 2000 below is
    // about 0.06 of the full range.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 2000);
    Pump();
    EXPECT_TRUE(Input::Of(PadButton::Start).pressed);
    EXPECT_EQ(Input::Axis(PadAxis::LeftY), 1);
    EXPECT_EQ(Input::Axis(PadAxis::LeftX), 0) << "Within the dead zone";

    SDL_JoystickDetachVirtual(index);
    Pump();
    EXPECT_EQ(Input::PadName(), "");
    EXPECT_FALSE(Input::Of(PadButton::Start).held);
}

}  // namespace
}  // namespace vandrel
