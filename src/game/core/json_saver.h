#pragma once

#include <optional>
#include <string>

#include "game/core/game_data_store.h"

namespace vandrel {

/// Keeps the save record in a file of the data folder, with the previous version beside it as a backup.
/// Wherever a save fails or is cut short, the next load finds the old record or the new one.
class JsonSaver {
public:
    explicit JsonSaver(std::string baseName);

    /// A failure is a warning.
    void Save(const GameDataStore& record) const;
    /// Restores a damaged file from the backup. Nothing when there is no file, or neither can be read.
    std::optional<GameDataStore> Load() const;

private:
    void WriteWithBackup(const std::string& text) const;
    void WriteDirectly(const std::string& text) const;
    void RestoreBackup() const;

    std::string file;
    std::string temporaryFile;
    std::string backupFile;
};

}  // namespace vandrel
