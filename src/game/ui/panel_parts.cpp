/*
 * Builds and adjusts the small pieces that menu panels have in common, as free functions over
 * UiKit that keep no state. The node that SunkenList returns is the one to add rows to and to pass
 * to ClearRows and ScrollToTop.
 */
#include "game/ui/panel_parts.h"

namespace vandrel::PanelParts {
namespace {

constexpr float kWellPadding = 8;
constexpr float kEmblemMargin = 16;
constexpr Color kMeterFill{0.3f, 0.82f, 0.3f};
constexpr Color kResting{0.66f, 0.62f, 0.8f};

}  // namespace

Button& Tab(UiNode strip, std::string label, Vec2 size, float x, Action onClick) {
    Button& tab = UiKit::Btn(strip, std::move(label), UiKit::Style::Gray, size.x, size.y, std::move(onClick));
    RectOf(tab).Pin({0, 0.5f}, {x, 0}, size);
    return tab;
}

void MarkSelected(std::span<const Ref<Button>> buttons, int selected, UiKit::Style style) {
    // An index outside the list, such as -1, greys every button.
    for (int i = 0; i < std::ssize(buttons); ++i)
        UiKit::SetStyle(*buttons[i], i == selected ? style : UiKit::Style::Gray);
}

UiRect& SunkenList(UiNode area, float spacing) {
    UiKit::Stretch(UiKit::Img(area, "Well", FindSprite("panel_inset"), true));
    UiRect& inside = UiKit::Rect("List", area).Stretch({kWellPadding, kWellPadding, kWellPadding, kWellPadding});
    return UiKit::ScrollList(inside, spacing);
}

void ClearRows(UiNode list) {
    for (Object* row : list->Children()) {
        // Destroy alone would leave the old rows in the layout until the frame ends, among any new
        // ones added meanwhile.
        row->SetActive(false);
        row->Destroy();
    }
}

void ScrollToTop(UiNode list) { list.Rect().position.y = 0; }

Slider& Meter(UiNode parent, float width, float height) {
    Slider& meter = UiKit::MakeSlider(parent, width, height, 0, 1, 0, {});
    // The slider runs from 0 to 1, so a caller showing 30 of 40 sets 0.75.
    meter.interactable = false;
    meter.handle->Owner().SetActive(false);
    meter.fill->Owner().Get<Image>()->color = kMeterFill;
    return meter;
}

void DimGently(Button& button) { button.colors.disabled = kResting; }

Image& RowEmblem(UiNode row, std::string_view icon, std::string_view frame, float size) {
    Image& plate = UiKit::Img(row, "Emblem", FindSprite(frame));
    // An emblem of 64 spans 16 to 80, and BesideEmblem(64) gives 100. Changing the margin alters
    // that gap of 20 unless the function changes too.
    RectOf(plate).Pin({0, 0.5f}, {kEmblemMargin, 2}, {size, size});
    Image& picture = UiKit::Icon(plate, "Picture", FindSprite(icon));
    RectOf(picture).Stretch({0.11f, 0.13f}, {0.89f, 0.91f});
    return picture;
}

}  // namespace vandrel::PanelParts
