#pragma once

#include <functional>

#include "engine/gui/gui.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"

namespace vandrel {

/// The chosen dragon, turning in a picture on the home page. A camera of its own films a copy far below the scene.
class HomeDragonShowcase : public Component {
public:
    static constexpr Vec3 Stage{0, -2000, 0};
    /// The picture's centre, as shares of the home page.
    static constexpr Vec2 kAnchor{0.23f, 0.52f};

    /// Presses the button that reads "UPGRADE".
    static void OpenDragonPage();

    /// The preference that holds the chosen index.
    std::string selectionKey;
    /// When set, the dragon to show instead of the stored choice.
    std::function<int()> shownDragon;
    /// The picture goes on the parent of the object of this name.
    std::string host = "HomeMenu";
    Vec2 anchor = kAnchor;
    /// Where her copy turns. Two showcases stand further apart than a camera sees.
    Vec3 stage = Stage;
    /// For each dragon, the name of a template that only shows her.
    std::vector<std::string> roster;
    float turnSpeed = 14;  ///< Degrees per second.
    /// A tap on her opens the dragon page; off on that page itself, where the tap would lead nowhere.
    bool opensDragonPage = true;

    int ShownIndex() const { return shownIndex; }

private:
    void OnStart() override;
    void OnUpdate() override;

    void BuildView();
    void AddPicture(Object& homePage);
    void AddLight(std::string name, Quat rotation, Color color, float intensity);
    void FitPicture();
    void FollowSelection();
    void Show(int index, std::string skin);
    void FrameModel();

    Ref<TextureImage> image;
    Ref<Camera> cam;
    Ref<Object> model;
    /// Lit only while the picture shows, so that another showcase's dragon is not lit twice.
    std::vector<Ref<Light>> lights;
    int shownIndex = -1;
    std::string shownSkin;
    int layer = -1;
    /// Seconds until the selection is read again.
    float check = 0;
};

}  // namespace vandrel
