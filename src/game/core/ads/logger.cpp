/*
 * Joins a class's name, an event and its labelled values into one log line.
 */
#include "game/core/ads/logger.h"

#include "engine/device/log.h"
#include "engine/math/format.h"

namespace vandrel {

void Logger::Event(std::string_view name, std::initializer_list<Value> values) const {
    std::string line = Format("{0}.{1}", ClassName(), name);
    const char* separator = ": ";
    for (const auto& [label, value] : values) {
        // The first value gets the colon, later ones a comma.
        line += Format("{0}{1}={2}", std::exchange(separator, ", "), label, value);
    }
    Log::Info(line);
}

}  // namespace vandrel
