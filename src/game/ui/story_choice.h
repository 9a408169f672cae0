#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/core/time_hold.h"
#include "game/ui/ui_kit.h"

namespace vandrel {

/// A popup in which the player decides something, while the game stands still.
class StoryChoice : public Component {
public:
    using OnPick = std::function<void(int option)>;

    /// Green against red, titled "Your choice".
    static void Show(const std::string& prompt, const std::string& optionA, const std::string& optionB, OnPick onPick);
    /// Translates the prompt and the options, but not the title. The last style serves any further options.
    /// Replaces an open choice, which then never answers. Without the HUD, picks the first option at once.
    static void Show(const std::string& prompt, const std::vector<std::string>& options,
                     const std::vector<UiKit::Style>& styles, OnPick onPick, const std::string& title);
    static bool Open() { return current.Get() != nullptr; }

    void OnDestroy() override { pause.Release(); }

private:
    void Pick(int option);
    void Dismiss();

    static inline Ref<StoryChoice> current;
    OnPick onPick;
    TimeHold pause;
};

}  // namespace vandrel
