#pragma once

#include <string>
#include <vector>

#include "engine/gui/canvas.h"
#include "engine/gui/label.h"
#include "engine/gui/ui_rect.h"
#include "engine/render/camera.h"

namespace vandrel {

/// Flies the main camera through some shots between black bars, with the controls and every other screen switched off.
/// The shots run on game time, and the bars and the title card on real time. One plays at a time.
class StoryCinematic : public Component {
public:
    /// An arc around a point. Angles are the camera's own: it looks along the yaw, and down by the pitch.
    struct Shot {
        Vec3 focus{};
        float yawFrom = 0;
        float yawTo = 0;
        float pitch = 0;
        float distance = 0;  ///< Metres.
        float seconds = 0;
        /// When set, the focus stays a little above this object.
        Ref<Object> follow;
    };

    /// Finishes the one that is playing first. Without a title there is no card. `onDone` runs at once when there is
    /// nothing to show, and never when the scene goes first.
    static void Play(std::vector<Shot> shots, const std::string& titleText = {}, const std::string& subText = {},
                     const std::string& recapText = {}, Action onDone = {});
    static bool Playing() { return current.Get() != nullptr; }
    /// Finishes the one that is playing, if any.
    static void Interrupt();
    /// Writes on the lower bar. False when none is playing.
    static bool Subtitle(const std::string& richLine);

    void Finish();

private:
    void OnWake() override;
    void OnLateUpdate() override;
    void OnDestroy() override { HandBack(); }

    void TakeOver();
    void HandBack();
    void BuildOverlay(const std::string& titleText, const std::string& subText, const std::string& recapText);
    UiRect& AddBar(const char* name, float edge);
    Routine RunShots(std::vector<Shot> shots, bool hasCard);
    void SetBars(float share);
    /// Under a title card the camera looks a little above the focus, so that the card leaves it in sight.
    void Place(const Shot& shot, float progress, bool underCard);

    static inline Ref<StoryCinematic> current;
    Ref<Camera> cam;
    /// The camera's driver, the other canvases and the player's input.
    std::vector<Ref<Component>> suspended;
    Ref<UiRect> topBar;
    Ref<UiRect> bottomBar;
    Ref<CanvasGroup> card;
    Ref<RichLabel> subtitle;
    Action onDone;
    bool skip = false;
};

}  // namespace vandrel
