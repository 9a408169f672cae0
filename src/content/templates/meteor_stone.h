#pragma once

#include "engine/scene/object.h"

namespace vandrel {

/// A blazing rock, about 2 m across, that streaks as it falls and marks its place once it rests. The game colours it.
Object& MakeMeteorStoneTemplate();

}  // namespace vandrel
