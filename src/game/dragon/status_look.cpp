#include "game/dragon/status_look.h"

#include "engine/render/camera.h"
#include "engine/scene/assets.h"

namespace vandrel {
namespace {

constexpr const char* kName = "Status Look";
/// Blue and pale, with the skin's own colours half faded under it.
constexpr Color kFrost{0.72f, 0.93f, 1.5f, 1};
constexpr float kFrostBleach = 0.7f;

constexpr int kStars = 3;
constexpr float kStarSize = 0.7f;  ///< Metres from the centre to a tip, at scale 1.
constexpr float kCircleRadius = 1;
constexpr float kSpinRate = 200;  ///< Degrees per second.
constexpr float kBob = 0.12f;     ///< Metres.
/// Over the top of the body, in metres at scale 1.
constexpr float kCrownClearance = 0.35f;

}  // namespace

StatusLook& StatusLook::On(Creature& creature) {
    if (Object* held = creature.Owner().FindChild(kName)) {
        if (auto* look = held->Get<StatusLook>()) return *look;
    }
    Object& holder = creature.Owner().CreateChild(kName);
    auto& look = holder.Add<StatusLook>();
    const Bounds body = MeshBoundsOf(creature.Owner());
    const float feet = creature.Position().y;
    const float top = body.IsEmpty() ? feet + 2 * (creature.Center().y - feet) : body.max.y;
    look.crown = top - feet + kCrownClearance * creature.Owner().Scale().y;
    return look;
}

void StatusLook::Show(float factor) {
    if (factor <= kStunFactor) {
        Thaw();
        if (stars.empty()) Daze();
    } else if (frosted.empty() && stars.empty()) {
        Frost();
    }
}

void StatusLook::Remove() {
    Thaw();
    // At once, so that a slow laid on later in the same frame makes a fresh look instead of finding this one.
    Owner().DestroyNow();
}

void StatusLook::Frost() {
    const Object* body = Owner().Parent();
    if (!body) return;
    for (SkinnedMeshRenderer* renderer : body->GetAllBelow<SkinnedMeshRenderer>(Inactive::Include)) {
        frosted.push_back({*renderer, renderer->tint, renderer->tintBleach});
        renderer->tint = kFrost;
        renderer->tintBleach = kFrostBleach;
    }
}

void StatusLook::Thaw() {
    for (const Skin& skin : std::exchange(frosted, {})) {
        // Whatever tinted it since, such as a chief's rage, stays.
        if (!skin.renderer || skin.renderer->tint != kFrost) continue;
        skin.renderer->tint = skin.tint;
        skin.renderer->tintBleach = skin.bleach;
    }
}

void StatusLook::Daze() {
    for (int i = 0; i < kStars; ++i) {
        Object& star = Templates::Spawn("Daze Star", Owner().Position(), {}, &Owner());
        star.SetLocalScale(Vec3(kStarSize));
        stars.emplace_back(star);
    }
    OnUpdate();
}

void StatusLook::OnUpdate() {
    if (stars.empty()) return;
    spin += kSpinRate * Time::Delta();
    const Camera* camera = Camera::Main();
    const float scale = Owner().Scale().y;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i]) continue;
        const float angle = spin + 360.0f * static_cast<float>(i) / static_cast<float>(stars.size());
        const float bob = kBob * std::sin(Radians(2 * angle));
        const Vec3 place =
            Owner().Position() + YawDirection(angle) * (kCircleRadius * scale) + kUp * (crown + bob * scale);
        const Vec3 toEye = camera ? camera->Owner().Position() - place : -YawDirection(angle);
        stars[i]->SetPose(place, LookRotation(toEye) * AngleAxis(angle, kForward));
    }
}

}  // namespace vandrel
