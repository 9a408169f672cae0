#pragma once

namespace vandrel {

/// The story's runner, with its cast and props. Build it after the open world's core.
void BuildStoryMode();

}  // namespace vandrel
