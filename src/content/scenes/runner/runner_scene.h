#pragma once

namespace vandrel {

/// "Runner": Ashka's dash through a crystal mine. No menu opens it.
void RegisterRunnerScene();

}  // namespace vandrel
