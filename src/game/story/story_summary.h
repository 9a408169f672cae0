#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/core/time_hold.h"

namespace vandrel {

/// The popup that closes a chapter, while the game stands still. It pays only what a video earns.
class StorySummary : public Component {
public:
    /// The texts come translated, and the lines may be rich. `doubleCoins` is what a video pays; 0 offers none.
    /// Replaces an open summary, and ends a cinematic that would hide it. Without the HUD nothing is shown.
    static void Show(const std::string& heading, const std::string& chapterTitle, const std::vector<std::string>& lines,
                     int doubleCoins);
    static bool Open() { return current.Get() != nullptr; }

    void Close();

private:
    void OnDestroy() override { pause.Release(); }
    void AddButtons(int doubleCoins);

    static inline Ref<StorySummary> current;
    TimeHold pause;
};

}  // namespace vandrel
