#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace vandrel {

/// Activates the object of a list that a stored index chooses.
class ObjectEnabler : public Component {
public:
    std::string PreferenceKeyOfTheObject;
    std::vector<Ref<Object>> ObjectsToEnable;
    /// On: at waking, and the others are deactivated. Off: at the start, and the others are left alone.
    bool disableOthers = false;

    /// 0 when the stored index names no object.
    int SelectedIndex() const;

private:
    void OnWake() override;
    void OnStart() override;
    void ActivateSelected();
};

}  // namespace vandrel
