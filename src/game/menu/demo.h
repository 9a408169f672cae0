#pragma once

#include "engine/gui/controls.h"
#include "engine/gui/label.h"
#include "toolkit/wheel/prize_wheel.h"

namespace vandrel {

class TowerDefenseMainMenu;

/// Drives the prize wheel of the spin page: a spin costs one spin of the wallet, and the piece pays by its label.
/// A spin that is left before the wheel stands pays then, and one that the app did not live to see stand pays at the
/// next start, so a prize is never lost.
class Demo : public Component {
public:
    Ref<Button> uiSpinButton;
    Ref<TextLabel> uiSpinButtonText, remainingSpinsText;
    Ref<PrizeWheel> prizeWheel;
    Signal<> OnSpinStart, OnSpinEnd;
    Ref<TowerDefenseMainMenu> mainMenu;

    void SpinTheWheel();
    /// Owes the piece's prize until the wheel stands: "Gold", "Gems", "Spin" or "Spins"; any other label pays nothing
    /// and is logged.
    static bool Owe(const PrizeWheel::Piece& piece);

private:
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Stopped(const PrizeWheel::Piece& piece);
    void ShowSpins() const;
};

}  // namespace vandrel
