#include "engine/render/graphics.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/device/services.h"
#include "engine/render/backend/overlay_pass.h"
#include "engine/render/backend/scene_pass.h"
#include "engine/render/backend/smoothing_pass.h"
#include "engine/render/quality.h"
#include "engine/scene/scene.h"

namespace vandrel::Graphics {
namespace {

constexpr GLuint kWindow = 0;

/// What the shaders were last readied for: a scene, and the settings that choose among them.
struct Readiness {
    int load = -1;
    int level = -1;
    bool shadows = false;
    bool softShadows = false;
    bool antialiasing = false;

    bool operator==(const Readiness&) const = default;
};

/// Everything that lives in the GL context.
struct Context {
    FrameStats stats;
    GpuResources resources;
    ScenePass scenePass{resources, stats};
    OverlayPass overlayPass{resources, stats};
    SmoothingPass smoothingPass;
    Int2 frameSize{};
    Readiness readiness;
    /// Stands in for every camera's target, whose format it shares.
    GlTexture targetTexture;
    std::optional<Surface> targetStandIn;
    ListenerId onLoad = ListenerId::None;
};

// Not destroyed with the statics: by then the GL context may be gone.
Context* context = nullptr;
std::vector<Ref<Camera>> waitingForStart;

/// A software driver frees megabytes after each frame and asks for them again in the next. Handing them back to the
/// system in between doubles the time that a busy frame takes to submit.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMebibyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 64 * kMebibyte);
    mallopt(M_MMAP_THRESHOLD, 4 * kMebibyte);
#endif
}

std::vector<Camera*> RunningCameras() {
    std::vector<Camera*> cameras = FindAll<Camera>();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->IsActiveAndEnabled(); });
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

bool TargetsMultisampled() { return Quality::Level() > Quality::kLow; }

Int2 ScreenSize() { return glm::max(Int2(App::ScreenWidth(), App::ScreenHeight()), 1); }

Destination ScreenDestination(Int2 size) {
    if (!Quality::Settings().antialiasing) return {kWindow, PictureKind::Window};
    return {context->smoothingPass.Input(size), PictureKind::Plain};
}

void DrawOnScreen(const Camera* camera, Int2 size) {
    if (!camera) return BeginPicture(kWindow, size, kBlack);
    context->scenePass.Draw(*camera, ScreenDestination(size));
    if (!Quality::Settings().antialiasing) return;
    glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
    context->smoothingPass.Draw();
    ++context->stats.drawCalls;
}

Readiness Now() {
    const QualitySettings& quality = Quality::Settings();
    return {Scenes::LoadCount(), Quality::Level(), quality.shadows, quality.softShadows, quality.antialiasing};
}

/// Readies the shaders for what the scene's cameras may draw, on the screen and into targets.
void Warm() {
    const std::vector<Camera*> cameras = FindAll<Camera>(Inactive::Include);
    const bool sky =
        std::ranges::any_of(cameras, [](const Camera* camera) { return camera->clear == Camera::Clear::Sky; });
    if (std::ranges::any_of(cameras, [](const Camera* camera) { return !camera->target; })) {
        context->scenePass.Warm(ScreenDestination(ScreenSize()), true, sky);
        if (Quality::Settings().antialiasing) {
            glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
            context->smoothingPass.Draw();
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
    context->overlayPass.Warm(ScreenSize());
    if (std::ranges::any_of(cameras, [](const Camera* camera) { return camera->target != nullptr; })) {
        const bool multisampled = TargetsMultisampled();
        if (!context->targetStandIn || !context->targetStandIn->Is({1, 1}, multisampled)) {
            context->targetStandIn.emplace(context->targetTexture, Int2(1, 1), multisampled);
        }
        const PictureKind kind = multisampled ? PictureKind::Multisampled : PictureKind::Plain;
        context->scenePass.Warm({context->targetStandIn->Framebuffer(), kind}, false, sky);
    }
}

}  // namespace

void Start() {
    if (context) return;
    KeepFreedMemory();
    context = new Context;
    // While the picture of the page before still shows. The first frame drawn readies again what came later.
    context->onLoad = Scenes::Loaded().Connect([](const std::string&) { Warm(); });
}

void Stop() {
    if (context) Scenes::Loaded().Disconnect(context->onLoad);
    delete std::exchange(context, nullptr);
}

bool IsStarted() { return context != nullptr; }

void DrawTarget(Camera& camera) {
    if (!camera.target) return;
    if (!context) {
        std::erase_if(waitingForStart, [&](const Camera* waiting) { return !waiting || waiting == &camera; });
        waitingForStart.emplace_back(camera);
        return;
    }
    const bool multisampled = TargetsMultisampled();
    const Surface& surface = context->resources.SurfaceOf(camera.target, multisampled);
    context->scenePass.Draw(camera,
                            {surface.Framebuffer(), multisampled ? PictureKind::Multisampled : PictureKind::Plain});
    surface.Resolve();
}

void DrawFrame(const Overlay& overlay) {
    if (!context) return;
    if (const Readiness now = Now(); context->readiness != now) {
        Warm();
        context->readiness = now;
    }
    context->stats = {};
    context->resources.DropOrphans();
    for (Camera* camera : std::exchange(waitingForStart, {})) {
        if (camera) DrawTarget(*camera);
    }

    // Every camera fills its whole picture, so of those on the screen only the last can be seen.
    const Camera* onScreen = nullptr;
    for (Camera* camera : RunningCameras()) {
        DrawTarget(*camera);
        if (!camera->target) onScreen = camera;
    }
    context->frameSize = ScreenSize();
    DrawOnScreen(onScreen, context->frameSize);
    context->overlayPass.Draw(overlay, context->frameSize);
    glFlush();
}

Bitmap ReadFrame() {
    if (!context) return {};
    Bitmap frame(context->frameSize.x, context->frameSize.y);
    glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
    for (Color32& pixel : frame.pixels) pixel.a = 255;
    return frame;
}

FrameStats Stats() { return context ? context->stats : FrameStats{}; }

}  // namespace vandrel::Graphics
