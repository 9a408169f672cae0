#pragma once

#include <string>
#include <vector>

#include "engine/gui/canvas.h"
#include "engine/gui/label.h"
#include "engine/render/camera.h"

namespace vandrel {

/// Hides the interface, lets the player orbit her dragon, and writes pictures to the data folder. It leaves the time
/// scale alone, so the world stays frozen when it is entered from the pause menu.
class PhotoMode : public Component {
public:
    /// Answers the pause screen's photo button from now on.
    static void Boot();
    /// Does nothing while one is open, or without a main camera. The pause menu may be null.
    static void Enter(Object* pauseMenuToHide);
    static bool IsActive();
    /// The full path of the last picture that was written.
    static const std::string& LastPhoto() { return lastPhoto; }

    float orbitSpeed = 0.25f;  ///< Degrees for each pixel dragged.
    float minDistance = 6;
    float maxDistance = 60;

    void Exit();

private:
    void OnUpdate() override;

    void TakeCamera(Camera& camera);
    void HideInterface();
    void BuildOverlay();
    void FollowHands();
    void PlaceCamera() const;
    Vec3 FocusPoint() const;
    Routine Snap();
    /// False, and a warning in the log, when it could not be written.
    static bool SavePicture();
    void ShowStatus(const std::string& news) const;

    static inline std::string lastPhoto;

    Ref<Object> pauseMenu;
    std::vector<Ref<Canvas>> hidden;
    Ref<Camera> cam;
    /// What moves the camera otherwise.
    Ref<Component> brain;
    Ref<Object> focus;
    Ref<Canvas> overlay;
    Ref<TextLabel> status;
    float yaw = 0;
    float pitch = 0;
    float distance = 0;
    /// Pixels between two fingers; 0 when not pinching.
    float lastPinch = 0;
};

}  // namespace vandrel
