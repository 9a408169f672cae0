#pragma once

#include <functional>

#include "engine/device/backend/system_screen.h"

namespace vandrel {

// Each calls back as it closes.
std::unique_ptr<SystemScreen> MakeConsentForm(std::function<void(bool given)> answered);
std::unique_ptr<SystemScreen> MakeVideoCard(float seconds, std::function<void(bool watchedToTheEnd)> closed);

}  // namespace vandrel
