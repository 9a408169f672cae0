#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// Typed values by key, kept in one file of the data folder. A key that holds another type reads as missing.
namespace vandrel::Preferences {

using Value = std::variant<int, float, std::string>;

std::optional<Value> Find(std::string_view key);
bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// On only when the stored integer is exactly 1.
bool GetFlag(std::string_view key, bool fallback = false);

/// These change memory only, until Save.
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void SetFlag(std::string_view key, bool on);
void Remove(std::string_view key);
void RemoveAll();

/// Writes the file if anything changed. A failure is a warning. Also runs on suspend and on quit.
void Save();

/// Save, waiting until the file is on the disk even while the writing is left to another thread: for a change that
/// must be stored before another file is written. True when the file holds every change.
bool SaveNow();

/// Until the matching ReleaseSaves, Save and SaveNow write nothing and the changes wait for the first save after it:
/// for changes that must reach the disk in one write with something else. Holds nest.
void HoldSaves();
void ReleaseSaves();

/// While on, Save leaves the writing to another thread, so that no frame waits for the disk. Off waits for that thread.
void SetBackgroundSaving(bool on);
/// Forgets what is in memory, as a restart does.
void Reload();

/// Set, then Save.
void StoreInt(std::string_view key, int value);
void StoreFloat(std::string_view key, float value);
void StoreString(std::string_view key, std::string_view value);
void StoreFlag(std::string_view key, bool on = true);

}  // namespace vandrel::Preferences
