#pragma once

#include <atomic>
#include <map>
#include <string>

#include "engine/device/preferences.h"

namespace vandrel {

/// The preferences on disk: a JSON object with one member a line, `"Coins": {"int": 5}`, and the previous version as
/// a backup. Wherever a write stops, one of the two is whole.
class PreferenceFile {
public:
    using Values = std::map<std::string, Preferences::Value>;

    static std::string Line(const std::string& key, const Preferences::Value& value);

    /// A damaged file is set aside, and the backup read in its place.
    Values Read();
    /// `lines` is a run of Lines. A failure is a warning, given once until a write succeeds.
    void Write(std::string lines);
    bool LastWriteFailed() const { return failing; }

private:
    void SetAside(const std::string& name, const std::string& reason);

    /// There is a file that could neither be read nor moved out of the way.
    bool mustNotWrite = false;
    std::atomic<bool> failing = false;
};

}  // namespace vandrel
