/*
 * Answers what is on the screen and builds the overlay to be drawn. Each question makes a new
 * DisplayList, so the answer fits the scene at that moment, and asking often costs a list each
 * time. BuildOverlay joins such a list with the tints of the controls and paints its items in
 * order, with the selection ring in between.
 */
#include "engine/gui/gui.h"

#include <unordered_map>

#include "engine/gui/backend/overlay_painter.h"
#include "engine/gui/backend/pointer_dispatch.h"
#include "engine/gui/backend/selection.h"
#include "engine/gui/backend/sprite_warmer.h"
#include "engine/scene/scene.h"

namespace vandrel::Gui {
namespace {

std::unordered_map<const Graphic*, Color> ControlTints() {
    std::unordered_map<const Graphic*, Color> tints;
    for (Control* control : FindAll<Control>()) {
        if (!control->IsEnabled() || !control->targetGraphic) continue;
        // White is left out, as a graphic without an entry is painted with white anyway. Where two
        // controls share a target, the later one's tint replaces the other.
        if (const Color tint = control->Tint(); tint != kWhite) tints[control->targetGraphic] = tint;
    }
    return tints;
}

}  // namespace

Graphic* HitTest(Vec2 pixel) {
    const DisplayList list;
    const Placed* hit = list.At(pixel);
    return hit ? hit->graphic : nullptr;
}

bool IsVisible(const Graphic& graphic) {
    const DisplayList list;
    const auto found = std::ranges::find(list.Items(), &graphic, &Placed::graphic);
    return found != list.Items().end() && found->IsVisible();
}

std::vector<TextLabel*> VisibleLabels() {
    const DisplayList list;
    std::vector<TextLabel*> labels;
    for (const Placed& placed : list.Items()) {
        if (auto* label = placed.As<TextLabel>(); label && placed.IsVisible()) labels.push_back(label);
    }
    return labels;
}

void DispatchInput() {
    DispatchPointers();
    Selection::Update();
}

const Overlay& BuildOverlay() {
    static OverlayPainter painter;
    static SpriteWarmer warmer;
    warmer.Update();
    const DisplayList list;
    const auto tints = ControlTints();
    const Control* selected = Selection::IsMarked() ? Selected() : nullptr;
    // The ring follows the last item inside the selected control, so items after that are painted
    // over it.
    const Placed* underRing = selected ? list.LastWithin(selected->Owner()) : nullptr;

    painter.Begin();
    for (const Placed& placed : list.Items()) {
        const auto tint = tints.find(placed.graphic);
        if (placed.IsVisible()) painter.Paint(placed, tint == tints.end() ? kWhite : tint->second);
        // Compares addresses, so `placed` must stay a reference into the list. The ring asks only
        // for alpha: it can show although this item itself is not visible.
        if (&placed == underRing && placed.alpha > 0) painter.PaintSelection(Frame::Of(selected->Owner()), placed.clip);
    }
    return painter.Result();
}

}  // namespace vandrel::Gui
