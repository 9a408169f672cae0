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

    /// A failure is a warning. True when the file holds the record.
    bool Save(const GameDataStore& record);
    /// Restores a damaged file from the backup. Nothing when there is no file, or neither can be read.
    std::optional<GameDataStore> Load();

private:
    void WriteWithBackup(const std::string& text) const;
    void RestoreBackup();

    std::string file;
    std::string temporaryFile;
    std::string backupFile;
    /// The file is damaged and could not be restored, so it must not replace the backup.
    bool backupIsOnlyCopy = false;
};

}  // namespace vandrel
