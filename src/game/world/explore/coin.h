#pragma once

#include "engine/scene/object.h"

namespace vandrel {

/// A coin to fly through. Its template wires its trigger to Collect.
class Coin : public Component {
public:
    /// Since the program started.
    static int PickedUp() { return pickedUp; }

    int value = 50;
    /// What it leaves behind: sparks and a chime.
    Ref<Object> effectTemplate;

    /// Pays once for each time that the coin is enabled.
    void AddCoins();
    /// Pays, plays the effect and hides the coin.
    void Collect();

private:
    void OnEnable() override { collected = false; }

    static inline int pickedUp = 0;
    bool collected = false;
};

}  // namespace vandrel
