#include "engine/render/backend/scene_pass.h"

#include "engine/render/quality.h"
#include "engine/scene/scene.h"

namespace vandrel {
namespace {

/// A surface shader is built for each mix of these that is drawn, so that nothing pays for what it does not use.
enum Feature : unsigned {
    kLit = 1,
    kShadowed = 2,
    kTextured = 4,
    kShiny = 8,
    kLamps = 16,
    kAtInfinity = 32,
    kSoftShadows = 64
};
constexpr const char* kFeatureNames[] = {"LIT",   "SHADOWED",    "TEXTURED",    "SHINY",
                                         "LAMPS", "AT_INFINITY", "SOFT_SHADOWS"};

/// The block `View` of common.glsl.
struct ViewBlock {
    Mat4 viewProjection;
    Mat4 shadowProjection;
    Vec4 eyeAndTime;
    Vec4 toSunAndTexel;
    Vec4 toGlowAndGloom;
    Vec4 skyLight;
    Vec4 groundLight;
    Color zenith;
    Color middle;
    Color horizon;
    Color glow;
    Vec4 fog;
};

/// `uDraw` of surface.vert.
struct SurfaceParameters {
    Vec4 emissionAndSway;
    Vec4 sunAndLampCount;
    float rim;
    float gloss;
    Vec2 scrolled;
    float opaque;
    float covers;
    float fogged;
    float twoSided;
    std::array<LightRig::Lamp, LightRig::kMaxLamps> lamps;
};

SurfaceParameters ParametersOf(const Material& material) {
    const auto flag = [](bool on) { return on ? 1.0f : 0.0f; };
    return {.emissionAndSway = {Rgb(material.emission), material.sway},
            .rim = material.rim,
            .gloss = material.gloss,
            .scrolled = glm::fract(material.scroll * Time::Now()),
            .opaque = flag(material.blend == Material::Blend::Opaque),
            .covers = flag(material.blend != Material::Blend::Additive),
            .fogged = flag(material.fog),
            .twoSided = flag(material.twoSided)};
}

/// The fog's two ramps over distance, each as a scale and an offset: the haze, and the close before the far plane.
Vec4 FogRamps(const Environment& environment, float farPlane) {
    constexpr float kClosingShare = 0.3f;
    if (!environment.fog) return {};
    const float span = std::max(environment.fogEnd - environment.fogStart, 1.0f);
    return {environment.fogDensity / span, -environment.fogStart / span, 1 / (kClosingShare * farPlane),
            1.02f - 1 / kClosingShare};
}

void SetFaces(const Batch& batch, bool reversed) {
    SetCapability(GL_CULL_FACE, !batch.material.twoSided);
    glFrontFace(batch.mirrored != reversed ? GL_CCW : GL_CW);
}

}  // namespace

ScenePass::ScenePass(GpuResources& gpu, FrameStats& frameStats) : resources(gpu), stats(frameStats) {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, ShadowVolume::kResolution, ShadowVolume::kResolution);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0 + kColorUnit);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);

    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SurfaceProgram(kLit);
}

void ScenePass::Draw(const Camera& camera, GLuint framebuffer) {
    const Environment& environment = Environment::Current();
    const bool hasSky = camera.clear == Camera::Clear::Sky;
    const View view(camera);
    const LightRig lights(view);
    const Atmosphere air(environment, lights.Sun());

    list.Begin(view, FitShadows(camera, view, lights.Sun()));
    list.AddScene();
    if (hasSky) backdrop.Submit(environment.sky, air, list);
    list.Sort();

    SetViewBlock(air);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    if (list.Shadows()) DrawShadowMap();

    BeginPicture(framebuffer, camera.PixelSize(), hasSky ? kBlack : camera.background);
    auto batch = list.Seen().begin();
    for (; batch != list.Seen().end() && batch->stage == Stage::Opaque; ++batch) DrawBatch(*batch, lights);
    glDisable(GL_CULL_FACE);
    if (hasSky && environment.sea) DrawSea(*environment.sea, lights);
    glDepthMask(GL_FALSE);
    if (hasSky) DrawSky();
    glEnable(GL_BLEND);
    for (; batch != list.Seen().end(); ++batch) DrawBatch(*batch, lights);
}

std::optional<ShadowVolume> ScenePass::FitShadows(const Camera& camera, const View& view, const Light* sun) {
    const QualitySettings& quality = Quality::Settings();
    // Targets are small pictures, not worth a shadow map each.
    if (camera.target || !sun || !sun->castsShadows || !quality.shadows || quality.shadowDistance <= 0) return {};
    return ShadowVolume::Fit(view, sun->Owner().Rotation(), quality.shadowDistance, shadowAnchor);
}

void ScenePass::SetViewBlock(const Atmosphere& air) {
    constexpr float kSkyStrength = 1.4f;
    const Environment& environment = Environment::Current();
    const View& view = list.GetView();
    const std::optional<ShadowVolume>& shadows = list.Shadows();
    // The eye opens up in the dark.
    constexpr float kNightStrength = 2.1f;
    // The violet overhead at sunrise and sunset, which keeps the long shadows from turning muddy.
    constexpr Vec3 kTwilight{0.15f, 0.13f, 0.27f};
    const Vec3 skyLight = Energy(environment.ambient) * Lerp(kNightStrength, kSkyStrength, 2 * air.daylight) +
                          kTwilight * (air.sunset * air.daylight);
    const Vec3 groundLight = 0.4f * skyLight + Energy(environment.sky.groundColor) * Square(air.daylight);
    const std::array block{ViewBlock{view.viewProjection,
                                     shadows ? shadows->viewProjection : Mat4(1),
                                     {view.eye, Time::Now()},
                                     {air.toLight, shadows ? shadows->texelSize : 0},
                                     {air.toSun, air.gloom},
                                     {skyLight, 0},
                                     {groundLight, 0},
                                     air.zenith,
                                     air.middle,
                                     air.horizon,
                                     air.glow,
                                     FogRamps(environment, view.farPlane)}};
    Upload(GL_UNIFORM_BUFFER, viewBlock, block, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, kViewBlockBinding, viewBlock);
}

void ScenePass::DrawShadowMap() {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, ShadowVolume::kResolution, ShadowVolume::kResolution);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    for (const Batch& batch : list.Casters()) {
        SetFaces(batch, batch.isGround);
        shadowProgram.Use(ParametersOf(batch.material).emissionAndSway);
        Issue(batch);
    }
}

void ScenePass::DrawSea(const Sea& sea, const LightRig& lights) {
    const View& view = list.GetView();
    seaProgram.Use(std::array{Vec4(Rgb(sea.deep), sea.level), Vec4(Rgb(sea.shallow), view.farPlane),
                              Vec4(lights.SunEnergy(Layers::kDefault), 0)});
    resources.Bind(backdrop.ripples);
    Issue({.shared = backdrop.sea, .instances = {{}}});
}

void ScenePass::DrawSky() {
    skyProgram.Use(Vec4{});
    Issue({.shared = backdrop.dome, .instances = {{}}});
}

void ScenePass::DrawBatch(const Batch& batch, const LightRig& lights) {
    const Material& material = batch.material;
    SurfaceParameters parameters = ParametersOf(material);
    unsigned features = 0;
    if (material.lit) {
        const int lampCount = lights.LampsFor(batch, parameters.lamps);
        parameters.sunAndLampCount = {lights.SunEnergy(batch.layer), lampCount};
        features |= kLit;
        if (lampCount > 0) features |= kLamps;
        if (material.rim > 0 || material.gloss > 0) features |= kShiny;
        if (batch.receivesShadow && batch.stage <= Stage::Decal) {
            features |= Quality::Settings().softShadows ? kShadowed | kSoftShadows : kShadowed;
        }
    }
    if (material.texture) {
        features |= kTextured;
        resources.Bind(material.texture);
    }
    if (batch.stage == Stage::Backdrop) features |= kAtInfinity;
    if (batch.stage == Stage::OnTop) glDisable(GL_DEPTH_TEST);

    SetFaces(batch, false);
    SurfaceProgram(features).Use(parameters);
    Issue(batch);
}

const Program& ScenePass::SurfaceProgram(unsigned features) {
    if (const auto found = surfacePrograms.find(features); found != surfacePrograms.end()) return found->second;
    std::string defines;
    for (std::size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
        if (features >> bit & 1) defines += std::string("#define ") + kFeatureNames[bit] + "\n";
    }
    return surfacePrograms.try_emplace(features, "surface.vert", "surface.frag", defines).first->second;
}

void ScenePass::Issue(const Batch& batch) {
    const GpuResources::Drawn drawn = resources.Draw(batch);
    stats.triangles += drawn.triangles;
    stats.vertices += drawn.vertices;
    ++stats.drawCalls;
}

}  // namespace vandrel
