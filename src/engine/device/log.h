#pragma once

#include <exception>
#include <functional>
#include <string_view>

/// The console. Safe to call from any thread.
namespace vandrel::Log {

enum class Level { Log, Warning, Exception };

void Info(std::string_view text);
void Warning(std::string_view text);
void Exception(std::string_view text);

/// Lines always go to standard error; this adds one more reader.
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
