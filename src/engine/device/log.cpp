/*
 * Sends each line to the log file, standard error and an extra reader, as far as each applies,
 * under one lock. KeepIn and SetReader change the targets under the same lock, so lines from
 * several threads neither mix nor meet a closed file.
 */
#include "engine/device/log.h"

#include <cstdio>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vandrel::Log {
namespace {

/// Past this a run's log stops growing, so that nothing can fill the disk with it.
constexpr long kMaxFileBytes = 4L << 20;

std::mutex mutex;
std::FILE* file = nullptr;
std::function<void(Level, std::string_view)> extraReader;

/// Like the saves beside it, readable by the player alone.
std::FILE* OpenForOwner(const std::string& path) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return nullptr;
    // The mode given to open counts only for a file it creates; this also narrows one that was
    // there already.
    fchmod(descriptor, S_IRUSR | S_IWUSR);
    std::FILE* opened = fdopen(descriptor, "w");
    if (!opened) close(descriptor);
    return opened;
}

void Print(std::FILE* to, const char* prefix, std::string_view text) {
    std::fprintf(to, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

void Write(Level level, const char* prefix, std::string_view text) {
    const std::scoped_lock lock(mutex);
    // Measured before writing, so the last line may pass the limit. After that, standard error and
    // the reader carry on as before.
    if (file && std::ftell(file) < kMaxFileBytes) {
        Print(file, prefix, text);
        std::fflush(file);
    }
    if (!file || level != Level::Log) Print(stderr, prefix, text);
    // Runs with the lock held, so a reader must not log or call SetReader itself.
    if (extraReader) extraReader(level, text);
}

}  // namespace

void Info(std::string_view text) { Write(Level::Log, "", text); }
void Warning(std::string_view text) { Write(Level::Warning, "warning: ", text); }
void Exception(std::string_view text) { Write(Level::Exception, "exception: ", text); }

void KeepIn(const std::string& path) {
    const std::scoped_lock lock(mutex);
    if (file) std::fclose(file);
    file = path.empty() ? nullptr : OpenForOwner(path);
}

void SetReader(std::function<void(Level, std::string_view)> reader) {
    const std::scoped_lock lock(mutex);
    extraReader = std::move(reader);
}

}  // namespace vandrel::Log
