#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace vandrel {

/// Shared, immutable data by name, made on first use: `Assets<Sprite>::Find("icon_coin")`.
template <class T>
class Assets {
public:
    static void Register(std::string name, std::function<T()> make) { Entries()[std::move(name)] = {std::move(make)}; }

    /// Null when nothing has that name.
    static std::shared_ptr<const T> Find(std::string_view name) {
        const auto found = Entries().find(name);
        if (found == Entries().end()) return nullptr;
        Entry& entry = found->second;
        if (!entry.asset) entry.asset = std::make_shared<const T>(entry.make());
        return entry.asset;
    }

    /// Those that were asked for so far, by name.
    static std::vector<std::shared_ptr<const T>> Made() {
        std::vector<std::shared_ptr<const T>> made;
        for (const auto& [name, entry] : Entries()) {
            if (entry.asset) made.push_back(entry.asset);
        }
        return made;
    }

private:
    struct Entry {
        std::function<T()> make;
        std::shared_ptr<const T> asset;
    };

    static std::map<std::string, Entry, std::less<>>& Entries() {
        static std::map<std::string, Entry, std::less<>> entries;
        return entries;
    }
};

/// Object templates by name, for code that no scene wires up. Each is built on first use in a scene.
namespace Templates {

/// `build` fills in an empty template of that name.
void Register(std::string name, std::function<void(Object& root)> build);
/// Null when nothing has that name.
Object* Find(std::string_view name);
/// A clone of the named template. For an unknown name: a warning, and an empty object.
Object& Spawn(std::string_view name, Vec3 position, Quat rotation = {}, Object* parent = nullptr);

}  // namespace Templates
}  // namespace vandrel
