#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/gui/gui.h"

namespace vandrel {

/// A wheel of prizes that turns and slows to a stop on the piece that it drew, with the pointer at its top.
class PrizeWheel : public Component {
public:
    struct Piece {
        int Index = 0;
        std::string Label;
        int Amount = 0;
        /// Percent; the chances need not add up to 100.
        float Chance = 0;
    };
    using StopAction = std::function<void(const Piece&)>;

    /// Clockwise from the top, each as wide as the others.
    std::vector<Piece> pieces;
    /// Turns; one of its children, or the wheel's own object when unset.
    Ref<Object> face;
    /// Children of the face that stay upright on the screen as it turns, so that every prize reads the right way up.
    std::vector<Ref<Object>> upright;
    float spinSeconds = 4.5f;
    int wholeTurns = 5;

    bool IsSpinning() const { return onStop != nullptr; }
    /// Of the last spin.
    const Piece& Drawn() const { return pieces[drawn]; }
    /// The piece that a sample in [0, 1) draws, by the chances.
    int PieceAt(float sample) const;
    /// Draws a piece and turns to it; `onStop` gets it when the wheel stands. Nothing while it turns, or without
    /// pieces.
    bool Spin(StopAction stopAction);
    /// Stops a turning wheel on its piece at once, so that its action runs now.
    void Finish();
    /// The face's turn, in degrees anticlockwise, that puts a piece under the pointer.
    float TurnOf(int piece) const;

private:
    void OnUpdate() override;
    void TurnTo(float degrees);
    void Stop();

    StopAction onStop;
    int drawn = 0;
    float fromDegrees = 0;
    float toDegrees = 0;
    float elapsed = 0;
};

}  // namespace vandrel
