#pragma once

#include "toolkit/camera/orbit_camera.h"

namespace vandrel {

/// Lets a game controller drive the dragon beside the touch controls. The left stick is the on-screen stick's.
class GamepadInput : public Component {
public:
    /// As of the latest check, which is made every two seconds.
    static bool Connected() { return connected; }
    /// Clicks the HUD's pause button, or resumes where the pause menu has hidden that.
    static void PressPause();

    float cameraSpeedX = 160;   ///< Degrees per second at full stick.
    float cameraSpeedY = 1.4f;  ///< Of the way from the bottom orbit to the top, per second.

private:
    void OnUpdate() override;

    void CheckConnection();
    void Move();
    void Fight();
    void Attack();
    void TurnCamera() const;

    static inline bool connected = false;

    Ref<Creature> player;
    float checkTimer = 0;
    bool announced = false;
};

}  // namespace vandrel
