#pragma once

#include <array>

#include "toolkit/creature/creature.h"

namespace vandrel {

/// A free-look rig that circles the player's creature. It only works out a pose: a CameraDriver gives that to a camera.
/// Its fields are read live.
class OrbitCamera : public Component {
public:
    /// After everything that moves the creature.
    static constexpr int kOrder = 300;

    /// The virtual axes that swing it.
    static constexpr const char* kLookX = "LookX";
    static constexpr const char* kLookY = "LookY";

    /// Metres above, and out from, the body's centre.
    struct Orbit {
        float height;
        float radius;
    };
    struct Axis {
        float value;
        /// Change for a swipe as long as the screen is high.
        float maxSpeed;
        bool invert = false;
    };
    struct Lens {
        float fieldOfView = 55;
        float roll = 0;  ///< Degrees.
        float farPlane = 1800;
    };

    /// Top, middle and bottom.
    std::array<Orbit, 3> orbits{{{16, 7}, {5, 15.5f}, {-3, 11}}};
    /// The world yaw that it looks along. Turning it, by hand or by code, puts off settling behind the creature.
    Axis horizontal{0, 200};
    /// 0 is the bottom orbit and 1 the top.
    Axis vertical{0.5f, 1.3f};
    Lens lens;
    float settleDelay = 1.1f;  ///< Seconds.
    /// With a foe this close in the picture, in metres between the bodies' edges, the rig swings out over her right
    /// shoulder, looks down on both and sights the foe past her head, so that her head and neck never hide what she
    /// bites.
    float closeFoeRange = 14;
    /// At the closest: degrees round to her right of the line from her to the foe, degrees down onto her, and the share
    /// by which the boom grows.
    float closeFoeSwing = 60;
    float closeFoePitch = 5;
    float closeFoePullBack = 0.1f;

    /// Goes straight behind the creature, without easing.
    void Snap() { followed = nullptr; }
    /// Degrees by which the player, or other code, turned it in the last frame; its own settling behind her aside.
    float Swung() const { return swung; }

private:
    void OnLateUpdate() override;

    void Reset(Creature& creature);
    void Look(float seconds);
    void Settle(const Creature& creature, float seconds);
    void Follow(const Creature& creature, float seconds);
    Creature* CloseFoe(const Creature& creature) const;
    void FrameCloseFoe(const Creature& creature, float seconds);
    Vec3 Boom(float scale) const;
    /// Degrees from where it looks round to where a close foe is best seen from.
    float FoeSwing() const;
    /// Which way to look from `position`, at `focus` unless a foe is close.
    Vec3 Sight(Vec3 position, Vec3 focus) const;
    Vec3 KeepClear(Vec3 from, Vec3 wanted, float seconds);
    /// The share of the way from `from` to `to` that the lens can travel before scenery stops it.
    static float FreeShare(Vec3 from, Vec3 to);
    /// The boom turned by `share` of the way up to a steep one over her back, keeping its length.
    static Vec3 Risen(Vec3 boom, float share);

    Ref<Creature> followed;
    /// Where the creature's centre and yaw were last frame: the rig trails her by the same at any frame rate.
    Vec3 followedCenter{};
    float followedYaw = 0;
    Vec3 pivot{};
    Vec2 settledAxes{};
    float secondsUntouched = 0;
    bool aimedByHand = false;
    float swung = 0;
    /// Set once she turns by herself, until the rig is behind her again.
    bool behindOwed = false;
    /// Degrees by which the rig tips with the creature's climb or dive.
    float tilt = 0;
    /// The share of the boom that scenery leaves free.
    float boomShare = 1;
    /// 0 with the boom where the player put it, 1 with it risen over her since a wall stands behind her.
    float rise = 0;
    Ref<Creature> closeFoe;
    float foeSearchSeconds = 0;
    /// 0 with no foe close, 1 with one at hand; and the way to it from the pivot.
    float framing = 0;
    Vec3 foeOffset{};
};

/// Gives the camera on its object the pose and lens of the scene's orbit rig. Disable it to take the camera over.
class CameraDriver : public Component {
public:
    /// Whatever adds to the pose, such as a shake, comes later still.
    static constexpr int kOrder = OrbitCamera::kOrder + 1;

private:
    /// The player creature's body is the camera's subject while it drives, and nothing once it is taken over.
    void OnLateUpdate() override;
    void OnDisable() override;
};

}  // namespace vandrel
