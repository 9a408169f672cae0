#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vandrel {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The player's data folder. Names are plain file names; whatever fails throws FileError.
namespace Files {

const std::string& DataFolder();
/// Before anything is read; otherwise it is the user's data directory.
void SetDataFolder(std::string path);

bool Exists(std::string_view name);
std::string Read(std::string_view name);
/// The one way to write: to a scratch file, sync, rename. The file is the old one or the new one, never a part.
void Write(std::string_view name, std::string_view bytes);
/// Adds to the end of a log, unsynced. Returns the file's new size.
std::size_t Append(std::string_view name, std::string_view bytes);
void Copy(std::string_view from, std::string_view to);
void Rename(std::string_view from, std::string_view to);
/// A missing file is no failure.
void Remove(std::string_view name);

/// Off, a write still survives the program's death but not a power cut: enough for tests, and much faster.
void SetSyncing(bool on);
/// Called before each system call that changes the folder, so that a test can fail (throw FileError) or die there.
void SetStepObserver(std::function<void(std::string_view step, std::string_view name)> observer);

/// A file that ships with the game, such as "shaders/lit.vert".
std::optional<std::string> ReadAsset(std::string_view path);

}  // namespace Files
}  // namespace vandrel
