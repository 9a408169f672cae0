/*
 * Drives small HUD effects: timed clips, the placement of a floating panel, repeated particles and
 * a spin.
 */
#include "game/levels/towerdefense/hud/widgets.h"

namespace vandrel::TowerDefense {

void AnimationPlayer::Play(const std::string& clipName, float fromProgress) {
    if (!clips.contains(clipName)) return;
    playing = clipName;
    progress = fromProgress;
}

void AnimationPlayer::OnUpdate() {
    if (!playing) return;
    const Clip& clip = clips.at(*playing);
    progress = Clamp01(progress + Time::RealDelta() / clip.seconds);
    clip.pose(progress);
    if (progress < 1) return;
    // Cleared before onEnd runs, so that a clip started from within onEnd is not wiped out.
    playing.reset();
    if (clip.onEnd) clip.onEnd();
}

void MovingCanvas::TryMove(Vec2 pixel) {
    const Canvas& root = Owner().Get<Canvas>()->Root();
    const Vec2 screen = RectOf(root).ScreenBox().Size();
    const Vec2 size = content->ScreenBox().Size();
    Vec2 place = pixel + offset * root.ScaleFactor();
    for (const int axis : {0, 1}) {
        // On an axis of 1000 with a panel of 200, the last place is 900: a place of 750 snaps to
        // 900, 650 stays, and 50 is raised to 100.
        const float last = screen[axis] - size[axis] / 2;
        place[axis] = place[axis] + size[axis] > last ? last : std::max(place[axis], size[axis] / 2);
    }
    RectOf(*this).SetScreenPosition(place);
}

void IntervalParticleSystemPlayer::OnUpdate() {
    if (!particleSystemToPlay || Time::RealNow() < nextPlayTime) return;
    particleSystemToPlay->Play();
    // Counted from now, so a late frame delays the later plays and does not bunch them.
    nextPlayTime = Time::RealNow() + interval;
}

void Rotator::OnUpdate() {
    const Vec3 angles = EulerAngles(Owner().LocalRotation()) + rotationSpeed;
    Owner().SetLocalRotation(Euler(angles.x, angles.y, angles.z));
}

}  // namespace vandrel::TowerDefense
