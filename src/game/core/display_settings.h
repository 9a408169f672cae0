#pragma once

/// The frame-rate cap and the battery saver.
namespace vandrel::DisplaySettings {

inline constexpr const char* FpsKey = "Display_Fps";
inline constexpr const char* BatteryKey = "Display_Battery";

/// 30 or 60.
int Fps();
void SetFps(int framesPerSecond);
bool BatterySaver();
void SetBatterySaver(bool on);

void Apply();
/// The start-up hook: applies the settings early in this scene and in every later one.
void Boot();

}  // namespace vandrel::DisplaySettings
