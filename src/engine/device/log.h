#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

/// The console. Safe to call from any thread.
namespace vandrel::Log {

enum class Level { Log, Warning, Exception };

void Info(std::string_view text);
void Warning(std::string_view text);
void Exception(std::string_view text);

/// Lines go to standard error until a file is given: then every line goes to the file, which starts empty, and only
/// warnings and exceptions still reach standard error. An empty path, or one that cannot be opened, keeps them all
/// on standard error.
void KeepIn(const std::string& path);
/// Every line also goes to this reader.
void SetReader(std::function<void(Level, std::string_view)> reader);

/// Runs a callback so that an exception is logged and ends only that callback.
template <class Callback>
void Guard(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        Exception(failure.what());
    }
}

}  // namespace vandrel::Log
