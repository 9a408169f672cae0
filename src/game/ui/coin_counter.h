#pragma once

#include "engine/scene/component.h"

namespace vandrel {

/// Keeps the first label below its object showing the wallet's coins.
class CoinCounter : public Component {
    void OnUpdate() override;

    int shown = -1;
};

}  // namespace vandrel
