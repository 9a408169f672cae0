/*
 * Draws a prize by weighted chance before the wheel moves, then eases the face round to that
 * piece, so the animation never decides the result. Spin keeps the stop action, and that stored
 * action is also the mark that the wheel is turning. OnUpdate or Finish ends the turn through
 * Stop, which clears the mark and hands over the drawn piece.
 */
#include "toolkit/wheel/prize_wheel.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "toolkit/tween/ease.h"

namespace vandrel {
namespace {

/// Of a piece's width: where within it the wheel may stop, so that it never stops on a border.
constexpr float kLanding = 0.7f;

Object& FaceOf(const Ref<Object>& face, Object& own) { return face ? *face : own; }

}  // namespace

int PrizeWheel::PieceAt(float sample) const {
    float total = 0;
    for (const Piece& piece : pieces) total += std::max(0.0f, piece.Chance);
    float left = sample * total;
    for (int k = 0; k < std::ssize(pieces); ++k) {
        // Chances of 1 and 3 with a sample of 0.5 start at 2, go to 1 and then to -2, so piece 1
        // is drawn. A chance of zero or less takes nothing off and is passed over.
        left -= std::max(0.0f, pieces[k].Chance);
        if (left < 0) return k;
    }
    return static_cast<int>(pieces.size()) - 1;
}

float PrizeWheel::TurnOf(int piece) const { return 360.0f * static_cast<float>(piece) / std::ssize(pieces); }

bool PrizeWheel::Spin(StopAction stopAction) {
    if (IsSpinning() || pieces.empty()) return false;
    onStop = std::move(stopAction);
    drawn = PieceAt(Random().Value());
    const float width = 360.0f / std::ssize(pieces);
    // Drops the full turns of the last spin without moving the face, so that they do not shorten
    // the next one.
    fromDegrees = std::fmod(toDegrees, 360.0f);
    const float landing = (Random().Value() - 0.5f) * kLanding * width;
    toDegrees = 360.0f * static_cast<float>(wholeTurns) + TurnOf(drawn) + landing;
    elapsed = 0;
    return true;
}

void PrizeWheel::OnUpdate() {
    if (!IsSpinning()) return;
    elapsed += Time::RealDelta();
    const float t = std::min(1.0f, elapsed / spinSeconds);
    TurnTo(fromDegrees + (toDegrees - fromDegrees) * Eased(Ease::OutCubic, t));
    if (t >= 1) Stop();
}

void PrizeWheel::Finish() {
    if (!IsSpinning()) return;
    TurnTo(toDegrees);
    Stop();
}

void PrizeWheel::TurnTo(float degrees) {
    FaceOf(face, Owner()).SetLocalRotation(AngleAxis(degrees, kForward));
    for (Object* part : upright) {
        if (part) part->SetLocalRotation(AngleAxis(-degrees, kForward));
    }
}

void PrizeWheel::Stop() {
    // Cleared first, so that the action may spin again.
    const StopAction action = std::exchange(onStop, nullptr);
    action(pieces[drawn]);
}

}  // namespace vandrel
