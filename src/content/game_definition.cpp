#include "content/game_definition.h"

namespace vandrel {
namespace {

/// Names everything that is made on demand. Nothing is built here.
void RegisterAssets() {}

void RegisterScenes() {}

void BeforeFirstScene() {
    RegisterAssets();
    RegisterScenes();
}

/// The start-up hooks, in the one order in which they run.
void AfterFirstScene() {}

}  // namespace

GameDefinition Vandrel() {
    return {.title = "Vandrel",
            .firstScene = "MainMenu",
            .beforeFirstScene = BeforeFirstScene,
            .afterFirstScene = AfterFirstScene};
}

}  // namespace vandrel
