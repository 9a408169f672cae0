#pragma once

#include <optional>

#include "engine/gui/ui_rect.h"
#include "toolkit/creature/creature.h"

namespace vandrel {

/// The control and accessibility options. They are stored at once; the component applies them in its scene.
class ControlOptions : public Component {
public:
    static constexpr const char* OneThumbKey = "Access_OneThumb";
    static constexpr const char* LargeTextKey = "Access_LargeText";
    static constexpr const char* ColorblindKey = "Access_Colorblind";
    static constexpr const char* TiltKey = "Ctrl_Tilt";
    static constexpr const char* InvertKey = "Ctrl_InvertY";
    static constexpr const char* LeftKey = "Ctrl_LeftHanded";

    static bool OneThumb();
    static bool LargeText();
    static bool Colorblind();
    static bool Tilt();
    static bool InvertY();
    static bool LeftHanded();
    static void SetOneThumb(bool on);
    static void SetLargeText(bool on);
    static void SetColorblind(bool on);
    static void SetTilt(bool on);
    static void SetInvertY(bool on);
    static void SetLeftHanded(bool on);

    /// 1, or more with large text.
    static float TextScale();

    static void ApplyInvert();
    static void ApplyTextSize();
    /// Mirrors the touch controls, or puts them back, to match the option. Calling it twice changes nothing.
    static void ApplyLayout();
    /// The same for a chosen hand.
    static void SetMirrored(Object& panel, bool mirrored);
    static void Mirror(UiRect& rect);
    /// Makes every dynamic control's present place the one that it returns to.
    static void CommitTouchPositions(Object& panel);

    /// Sideways acceleration, in g, beyond the dead zone that gives a full turn.
    float tiltForFullTurn = 0.45f;
    float tiltDeadZone = 0.06f;

private:
    void OnStart() override { Run(Begin()); }
    void OnUpdate() override;

    Routine Begin();
    void SteerByTilt();

    /// The camera's own setting, recorded once for each start.
    static inline std::optional<bool> baseInvert;

    Ref<Creature> player;
    float textCheck = 0;
};

/// The active dragon on or below a rig, or else the scene's player.
Creature* PlayerOf(const Object& rig);

}  // namespace vandrel
