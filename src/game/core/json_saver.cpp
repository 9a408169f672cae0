/*
 * Writes the save record as JSON to a temporary file, copies the current file to the backup, then
 * renames the temporary file over the current one. Loading tries the main file first and the
 * backup second. The two paths share one flag: a failed restore sets it, and the next successful
 * save clears it.
 */
#include "game/core/json_saver.h"

#include "engine/device/files.h"
#include "engine/device/log.h"
#include "engine/math/format.h"

namespace vandrel {
namespace {

std::optional<GameDataStore> TryRead(const std::string& name) {
    try {
        return GameDataStore::FromJson(Files::Read(name));
    } catch (const FileError&) {
        return std::nullopt;
    }
}

}  // namespace

JsonSaver::JsonSaver(std::string baseName)
    : file(std::move(baseName)), temporaryFile(file + ".tmp"), backupFile(file + ".bak") {}

bool JsonSaver::Save(const GameDataStore& record) {
    const std::string text = record.ToJson();
    try {
        try {
            WriteWithBackup(text);
        } catch (const FileError& failure) {
            Log::Warning(Format("Safe save failed, writing directly: {0}", failure.what()));
            Files::Write(file, text);
        }
        backupIsOnlyCopy = false;
        return true;
    } catch (const FileError& failure) {
        Log::Warning(Format("Save failed; progress is kept in memory: {0}", failure.what()));
        return false;
    }
}

std::optional<GameDataStore> JsonSaver::Load() {
    if (!Files::Exists(file)) return std::nullopt;
    if (auto record = TryRead(file)) return record;

    auto backup = TryRead(backupFile);
    if (backup) RestoreBackup();
    return backup;
}

void JsonSaver::WriteWithBackup(const std::string& text) const {
    Files::Write(temporaryFile, text);
    // While the backup is the only readable copy, the main file is damaged, and copying it here
    // would destroy the last good record.
    if (Files::Exists(file) && !backupIsOnlyCopy) Files::Copy(file, backupFile);
    // The rename comes last, so a failure in the steps above leaves the main file as it was.
    Files::Rename(temporaryFile, file);
}

void JsonSaver::RestoreBackup() {
    Log::Warning("Save file was damaged; restored the backup.");
    try {
        Files::Copy(backupFile, file);
    } catch (const FileError&) {
        backupIsOnlyCopy = true;
    }
}

}  // namespace vandrel
