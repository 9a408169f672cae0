#pragma once

#include <string>
#include <vector>

namespace vandrel {

/// Names every sprite of the interface for FindSprite, which paints each on first use. The names are listed in
/// sprites.cpp, a line to each. Returns them.
std::vector<std::string> RegisterSprites();

}  // namespace vandrel
