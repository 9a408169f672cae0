#pragma once

namespace vandrel {

/// Registers "OpenWorld".
void RegisterOpenWorldScene();

}  // namespace vandrel
