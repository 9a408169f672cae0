/*
 * Turns stored flags into effects on the scene: the camera's vertical direction, the size of
 * labels, the side of the touch controls and the player's input. A setter stores its flag first,
 * because the apply methods read it back. A started component waits a few frames, then finds the
 * player and applies inversion and layout. Its update rescales text about once a second and, once
 * there is a player, adjusts that player's input while game time runs.
 */
#include "game/core/control_options.h"

#include "engine/device/preferences.h"
#include "engine/gui/label.h"
#include "engine/input/input.h"
#include "game/core/open_world_placement.h"
#include "toolkit/camera/orbit_camera.h"
#include "toolkit/touch/touch_stick.h"

namespace vandrel {
namespace {

constexpr const char* kMirroredFlag = "Mirrored Flag";
constexpr const char* kLockOnMarker = "Lock-On Marker";
constexpr float kLargeTextScale = 1.3f;
constexpr float kOneThumbThrottle = 0.85f;
constexpr float kTextCheckSeconds = 1;

// Flips the direct children and goes deeper only below a dynamic region. What lies in other
// children is left as it is.
void MirrorChildren(const Object& parent) {
    for (const Object* child : parent.Children()) {
        auto* rect = child->Get<UiRect>();
        if (!rect || child->Name() == kLockOnMarker || child->Name() == kMirroredFlag) continue;
        ControlOptions::Mirror(*rect);
        if (child->Get<DynamicRegion>()) MirrorChildren(*child);
    }
}

}  // namespace

Creature* PlayerOf(const Object& rig) {
    for (Creature* creature : rig.GetAllBelow<Creature>()) {
        if (creature->IsActiveAndEnabled()) return creature;
    }
    return OpenWorldPlacement::FindPlayer();
}

bool ControlOptions::OneThumb() { return Preferences::GetFlag(OneThumbKey); }
bool ControlOptions::LargeText() { return Preferences::GetFlag(LargeTextKey); }
bool ControlOptions::Colorblind() { return Preferences::GetFlag(ColorblindKey); }
bool ControlOptions::Tilt() { return Preferences::GetFlag(TiltKey); }
bool ControlOptions::InvertY() { return Preferences::GetFlag(InvertKey); }
bool ControlOptions::LeftHanded() { return Preferences::GetFlag(LeftKey); }
void ControlOptions::SetOneThumb(bool on) { Preferences::StoreFlag(OneThumbKey, on); }
void ControlOptions::SetLargeText(bool on) { Preferences::StoreFlag(LargeTextKey, on); }
void ControlOptions::SetColorblind(bool on) { Preferences::StoreFlag(ColorblindKey, on); }
void ControlOptions::SetTilt(bool on) { Preferences::StoreFlag(TiltKey, on); }

void ControlOptions::SetInvertY(bool on) {
    Preferences::StoreFlag(InvertKey, on);
    ApplyInvert();
}

void ControlOptions::SetLeftHanded(bool on) {
    Preferences::StoreFlag(LeftKey, on);
    ApplyLayout();
}

float ControlOptions::TextScale() { return LargeText() ? kLargeTextScale : 1; }

void ControlOptions::ApplyInvert() {
    OrbitCamera* camera = Find<OrbitCamera>();
    if (!camera) return;
    // The camera's setting is taken before the first change, so later calls compare with it and
    // not with their own result. A camera that starts inverted and an option that is on give an
    // axis that is not inverted.
    if (!baseInvert) baseInvert = camera->vertical.invert;
    camera->vertical.invert = *baseInvert != InvertY();
}

// The scale is set, not multiplied, so a repeated pass changes nothing but reaches labels made
// since the last one.
void ControlOptions::ApplyTextSize() {
    const float scale = TextScale();
    for (const PlainLabel* label : FindAll<PlainLabel>()) {
        Object* parent = label->Owner().Parent();
        if (parent && (parent->Name().ends_with(" UI") || parent->Name().starts_with("Region Banner"))) {
            parent->SetLocalScale(scale);
        }
    }
    for (const RichLabel* label : FindAll<RichLabel>()) {
        const Object* parent = label->Owner().Parent();
        if (parent && parent->Name() == "Dialogue") label->Owner().SetLocalScale(scale);
    }
}

void ControlOptions::ApplyLayout() {
    if (const TouchPanel* panel = Find<TouchPanel>(Inactive::Include)) SetMirrored(panel->Owner(), LeftHanded());
}

void ControlOptions::SetMirrored(Object& panel, bool mirrored) {
    // The flag travels with the panel, so a scene that is loaded again is never mirrored twice.
    Object* flag = panel.FindChild(kMirroredFlag);
    if (mirrored == (flag != nullptr)) return;
    MirrorChildren(panel);
    if (flag) {
        flag->DestroyNow();
    } else {
        UiRect::Create(kMirroredFlag, &panel);
    }
    CommitTouchPositions(panel);
}

// Reflects a rect from side to side: anchors 0.1 to 0.3 become 0.7 to 0.9, a pivot of 0.2 becomes
// 0.8 and an offset of 40 becomes -40. Doing it again restores the rect, which is how the layout
// is put back.
void ControlOptions::Mirror(UiRect& rect) {
    const float left = rect.anchorMin.x;
    rect.anchorMin.x = 1 - rect.anchorMax.x;
    rect.anchorMax.x = 1 - left;
    rect.pivot.x = 1 - rect.pivot.x;
    rect.position.x = -rect.position.x;
}

void ControlOptions::CommitTouchPositions(Object& panel) {
    for (DynamicRegion* region : panel.GetAllBelow<DynamicRegion>(Inactive::Include)) region->StoreDefaultPosition();
}

Routine ControlOptions::Begin() {
    // The recorded value is static and outlives a scene, so it is dropped before this scene's
    // camera is read.
    baseInvert.reset();
    co_await WaitFrames(3);
    player = PlayerOf(Owner());
    ApplyInvert();
    ApplyLayout();
}

void ControlOptions::OnUpdate() {
    textCheck -= Time::RealDelta();
    if (textCheck <= 0) {
        textCheck = kTextCheckSeconds;
        ApplyTextSize();
    }
    if (!player || Time::Scale() <= 0) return;
    // The larger value wins, so a harder push by the player is kept.
    if (player->IsFlying() && OneThumb()) player->input.forward = std::max(player->input.forward, kOneThumbThrottle);
    if (Tilt()) SteerByTilt();
}

void ControlOptions::SteerByTilt() {
    // The dead zone is taken off first, so turning starts from 0 at its edge: 0.285 g leaves
    // 0.225, which is half a turn, and 0.51 g gives a full one.
    const float turn = Clamp(MoveTowards(Input::Acceleration().x, 0, tiltDeadZone) / tiltForFullTurn, -1, 1);
    player->input.sideways = Clamp(player->input.sideways + turn, -1, 1);
}

}  // namespace vandrel
