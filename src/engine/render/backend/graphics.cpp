#include "engine/render/graphics.h"

#include "engine/device/services.h"
#include "engine/render/backend/overlay_pass.h"
#include "engine/render/backend/scene_pass.h"
#include "engine/render/quality.h"
#include "engine/scene/scene.h"

namespace vandrel::Graphics {
namespace {

/// Everything that lives in the GL context.
struct Context {
    FrameStats stats;
    GpuResources resources;
    ScenePass scenePass{resources, stats};
    OverlayPass overlayPass{resources, stats};
    /// Frames are drawn here and copied to the window, so they can be read back and need nothing of its format.
    GlTexture screenTexture;
    std::optional<Surface> screen;
};

// Not destroyed with the statics: by then the GL context may be gone.
Context* context = nullptr;
std::vector<Ref<Camera>> waitingForStart;

std::vector<Camera*> RunningCameras() {
    std::vector<Camera*> cameras = FindAll<Camera>();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->IsActiveAndEnabled(); });
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

const Surface& ScreenSurface() {
    const Int2 size = glm::max(Int2(App::ScreenWidth(), App::ScreenHeight()), 1);
    const bool multisampled = Quality::Settings().antialiasing;
    if (!context->screen || !context->screen->Is(size, multisampled)) {
        context->screen.emplace(context->screenTexture, size, multisampled);
    }
    return *context->screen;
}

}  // namespace

void Start() {
    if (!context) context = new Context;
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
    context->scenePass.Draw(camera, surface);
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
    const Surface& screen = ScreenSurface();
    if (onScreen) {
        context->scenePass.Draw(*onScreen, screen);
    } else {
        screen.Begin(kBlack);
    }
    screen.Resolve();
    const Int2 size = screen.Size();
    context->overlayPass.Draw(overlay, size);

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap ReadFrame() {
    if (!context || !context->screen) return {};
    Bitmap frame(context->screen->Size().x, context->screen->Size().y);
    context->screen->Bind();
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (Color32& pixel : frame.pixels) pixel.a = 255;
    return frame;
}

FrameStats Stats() { return context ? context->stats : FrameStats{}; }

}  // namespace vandrel::Graphics
