/*
 * Reads and writes whole files by plain name in one data folder, and finds the program's own
 * assets. Write fills a scratch file, syncs it and renames it over the target, so a reader meets
 * the old contents or the new, never a mixture. PathOf checks the names, and failed system calls
 * become a FileError through Fail. The folder, the sync switch and the step observer are shared by
 * the whole process.
 */
#include "engine/device/files.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/math/format.h"

namespace vandrel::Files {
namespace {

namespace fs = std::filesystem;

std::string chosenFolder;
bool syncing = true;
std::function<void(std::string_view, std::string_view)> stepObserver;

[[noreturn]] void Fail(std::string_view action, const fs::path& path) {
    // Reads errno before anything else can change it, so Fail must directly follow the failed
    // call.
    const std::string reason = std::generic_category().message(errno);
    throw FileError(Format("Cannot {0} {1}: {2}", action, path.string(), reason));
}

void Step(std::string_view step, std::string_view name) {
    // Called before the step it names, so an observer that throws prevents that step.
    if (stepObserver) stepObserver(step, name);
}

class OpenFile {
public:
    // `path` must stay declared before `descriptor`, whose initialiser uses it. New files are open
    // to their owner alone, and child programs do not inherit the descriptor.
    OpenFile(fs::path file, int flags)
        : path(std::move(file)), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {
        if (descriptor < 0) Fail("open", path);
    }
    // A copy would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 1 << 16> block;
        // Zero marks the end of the file. A read interrupted by a signal returns -1 and is tried
        // again.
        while (const ssize_t count = read(descriptor, block.data(), block.size())) {
            if (count < 0 && errno != EINTR) Fail("read", path);
            if (count > 0) bytes.append(block.data(), count);
        }
        return bytes;
    }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) Fail("write", path);
            // The system may take fewer bytes than offered; the loop goes on with the rest.
            if (count > 0) bytes.remove_prefix(count);
        }
    }

    void Sync() const {
        // Some file systems cannot sync, and say so with EINVAL.
        if (syncing && fsync(descriptor) != 0 && errno != EINVAL) Fail("sync", path);
    }

    std::size_t Size() const { return static_cast<std::size_t>(lseek(descriptor, 0, SEEK_END)); }

private:
    fs::path path;
    int descriptor;
};

std::string UserDataFolder() {
    const char* const data = std::getenv("XDG_DATA_HOME");
    // A relative path is ignored, as the XDG rules ask.
    if (data && data[0] == '/') return fs::path(data) / "vandrel";
    const char* const home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/vandrel";
}

fs::path PathOf(std::string_view name) {
    // The length is given because the string would otherwise end at its NUL. Without a slash or
    // "..", a name cannot lead out of the data folder.
    constexpr std::string_view kForbidden("/\0", 2);
    if (name.empty() || name == "." || name == ".." || name.find_first_of(kForbidden) != name.npos) {
        throw FileError(Format("\"{0}\" is not a plain file name", name));
    }
    return fs::path(DataFolder()) / name;
}

/// When this fails, so does the write that follows, with a better message.
void MakeFolder() {
    std::error_code ignored;
    fs::create_directories(DataFolder(), ignored);
}

void WriteAndSync(std::string_view name, std::string_view bytes) {
    Step("create", name);
    // O_TRUNC clears what an interrupted write may have left in the scratch file.
    const OpenFile file(PathOf(name), O_WRONLY | O_CREAT | O_TRUNC);
    Step("write", name);
    file.Write(bytes);
    Step("sync", name);
    file.Sync();
}

}  // namespace

const std::string& DataFolder() {
    if (chosenFolder.empty()) chosenFolder = UserDataFolder();
    return chosenFolder;
}

void SetDataFolder(std::string path) { chosenFolder = std::move(path); }
void SetSyncing(bool on) { syncing = on; }

void SetStepObserver(std::function<void(std::string_view, std::string_view)> observer) {
    stepObserver = std::move(observer);
}

bool Exists(std::string_view name) { return access(PathOf(name).c_str(), F_OK) == 0; }

std::string Read(std::string_view name) { return OpenFile(PathOf(name), O_RDONLY).ReadAll(); }

void Write(std::string_view name, std::string_view bytes) {
    // Lies in the same folder as the target, because a rename replaces a file in one step only
    // within one file system.
    const std::string scratch = std::string(name) + ".part";
    MakeFolder();
    try {
        WriteAndSync(scratch, bytes);
        Rename(scratch, name);
    } catch (const FileError&) {
        // The result is ignored, so that the caller gets the first error and not one from tidying
        // up.
        unlink(PathOf(scratch).c_str());
        throw;
    }
    // Syncing the folder makes the rename itself last through a power cut.
    if (syncing) OpenFile(DataFolder(), O_RDONLY | O_DIRECTORY).Sync();
}

// Creates the file if need be and returns its full size after the write. Nothing is synced here.
std::size_t Append(std::string_view name, std::string_view bytes) {
    MakeFolder();
    Step("append", name);
    const OpenFile file(PathOf(name), O_WRONLY | O_CREAT | O_APPEND);
    file.Write(bytes);
    return file.Size();
}

void Copy(std::string_view from, std::string_view to) { Write(to, Read(from)); }

void Rename(std::string_view from, std::string_view to) {
    Step("rename", to);
    const fs::path source = PathOf(from);
    const fs::path target = PathOf(to);
    if (rename(source.c_str(), target.c_str()) != 0) Fail("rename", source);
}

void Remove(std::string_view name) {
    Step("remove", name);
    const fs::path path = PathOf(name);
    // A file that is already gone counts as removed.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
}

std::optional<std::string> ReadAsset(std::string_view path) {
    const fs::path relative(path);
    // Normalising first exposes hidden climbs: "a/../../b" becomes "../b" and is refused. The
    // result is the same as for a missing asset.
    if (relative.is_absolute() || relative.lexically_normal().string().starts_with("..")) return std::nullopt;

    static const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    // The folder beside the program is tried first, and the first match is returned.
    for (const char* const folder : {"assets", "../share/vandrel"}) {
        const fs::path file = programFolder / folder / relative;
        std::error_code missing;
        if (fs::is_regular_file(file, missing)) return OpenFile(file, O_RDONLY).ReadAll();
    }
    return std::nullopt;
}

}  // namespace vandrel::Files
