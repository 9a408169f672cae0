#pragma once

#include <memory>

namespace vandrel {

/// A screen of the device's own, such as a video. It covers the game, which is suspended until the screen is gone.
class SystemScreen {
public:
    virtual ~SystemScreen() = default;

    /// Builds the screen's objects, once the game has been suspended.
    virtual void Open() = 0;
    /// Returns false when it is done. No component updates meanwhile, but the interface takes input.
    virtual bool Update(float seconds) = 0;
    /// Removes its objects, before the game resumes.
    virtual void Close() = 0;
};

/// From any thread. Screens take turns, each from the start of a frame.
void ShowSystemScreen(std::unique_ptr<SystemScreen> screen);
/// For the frame loop; null when none is waiting.
std::unique_ptr<SystemScreen> TakeNextSystemScreen();

}  // namespace vandrel
