/*
 * Turns a stored preference into an index and activates that entry, in OnWake or in OnStart but
 * not in both, as disableOthers decides.
 */
#include "game/core/object_enabler.h"

#include "engine/device/preferences.h"

namespace vandrel {

int ObjectEnabler::SelectedIndex() const {
    const int index = Preferences::GetInt(PreferenceKeyOfTheObject);
    // With three objects, a stored 5 gives 0, as does an index whose entry is null.
    return index >= 0 && index < std::ssize(ObjectsToEnable) && ObjectsToEnable[index] ? index : 0;
}

void ObjectEnabler::OnWake() {
    if (!disableOthers) return;
    const int selected = SelectedIndex();
    for (int i = 0; i < std::ssize(ObjectsToEnable); ++i) {
        if (i != selected && ObjectsToEnable[i]) ObjectsToEnable[i]->SetActive(false);
    }
    ActivateSelected();
}

void ObjectEnabler::OnStart() {
    if (!disableOthers) ActivateSelected();
}

void ObjectEnabler::ActivateSelected() {
    // SelectedIndex gives 0 for an empty list too, so the list must be checked before it is
    // indexed.
    if (ObjectsToEnable.empty()) return;
    if (Object* selected = ObjectsToEnable[SelectedIndex()]) selected->SetActive(true);
}

}  // namespace vandrel
