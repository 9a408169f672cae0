/*
 * Holds the preference keys as plain strings; changing a string leaves whatever was stored under
 * it unread, while renaming a constant does no harm.
 */
#pragma once

/// Preference keys that several screens share.
namespace vandrel::GlobalDefines {

inline constexpr const char* KEY_SOUND = "SoundVol";
inline constexpr const char* KEY_MUSIC = "MusicVol";
inline constexpr const char* KEY_QUAILITY = "Quality";
inline constexpr const char* KEY_SENSITIVITY = "LookSensitivity";
inline constexpr const char* KEY_POSTPROCESSING = "PostProcessing";
inline constexpr const char* KEY_SENSITIVITY_MULT = "CameraSensitivity";

}  // namespace vandrel::GlobalDefines
