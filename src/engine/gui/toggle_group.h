#pragma once

#include "engine/gui/controls.h"
#include "engine/scene/object.h"

namespace vandrel {

/// Makes tabs of the toggles below its object: switching one on switches the others off.
class ToggleGroup : public Component {
public:
    std::vector<Toggle*> Members() const { return Owner().GetAllBelow<Toggle>(Inactive::Include); }

private:
    void OnWake() override {
        for (Toggle* member : Members()) {
            member->changed.Connect(this, [this, chosen = Ref(member)](bool on) {
                if (on) SwitchOffAllBut(chosen);
            });
        }
    }

    void SwitchOffAllBut(const Toggle* chosen) const {
        for (Toggle* member : Members()) {
            if (member != chosen) member->SetOn(false);
        }
    }
};

}  // namespace vandrel
