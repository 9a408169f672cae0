/*
 * Adds finishing touches to interface objects through three components that act when they are
 * enabled. One raises its canvas and one outlines its label, and both can repeat the work in a
 * late update because the object may still change after that. The third builds a row per slider,
 * then redraws a row when its slider reports a change.
 */
#include "game/ui/ui_polish.h"

#include "engine/math/strings.h"
#include "game/ui/ui_kit.h"

namespace vandrel {
namespace {

constexpr int kOrders = 1000;
constexpr float kReadOutSteps = 10;

}  // namespace

void UiOnTop::Apply(Object& object) {
    object.GetOrAdd<Canvas>();
    object.GetOrAdd<UiOnTop>().needsRefresh = object.IsActiveInTree();
}

void UiOnTop::OnLateUpdate() {
    if (std::exchange(needsRefresh, false)) Sort();
}

void UiOnTop::Sort() {
    static int counter = 0;
    // Shared by all instances, so a later sort lands one higher than the one before; after 999 it
    // starts again from 0.
    counter = (counter + 1) % kOrders;
    const Canvas* root = UiKit::RootCanvas(Owner().Parent());
    auto& canvas = Owner().GetOrAdd<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortOrder = (root ? root->sortOrder : 0) + offset + counter;
    if (Owner().Parent()) Owner().SetLayer(Owner().Parent()->Layer());
}

void TextOutline::Apply() {
    // Half of the stroke lies outside the letters.
    if (auto* label = Owner().Get<RichLabel>()) label->outline = TextEdge{Unpack(color), width * label->fontSize / 2};
}

void TextOutline::OnLateUpdate() {
    // Once more, since the label's size may have been set after this component woke.
    Apply();
    // Without a label it stays enabled and tries again in the next late update.
    SetEnabled(Owner().Get<RichLabel>() == nullptr);
}

void OptionsPolish::OnEnable() {
    // Building only while the list is empty keeps a second opening from connecting the handlers
    // twice.
    if (rows->empty()) {
        for (Slider* slider : Owner().GetAllBelow<Slider>(Inactive::Include)) {
            rows->push_back(BuildRow(*slider));
            // The handler holds its own copy of the row, so growth of the vector cannot leave it
            // dangling.
            slider->changed.Connect(this, [row = rows->back()](float) { Refresh(row); });
        }
    }
    for (const Row& row : *rows) Refresh(row);
}

OptionsPolish::Row OptionsPolish::BuildRow(Slider& slider) {
    const Object& holder = slider.Owner().Parent() ? *slider.Owner().Parent() : slider.Owner();
    const auto* caption = holder.GetBelow<RichLabel>(Inactive::Include);
    Row row{.slider = slider,
            .on = holder.FindChild("IconOn"),
            .off = holder.FindChild("IconOff"),
            .sensitivity = caption && Contains(caption->text, "Sensitivity")};
    for (const Object* icon : {row.on.Get(), row.off.Get()}) {
        auto* image = icon ? icon->Get<Image>() : nullptr;
        if (!image) continue;
        image->color = IconColor;
        if (!row.sensitivity || !touchIcon) continue;
        image->sprite = touchIcon;
        image->preserveAspect = true;
    }
    for (RichLabel* label : slider.Owner().GetAllBelow<RichLabel>(Inactive::Include)) {
        if (RectOf(*label).position.x < 0) row.value = label;
    }
    return row;
}

void OptionsPolish::Refresh(const Row& row) {
    if (!row.slider) return;
    const Slider& slider = *row.slider;
    const float aboveMin = slider.Value() - slider.minValue;
    // A sensitivity row is never muted, and keeps its on icon even at the lowest value.
    const bool muted = aboveMin <= 0.001f && !row.sensitivity;
    if (row.on) row.on->SetActive(!muted);
    if (row.off) row.off->SetActive(muted);
    if (!row.value) return;
    // A slider from 0 to 1 at 0.37 gives 3.7 and reads 4. The floor under the divisor covers equal
    // limits.
    const float steps = aboveMin * kReadOutSteps / std::max(slider.maxValue - slider.minValue, 0.0001f);
    row.value->text = std::to_string(RoundToInt(row.sensitivity ? slider.Value() : steps));
    row.value->color = ValueColor;
}

}  // namespace vandrel
