/*
 * Keeps the preferences in memory as a sorted map, read from the file on first use, and writes the
 * whole map back on a save. Setters change the map and mark it as changed; Save and SaveNow clear
 * the mark and hand the encoded lines to the file, Save through the worker while there is one. The
 * worker never touches the map, because a background save carries its own finished text. A failed
 * write is tried again by the next save, even when nothing has changed since.
 */
#include "engine/device/preferences.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "engine/device/backend/preference_file.h"
#include "engine/device/preference_observer.h"
#include "engine/device/worker.h"

namespace vandrel::Preferences {
namespace {

struct Entry {
    Value value;
    /// Its line of the file, kept so that a save encodes only what changed. Empty until needed.
    std::string line;
};
using Entries = std::map<std::string, Entry, std::less<>>;

struct Store {
    PreferenceFile file;
    std::optional<Entries> entries;
    bool changed = false;
    std::atomic<std::uint64_t> newestSave = 0;
    // Declared after file and newestSave, so it is destroyed before them and its last tasks still
    // find both.
    std::unique_ptr<Worker> background;
    int holds = 0;
};

Store& TheStore() {
    static Store store;
    return store;
}

Entries& All() {
    Store& store = TheStore();
    if (!store.entries) {
        store.entries.emplace();
        for (auto& [key, value] : store.file.Read()) store.entries->emplace(key, Entry{std::move(value)});
    }
    return *store.entries;
}

std::function<void(std::string_view, const Value&)> readObserver;

template <class T>
const T* Stored(std::string_view key) {
    // Comes before the lookup, because the observer may set this very key.
    if (readObserver) readObserver(key, T{});
    const auto found = All().find(key);
    return found == All().end() ? nullptr : std::get_if<T>(&found->second.value);
}

void Set(std::string_view key, Value value) {
    const auto found = All().find(key);
    // Equal means the same type and value, so int 1 and float 1 differ. An unchanged value keeps
    // its encoded line and causes no write.
    if (found != All().end() && found->second.value == value) return;
    All().insert_or_assign(std::string(key), Entry{std::move(value)});
    TheStore().changed = true;
}

std::string Lines() {
    std::string lines;
    for (auto& [key, entry] : All()) {
        if (entry.line.empty()) entry.line = PreferenceFile::Line(key, entry.value);
        lines += entry.line;
    }
    return lines;
}

}  // namespace

std::optional<Value> Find(std::string_view key) {
    const auto found = All().find(key);
    return found == All().end() ? std::nullopt : std::optional(found->second.value);
}

void SetReadObserver(std::function<void(std::string_view key, const Value& ofType)> observer) {
    readObserver = std::move(observer);
}

bool Has(std::string_view key) { return All().contains(key); }

int GetInt(std::string_view key, int fallback) {
    const int* value = Stored<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Stored<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Stored<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool GetFlag(std::string_view key, bool fallback) { return GetInt(key, fallback ? 1 : 0) == 1; }

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void SetFlag(std::string_view key, bool on) { Set(key, on ? 1 : 0); }

void Remove(std::string_view key) {
    if (All().erase(std::string(key))) TheStore().changed = true;
}

void RemoveAll() {
    // Going through All marks the file as read; otherwise the next access would load the old
    // values again.
    All().clear();
    TheStore().changed = true;
}

void Save() {
    Store& store = TheStore();
    if (store.holds > 0) return;
    if (!std::exchange(store.changed, false) && !store.file.LastWriteFailed()) return;
    if (!store.background) return store.file.Write(Lines());
    // With saves 5 and 6 queued behind a running write, the task for 5 sees that 6 is the newest
    // and skips, as 6 holds its changes too.
    store.background->Post([&store, save = ++store.newestSave, lines = Lines()]() mutable {
        if (save == store.newestSave) store.file.Write(std::move(lines));
    });
}

bool SaveNow() {
    Store& store = TheStore();
    if (store.holds > 0) return false;
    // Lets queued writes finish first, so that an older one cannot land after this one.
    if (store.background) store.background->Drain();
    if (std::exchange(store.changed, false) || store.file.LastWriteFailed()) store.file.Write(Lines());
    return !store.file.LastWriteFailed();
}

void HoldSaves() { ++TheStore().holds; }

// An extra release stops at zero, since a negative count would swallow the next hold.
void ReleaseSaves() { TheStore().holds = std::max(TheStore().holds - 1, 0); }

// Replacing the worker destroys the old one, which finishes its queued writes first.
void SetBackgroundSaving(bool on) { TheStore().background = on ? std::make_unique<Worker>() : nullptr; }

void Reload() {
    Store& store = TheStore();
    // Otherwise the next read could overtake a queued write and bring back older values.
    if (store.background) store.background->Drain();
    store.entries.reset();
    store.changed = false;
}

void StoreInt(std::string_view key, int value) {
    SetInt(key, value);
    Save();
}

void StoreFloat(std::string_view key, float value) {
    SetFloat(key, value);
    Save();
}

void StoreString(std::string_view key, std::string_view value) {
    SetString(key, value);
    Save();
}

void StoreFlag(std::string_view key, bool on) { StoreInt(key, on ? 1 : 0); }

}  // namespace vandrel::Preferences
