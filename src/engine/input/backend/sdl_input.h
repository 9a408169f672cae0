#pragma once

#include <map>
#include <memory>

#include <SDL.h>

#include "engine/math/vector.h"

namespace vandrel {

/// Passes SDL's events on to InputFeed, and looks after the gamepad and the accelerometer.
class SdlInput {
public:
    explicit SdlInput(SDL_Window* window);
    SdlInput(const SdlInput&) = delete;
    ~SdlInput();

    void Handle(const SDL_Event& event);
    void Rumble(int milliseconds);

private:
    /// From the window's units, which run from the top left.
    Vec2 ToPixels(int x, int y) const;
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleMouseMotion(const SDL_MouseMotionEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void ChoosePad();
    void OpenAccelerometer();

    SDL_Window* window;
    /// SDL's finger ids are arbitrary numbers; the game's are the smallest that are free.
    std::map<int, SDL_FingerID> fingers;
    std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> pad{nullptr, SDL_GameControllerClose};
    std::unique_ptr<SDL_Sensor, decltype(&SDL_SensorClose)> accelerometer{nullptr, SDL_SensorClose};
};

}  // namespace vandrel
