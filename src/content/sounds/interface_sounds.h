#pragma once

#include <string>
#include <vector>

#include "game/ui/open_world_sfx.h"

namespace vandrel {

/// Names the cue clips and the menus' sounds for Assets<AudioClip>, which synthesizes each on first use. The names are
/// listed in interface_sounds.cpp. Returns them.
std::vector<std::string> RegisterInterfaceSounds();

/// An OpenWorldSfx with its ten clips.
OpenWorldSfx& AddSoundCues(Object& object);

}  // namespace vandrel
