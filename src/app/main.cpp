/*
 * Runs the game in a window and returns the runtime's result as the exit code.
 */
#include "content/game_definition.h"

int main() { return vandrel::Runtime::RunInWindow(vandrel::Vandrel()); }
