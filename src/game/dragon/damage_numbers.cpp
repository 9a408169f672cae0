#include "game/dragon/damage_numbers.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/ui_kit.h"
#include "game/ui/ui_polish.h"

namespace vandrel {
namespace {

// Canvas units.
constexpr Vec2 kLabelSize{120, 40};
constexpr float kFontSize = 28;
constexpr float kRise = 30;
/// Numbers closer than this along both axes would read as one.
constexpr Vec2 kClearance{44, 24};
/// The places that a new number tries in turn. No two are level, so that "6" and "6" never read "66".
constexpr Vec2 kShifts[] = {{0, 0}, {-48, -12}, {48, -20}, {-96, -28}, {96, -6}, {0, -44}, {-48, -56}, {48, -64}};

/// Over sand, grass and snow alike a number reads by its dark edge: a heavier one than the interface's titles, and a
/// shadow under it, both of the theme's dark violet.
constexpr float kEdgeShare = 0.32f;
constexpr Vec2 kShadowOffset{1.5f, -3.5f};
constexpr float kShadowAlpha = 0.7f;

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
    if (auto* edge = label.Owner().Get<TextOutline>()) {
        edge->width = kEdgeShare;
        label.shadow = TextShadow{Unpack(edge->color).WithAlpha(kShadowAlpha), kShadowOffset};
    }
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
    number->shift.reset();
    number->text->text = std::move(text);
    number->text->color = color;
    number->text->fontSize = kFontSize * size;
    if (auto* edge = number->text->Owner().Get<TextOutline>()) edge->Apply();
}

Vec2 DamageNumbers::ShiftClear(const UiRect& rect) const {
    for (const Vec2& shift : kShifts) {
        const auto isInTheWay = [&](const Number& other) {
            const Vec2 gap = glm::abs(RectOf(*other.text).position - rect.position - shift);
            return other.age < Life && other.shift && gap.x < kClearance.x && gap.y < kClearance.y;
        };
        if (std::ranges::none_of(pool, isInTheWay)) return shift;
    }
    return {};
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
        if (!number.shift) number.shift = ShiftClear(rect);
        rect.position += *number.shift + Vec2(0, kRise * u);
        number.text->color.a = 1 - u * u;
        object.SetLocalScale(Lerp(kPopScale, 1, u / kPopShare));
    }
}

}  // namespace vandrel
