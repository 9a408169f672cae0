#pragma once

#include <functional>
#include <string_view>

#include "engine/device/preferences.h"

namespace vandrel::Preferences {

/// Called before each typed read, with a default value of the type asked for. It may set the key, which lets a test
/// put something under every key that the game reads without having to know them.
void SetReadObserver(std::function<void(std::string_view key, const Value& ofType)> observer);

}  // namespace vandrel::Preferences
