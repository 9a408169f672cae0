#pragma once

namespace vandrel {

/// The ring courses, race mode with its rivals, and the thermals.
void BuildOpenWorldRaces();

}  // namespace vandrel
