/*
 * Caps the automatic size of several labels at the smallest size that any active one needs. Add
 * collects the labels, and OnLateUpdate measures them again when the text built by Situation
 * differs from the one last matched.
 */
#include "engine/gui/shared_text_size.h"

#include <algorithm>

#include "engine/gui/ui_rect.h"
#include "engine/math/format.h"

namespace vandrel {

void SharedTextSize::Add(TextLabel& label) {
    if (label.autoSize) members.push_back({label, label.autoSize->max});
    matchedFor.clear();
}

void SharedTextSize::OnLateUpdate() {
    std::string situation = Situation();
    if (situation == matchedFor) return;
    // Each as large as it would be on its own, and then all as large as the smallest of them.
    float shared = kInfinity;
    for (const Member& member : members) {
        if (!member.label || !member.label->IsActiveAndEnabled()) continue;
        // The label's own limit is put back before measuring; otherwise the shared size could
        // shrink but never grow again.
        member.label->autoSize->max = member.ownLargest;
        shared = std::min(shared, member.label->FittedSize());
    }
    for (const Member& member : members) {
        // Inactive labels take the shared size too, though they had no say in it.
        if (member.label) member.label->autoSize->max = std::min(member.ownLargest, shared);
    }
    matchedFor = std::move(situation);
}

std::string SharedTextSize::Situation() const {
    std::string situation;
    for (const Member& member : members) {
        if (!member.label || !member.label->IsActiveAndEnabled()) continue;
        const Vec2 room = RectOf(*member.label).ResolvedSize();
        situation += Format("{0}\t{1}x{2}\n", member.label->text, room.x, room.y);
    }
    return situation;
}

}  // namespace vandrel
