/*
 * Creates a uniquely named folder on construction and removes it with its contents on destruction.
 */
#include "playtest/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/device/files.h"

namespace vandrel {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "vandrel-XXXXXX") {
    // mkdtemp replaces the X's in place, so path then holds the real name.
    if (!mkdtemp(path.data())) throw FileError("Cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace vandrel
