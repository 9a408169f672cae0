#include "game/dragon/damage_numbers.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/ui_kit.h"

namespace vandrel {
namespace {

// Canvas units.
constexpr Vec2 kLabelSize{80, 24};
constexpr float kFontSize = 17;
constexpr float kRise = 18;

constexpr float kPopScale = 1.6f;
/// The share of its life in which a number shrinks to its size.
constexpr float kPopShare = 0.12f;

RichLabel& MakeLabel(const Canvas& canvas) {
    RichLabel& label = UiKit::Text(canvas, "", kFontSize, kWhite, Align::Center, true);
    RectOf(label).Place({0, 0}, {}, kLabelSize);
    label.bold = true;
    label.wrap = false;
    label.overflow = TextLabel::Overflow::Spill;
    UiKit::UseTitleFont(label);
    // Under the HUD's panels and any popup.
    label.Owner().MoveToFirst();
    return label;
}

}  // namespace

DamageNumbers::Number* DamageNumbers::FreeNumber() {
    for (Number& number : pool) {
        if (number.age >= Life) return &number;
    }
    const Canvas* canvas = pool.size() < kMaxNumbers ? OpenWorldHud::HudCanvas() : nullptr;
    return canvas ? &pool.emplace_back(Number{MakeLabel(*canvas)}) : nullptr;
}

void DamageNumbers::Show(std::string text, Color color, float size, Vec3 world) {
    Number* number = FreeNumber();
    if (!number) return;
    number->world = world;
    number->age = 0;
    number->text->text = std::move(text);
    number->text->color = color;
    number->text->fontSize = kFontSize * size;
}

void DamageNumbers::Update() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    for (Number& number : pool) {
        number.age += Time::RealDelta();
        const Vec3 pixel = camera->WorldToScreen(number.world);
        Object& object = number.text->Owner();
        object.SetActive(number.age < Life && pixel.z >= 0);
        if (!object.IsActive()) continue;

        const float u = number.age / Life;
        UiRect& rect = RectOf(object);
        rect.SetScreenPosition(Vec2(pixel));
        rect.position.y += kRise * u;
        number.text->color.a = 1 - u * u;
        object.SetLocalScale(Lerp(kPopScale, 1, u / kPopShare));
    }
}

}  // namespace vandrel
