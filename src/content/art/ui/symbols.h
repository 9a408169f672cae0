#pragma once

#include "content/art/ui/figure.h"

/// Silhouettes that the icon font lacks. Each fits within 44 units of the origin.
namespace vandrel::UiArt::Symbol {

Figure Arrow();
Figure Bolt();
Figure Breath();
Figure Check();
Figure Claws();
Figure Cross();
Figure DragonHead();
Figure Egg();
Figure Fangs();
Figure Fireball();
Figure Flame();
Figure Heart();
Figure Pause();
Figure Play();
Figure Plus();
Figure Reticle();
Figure Roar();
Figure Shield();
Figure Skull();
Figure Snowflake();
Figure Sparkle();
Figure Sprint();
Figure Swords();
Figure Wing();

}  // namespace vandrel::UiArt::Symbol
