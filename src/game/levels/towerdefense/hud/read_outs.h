#pragma once

#include "engine/gui/label.h"

namespace vandrel::TowerDefense {

class CurrencyUI : public Component {
public:
    Ref<TextLabel> display;

private:
    void OnStart() override;
};

/// The health of all the bases together.
class PlayerBaseHealth : public Component {
public:
    Ref<TextLabel> display;

private:
    void OnStart() override;
};

/// The canvas on its object stays hidden until the first wave.
class WaveUI : public Component {
public:
    Ref<TextLabel> display;
    Ref<Image> waveFillImage;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace vandrel::TowerDefense
