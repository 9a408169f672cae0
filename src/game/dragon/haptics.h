#pragma once

/// The device's vibration.
namespace vandrel::Haptics {

inline constexpr const char* Key = "Feel_Vibration";

bool Enabled();
void SetEnabled(bool on);

/// Dropped when it follows the last pulse too closely in real time.
void Pulse(int milliseconds);

}  // namespace vandrel::Haptics
