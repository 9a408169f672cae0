#include "engine/device/log.h"

#include <cstdio>
#include <mutex>

namespace vandrel::Log {
namespace {

std::mutex mutex;
std::function<void(Level, std::string_view)> extraReader;

void Write(Level level, const char* prefix, std::string_view text) {
    const std::scoped_lock lock(mutex);
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    if (extraReader) extraReader(level, text);
}

}  // namespace

void Info(std::string_view text) { Write(Level::Log, "", text); }
void Warning(std::string_view text) { Write(Level::Warning, "warning: ", text); }
void Exception(std::string_view text) { Write(Level::Exception, "exception: ", text); }

void SetReader(std::function<void(Level, std::string_view)> reader) {
    const std::scoped_lock lock(mutex);
    extraReader = std::move(reader);
}

}  // namespace vandrel::Log
