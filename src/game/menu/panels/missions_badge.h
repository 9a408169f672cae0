#pragma once

#include "engine/gui/label.h"

namespace vandrel {

/// Shows on a menu button how many things are waiting behind it.
class MissionsBadge : public Component {
public:
    enum class Source { Missions, Pass };

    Source source = Source::Missions;
    Ref<Object> badge;
    /// Optional.
    Ref<TextLabel> count;

private:
    void OnEnable() override { tick = 0; }
    void OnUpdate() override;

    float tick = 0;
};

}  // namespace vandrel
