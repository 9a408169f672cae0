#include "game/menu/home_dragon_showcase.h"

#include "engine/device/preferences.h"
#include "engine/math/strings.h"
#include "engine/render/lighting.h"
#include "engine/render/renderers.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene.h"
#include "game/core/loc.h"
#include "game/progress/open_world_progress.h"

namespace vandrel {
namespace {

constexpr int kLowestPrivateLayer = 8;
constexpr int kPicturePixels = 768;
constexpr int kRetryFrames = 30;
constexpr float kCheckSeconds = 0.5f;
/// The picture's side as a share of the page's height and, so that it stays on a narrow screen, of its width.
constexpr Vec2 kPictureShare{0.46f, 0.82f};
/// Canvas units kept between the picture and the page's edge.
constexpr float kEdgeMargin = 24;

/// Metres from the upright axis through `axis` to her farthest part: her wing tips or her tail, as she turns.
float ReachFrom(const Object& model, Vec3 axis) {
    float reach = 0;
    for (const MeshRenderer* renderer : model.GetAllBelow<MeshRenderer>()) {
        if (!renderer->mesh) continue;
        const Transform& world = renderer->Owner().World();
        for (const Vertex& vertex : renderer->mesh->vertices)
            reach = std::max(reach, FlatDistance(world.Apply(vertex.position), axis));
    }
    return reach;
}

int FreeLayer() {
    for (int layer = Layers::kCount - 1; layer >= kLowestPrivateLayer; --layer) {
        if (Layers::Name(layer).empty()) return layer;
    }
    return -1;
}

}  // namespace

void HomeDragonShowcase::OpenDragonPage() {
    for (const Button* button : FindAll<Button>()) {
        const auto* label = button->Owner().GetBelow<TextLabel>(Inactive::Include);
        const std::string text = label ? ToUpper(Trim(label->text)) : "";
        if (text != "UPGRADE" && text != ToUpper(Loc::T("UPGRADE"))) continue;
        button->clicked.Emit();
        return;
    }
}

void HomeDragonShowcase::OnStart() {
    layer = FreeLayer();
    if (roster.empty() || layer < 0) {
        SetEnabled(false);
        Owner().Destroy();
        return;
    }
    BuildView();
}

void HomeDragonShowcase::OnUpdate() {
    if (!image) {
        if (Time::Frame() % kRetryFrames == 0) BuildView();
        return;
    }
    cam->SetEnabled(image->IsActiveAndEnabled());
    for (Light* light : lights) light->SetEnabled(cam->IsEnabled());
    if (!cam->IsEnabled()) return;
    FitPicture();
    FollowSelection();
    if (model) model->Rotate(turnSpeed * Time::RealDelta(), kUp);
}

void HomeDragonShowcase::BuildView() {
    const Object* buttons = FindObject(host, Inactive::Include);
    if (!buttons) return;
    AddPicture(*buttons->Parent());

    cam = Owner().CreateChild("Showcase Camera").Add<Camera>();
    cam->clear = Camera::Clear::Color;
    cam->background = kClear;
    cam->cullingMask = MaskOf(layer);
    cam->target = image->texture;
    cam->fieldOfView = 28;
    cam->nearPlane = 0.3f;
    cam->farPlane = 400;
    cam->depth = -10;

    AddLight("Showcase Key", Euler(35, -40), {1, 0.92f, 0.8f}, 1.3f);
    AddLight("Showcase Rim", Euler(20, 150), {0.55f, 0.7f, 1}, 1.1f);
}

void HomeDragonShowcase::AddPicture(Object& homePage) {
    Object& picture = UiRect::Create("Dragon Showcase", &homePage).Owner();
    const Object* background = homePage.FindChild("Background");
    picture.SetSiblingIndex(background ? background->SiblingIndex() + 1 : 0);
    RectOf(picture).Place(anchor, {}, {});

    image = picture.Add<TextureImage>();
    image->texture = Texture::CreateTarget(kPicturePixels, kPicturePixels);
    image->catchesPointer = opensDragonPage;
    if (!opensDragonPage) return;
    auto& button = picture.Add<Button>();
    button.navigable = false;
    button.clicked.Connect(OpenDragonPage);
}

void HomeDragonShowcase::AddLight(std::string name, Quat rotation, Color color, float intensity) {
    Object& object = Owner().CreateChild(std::move(name));
    object.SetRotation(rotation);
    auto& light = object.Add<Light>();
    light.color = color;
    light.intensity = intensity;
    light.cullingMask = MaskOf(layer);
    light.castsShadows = false;
    lights.emplace_back(light);
}

void HomeDragonShowcase::FitPicture() {
    const Vec2 page = RectOf(*image->Owner().Parent()).ResolvedSize();
    const Vec2 limits = page * kPictureShare;
    UiRect& picture = RectOf(*image);
    picture.size = Vec2(std::min(limits.x, limits.y));
    // Near the edge, the anchor alone would leave half a wing off the page.
    picture.position.x = std::max(0.0f, picture.size.x / 2 + kEdgeMargin - anchor.x * page.x);
}

void HomeDragonShowcase::FollowSelection() {
    check -= Time::RealDelta();
    if (check > 0) return;
    check = kCheckSeconds;
    const int wanted = shownDragon ? shownDragon() : Preferences::GetInt(selectionKey);
    const int index = Clamp(wanted, 0, static_cast<int>(roster.size()) - 1);
    std::string skin = OpenWorldProgress::EquippedSkin();
    if (index != shownIndex || skin != shownSkin) Show(index, std::move(skin));
}

void HomeDragonShowcase::Show(int index, std::string skin) {
    shownIndex = index;
    shownSkin = std::move(skin);
    if (model) model->DestroyNow();
    const Object* dragon = Templates::Find(roster[index]);
    if (!dragon) return;

    model = dragon->Clone(stage, YawRotation(150), &Owner());
    model->SetName("Showcase Dragon");
    model->SetLayerOfTree(layer);
    // Through the long lens she fills the picture from some 30 m off, where the world would draw her coarser.
    for (MeshRenderer* part : model->GetAllBelow<MeshRenderer>()) part->lods.clear();
    OpenWorldProgress::ApplySkin(*model);
    FrameModel();
}

void HomeDragonShowcase::FrameModel() {
    const Bounds bounds = MeshBoundsOf(*model);
    const float radius = Length(bounds.HalfSize());
    // She turns about the stage, wherever the middle of her bounds lies just now. Seen from far enough that a tip at
    // her full reach, wherever it turns to, stays inside the picture's half angle.
    const Vec3 center = WithY(stage, bounds.Center().y);
    const float distance = ReachFrom(*model, stage) / std::sin(Radians(cam->fieldOfView / 2));
    cam->Owner().SetPosition(center + Vec3(0, 0.3f * radius, -distance));
    cam->Owner().LookAt(center + Vec3(0, 0.05f * radius, 0));
}

}  // namespace vandrel
