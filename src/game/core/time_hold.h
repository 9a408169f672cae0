#pragma once

namespace vandrel {

/// The one way to slow or stop game time: for pauses, popups, hit stop and slow motion. Keep one as a member. The game
/// runs at the lowest scale that anyone holds, and at 1 once nobody does, so nothing ever saves or restores a scale.
/// A hold ends with its owner. While time is slowed the physics step shrinks with it, to keep motion smooth.
class TimeHold {
public:
    TimeHold() = default;
    /// A clone holds nothing.
    TimeHold(const TimeHold&) {}
    TimeHold& operator=(const TimeHold&) = delete;
    ~TimeHold() { Release(); }

    void Stop() { Slow(0); }
    /// Starts holding, or changes the scale held (0..1).
    void Slow(float newScale);
    void Release();
    bool IsHeld() const { return held; }

private:
    static void ApplyLowest();

    static inline TimeHold* first = nullptr;
    TimeHold* next = nullptr;
    float scale = 1;
    bool held = false;
};

}  // namespace vandrel
