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

/// Everything that lives in the GL context.
struct Context {
    FrameStats stats;
    GpuResources resources;
    ScenePass scenePass{resources, stats};
    OverlayPass overlayPass{resources, stats};
    SmoothingPass smoothingPass;
    Int2 frameSize{};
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

void DrawOnScreen(const Camera* camera, Int2 size) {
    if (!camera) return BeginPicture(kWindow, size, kBlack);
    if (!Quality::Settings().antialiasing) return context->scenePass.Draw(*camera, kWindow);
    context->scenePass.Draw(*camera, context->smoothingPass.Input(size));
    glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
    context->smoothingPass.Draw();
    ++context->stats.drawCalls;
}

}  // namespace

void Start() {
    if (context) return;
    KeepFreedMemory();
    context = new Context;
}

void Stop() { delete std::exchange(context, nullptr); }

bool IsStarted() { return context != nullptr; }

void DrawTarget(Camera& camera) {
    if (!camera.target) return;
    if (!context) {
        std::erase_if(waitingForStart, [&](const Camera* waiting) { return !waiting || waiting == &camera; });
        waitingForStart.emplace_back(camera);
        return;
    }
    const Surface& surface = context->resources.SurfaceOf(camera.target, Quality::Level() > Quality::kLow);
    context->scenePass.Draw(camera, surface.Framebuffer());
    surface.Resolve();
}

void DrawFrame(const Overlay& overlay) {
    if (!context) return;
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
    context->frameSize = glm::max(Int2(App::ScreenWidth(), App::ScreenHeight()), 1);
    DrawOnScreen(onScreen, context->frameSize);
    context->overlayPass.Draw(overlay, context->frameSize);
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
