#pragma once

#include <string>

#include "engine/gui/controls.h"

namespace vandrel {

class ObjectSelector;

/// A locked dragon flown for one game after a rewarded video. Back on the main menu after any other scene, the choice
/// before the trial returns. The dragon picker adds it to its own object.
class DragonTrial : public Component {
public:
    static constexpr const char* kPlacement = "dragon_trial";
    static constexpr const char* ArmedKey = "Trial_Armed";
    static constexpr const char* IndexKey = "Trial_Index";
    static constexpr const char* SelKey = "Trial_Key";
    static constexpr const char* UsedKey = "Trial_Used";
    static constexpr const char* PrevKey = "Trial_Prev";
    static constexpr const char* PrevWeaponsKey = "Trial_PrevWeapons";
    static constexpr const char* PrevRoyalKey = "Trial_PrevRoyality";
    static constexpr float kCheckSeconds = 0.25f;

    /// A start-up hook. A trial that was played before the app last ended, even if it was killed, ends here.
    static void Boot();
    static void OnScene(const std::string& scene);
    /// Ends a trial that has been played.
    static void EndIfUsed();
    static bool Active();
    /// The tried dragon, or -1.
    static int Index();

    /// The trial button's click: asks for the video for the dragon shown now.
    void Try();

private:
    void OnStart() override;
    void OnUpdate() override;

    void Check();
    void BuildButton();
    void Begin(int index);
    static void End();

    Ref<ObjectSelector> selector;
    Ref<Button> button;
    float check = 0;
};

}  // namespace vandrel
