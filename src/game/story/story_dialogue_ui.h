#pragma once

#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/render/camera.h"

namespace vandrel {

/// The bar at the foot of the screen that shows who is speaking, live from the world, and what they say.
class StoryDialogueUi : public Component {
public:
    /// After the speakers have been posed.
    static constexpr int kOrder = 1000;

    /// Hidden. Null in a scene without the HUD.
    static StoryDialogueUi* Create();
    static bool Visible() { return shown && shown->IsActiveAndEnabled(); }

    /// An icon in the speaker's colour stands in without a body, and at the lowest quality.
    void Show(std::string speaker, std::string text, Color color, Object* body);
    void Hide() { Owner().SetActive(false); }

private:
    void OnWake() override;
    void OnEnable() override { shown = this; }
    void OnLateUpdate() override;

    void Build();
    void BuildPortrait();
    /// Where the stick or the buttons stand beside it, it shrinks and moves to pass between them.
    void FitBetweenControls();
    void SetTarget(Object* body);
    void RenderPortrait();

    static inline Ref<StoryDialogueUi> shown;
    Ref<TextureImage> portrait;
    Ref<Image> icon;
    Ref<RichLabel> nameText;
    Ref<RichLabel> lineText;
    Ref<Camera> portraitCam;
    Ref<Object> target;
    Ref<Object> head;
    float renderTimer = 0;
    /// The speaker's size in metres.
    float scaleFactor = 1;
};

}  // namespace vandrel
