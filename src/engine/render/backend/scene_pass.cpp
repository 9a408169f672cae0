/*
 * Draws one camera's picture, and can run through the same kinds of draw beforehand with an empty
 * triangle. Draw sets up the view, lights and shadows in list, fills the view block, renders the
 * shadow map, and then draws solids, sea, sky and blended batches in that order. DrawBatch and
 * DrawSurface pick a shader by feature bits, and every draw call ends in Issue. Warm records its
 * draws in the same variants that Issue consults later.
 */
#include "engine/render/backend/scene_pass.h"

#include <algorithm>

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
    kSoftShadows = 64,
    kFaceted = 128
};
// Entry n names bit n of Feature, as SurfaceProgram walks both together: LAMPS stands at index 4
// because kLamps is 16. A new feature goes at the same place in both.
constexpr const char* kFeatureNames[] = {"LIT",   "SHADOWED",    "TEXTURED",     "SHINY",
                                         "LAMPS", "AT_INFINITY", "SOFT_SHADOWS", "FACETED"};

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

SurfaceParameters ParametersOf(const Material& material) {
    const auto flag = [](bool on) { return on ? 1.0f : 0.0f; };
    // The sun and lamps stay empty here, and DrawBatch fills them in for lit materials. Only the
    // fraction of the scroll is kept, since whole shifts of a repeating texture look alike: 0.3
    // per second after 12 seconds gives 0.6.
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
    // All zeros means no fog: FogClosesAt takes a scale of 0 as a ramp that never ends.
    if (!environment.fog) return {};
    const float span = std::max(environment.fogEnd - environment.fogStart, 1.0f);
    // The closing ramp leaves 0 at about 0.69 of the far plane and reaches 1 just short of it:
    // with a far plane of 1000 it runs from 694 to 994.
    return {environment.fogDensity / span, -environment.fogStart / span, 1 / (kClosingShare * farPlane),
            1.02f - 1 / kClosingShare};
}

/// Where the fog of `FogRamps` has wholly closed: where either ramp reaches its end.
float FogClosesAt(Vec4 ramps) {
    // Solves scale * distance + offset = 1 for the distance.
    const auto end = [](float scale, float offset) { return scale > 0 ? (1 - offset) / scale : kInfinity; };
    return std::min(end(ramps.x, ramps.y), end(ramps.z, ramps.w));
}

/// The surface shader that a look needs, with or without lamps and the sun's shadow.
unsigned FeaturesOf(const Look& look, bool lamps, bool shadowed) {
    const auto& [material, stage, faceted] = look;
    unsigned features = faceted ? kFaceted : 0u;
    if (material.lit) {
        features |= kLit;
        if (lamps) features |= kLamps;
        if (material.rim > 0 || material.gloss > 0) features |= kShiny;
        // Relies on the order of Stage: those after Decal go without the shadow.
        if (shadowed && stage <= Stage::Decal) {
            features |= Quality::Settings().softShadows ? kShadowed | kSoftShadows : kShadowed;
        }
    }
    if (material.texture) features |= kTextured;
    if (stage == Stage::Backdrop) features |= kAtInfinity;
    return features;
}

DrawState StateOf(Stage stage) {
    switch (stage) {
        case Stage::Opaque: return DrawState::Solid;
        case Stage::OnTop: return DrawState::OnTop;
        default: return DrawState::Blended;
    }
}

unsigned SamplingFor(const TexturePtr& texture) { return texture ? SamplingOf(*texture) : 0; }

// The three vertices are equal, so the triangle has no area, yet it still makes a whole draw call
// with the program and state in force.
MeshPtr MakeNothing() {
    Mesh mesh;
    mesh.vertices.resize(3);
    mesh.indices = {0, 1, 2};
    return std::make_shared<const Mesh>(std::move(mesh));
}

void SetFaces(const Batch& batch, bool reversed) {
    SetCapability(GL_CULL_FACE, !batch.material.twoSided);
    // Clockwise is the front for an ordinary batch. Mirroring turns the winding around, and so
    // does reversed, so the two together cancel out.
    glFrontFace(batch.mirrored != reversed ? GL_CCW : GL_CW);
}

}  // namespace

ScenePass::ScenePass(GpuResources& gpu, FrameStats& frameStats)
    : resources(gpu), stats(frameStats), nothing(MakeNothing()) {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, ShadowVolume::kResolution, ShadowVolume::kResolution);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // Binding acts on the active unit, so going back to the colour unit keeps later textures from
    // pushing out the shadow map.
    glActiveTexture(GL_TEXTURE0 + kColorUnit);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);

    // Equal depths pass, or whatever is drawn at the cleared depth of 1 would be rejected.
    glDepthFunc(GL_LEQUAL);
    // For premultiplied colour: an alpha of 1 replaces what lies behind, and an alpha of 0 only
    // adds to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SurfaceProgram(kLit);
}

void ScenePass::Draw(const Camera& camera, Destination destination) {
    const Environment& environment = Environment::Current();
    const bool hasSky = camera.clear == Camera::Clear::Sky;
    View view(camera);
    // With the sky behind it, what the fog has wholly hidden need not be drawn.
    if (hasSky) view.fogCloses = FogClosesAt(FogRamps(environment, view.farPlane));
    const LightRig lights(view);
    const Atmosphere air(environment, lights.Sun());

    list.Begin(view, FitShadows(camera, view, lights.Sun()));
    list.AddScene();
    if (hasSky) backdrop.Submit(environment.sky, air, list);
    list.Sort();

    // Reads the view and shadows back from list, so it has to follow Begin, and it precedes the
    // draws because their shaders read this block.
    SetViewBlock(air);
    if (list.Shadows()) DrawShadowMap();

    // Comes after the shadow map, which leaves its own framebuffer and viewport set.
    BeginPicture(destination.framebuffer, camera.PixelSize(), hasSky ? kBlack : camera.background);
    // Counts on Sort to have put the opaque batches first, so that one search splits the list.
    const auto opaqueEnd = std::ranges::find_if(list.Seen(), [](const Batch& b) { return b.stage != Stage::Opaque; });
    // The first draw that reads the shadow map waits until the driver has filled it, so solids out of its reach go
    // first, each group from near to far.
    const auto readsShadows = [](const Batch& b) { return b.receivesShadow && b.material.lit; };
    for (const bool shadowed : {false, true}) {
        for (auto solid = list.Seen().begin(); solid != opaqueEnd; ++solid) {
            if (readsShadows(*solid) == shadowed) DrawBatch(*solid, lights, destination.kind);
        }
    }
    auto batch = opaqueEnd;
    // The last solid may have left culling on, and the sea and the sky do not set it themselves.
    // DrawBatch sets it anew for each batch.
    glDisable(GL_CULL_FACE);
    if (hasSky && environment.sea) {
        DrawSea(*environment.sea, lights.SunEnergy(Layers::kDefault), view.farPlane, destination.kind);
    }
    // After the solids and the sea, whose depth spares the sky's hidden pixels, and before the
    // blended batches, which need their background in place.
    if (hasSky) DrawSky(destination.kind);
    for (; batch != list.Seen().end(); ++batch) DrawBatch(*batch, lights, destination.kind);
}

void ScenePass::Warm(Destination destination, bool withShadows, bool withSky) {
    LookList looks;
    looks.AddScene();
    if (withSky) backdrop.AddLooks(looks);
    withShadows = withShadows && Quality::Settings().shadows && Quality::Settings().shadowDistance > 0;

    warming = true;
    const std::array block{ViewBlock{}};
    Upload(GL_UNIFORM_BUFFER, viewBlock, block, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, kViewBlockBinding, viewBlock);
    if (withShadows) {
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
        Apply(DrawState::Solid);
        shadowProgram.Use(Vec4{});
        Issue({.shared = nothing, .instances = {{}}}, {&shadowProgram, DrawState::Solid, PictureKind::ShadowMap});
    }
    glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
    WarmLooks(looks, destination.kind, withShadows);
    const Environment& environment = Environment::Current();
    if (withSky && environment.sea) DrawSea(*environment.sea, {}, 1, destination.kind);
    if (withSky) DrawSky(destination.kind);
    // Left on, this would make the next Draw skip surfaces whose variant is already known, and
    // show neither sea nor sky.
    warming = false;
}

void ScenePass::WarmLooks(const LookList& looks, PictureKind picture, bool withShadows) {
    glDisable(GL_CULL_FACE);
    for (const Look& look : looks.All()) {
        const Batch batch{.shared = nothing, .material = look.material, .stage = look.stage, .instances = {{}}};
        // Whether lamps reach it, and whether it lies in the sun's shadow volume, change from picture to picture.
        for (const bool lamps : {false, true}) {
            // Without shadows both rounds ask for the same features, and DrawSurface skips the
            // repeat. In the same way an unlit look comes down to one draw out of four.
            for (const bool shadowed : {false, withShadows}) {
                const unsigned features = FeaturesOf(look, lamps, shadowed);
                DrawSurface(batch, features, ParametersOf(look.material), picture);
            }
        }
    }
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
    // In full dark the ambient light counts 2.1 times, and at a daylight of 0.5 it counts 1.4
    // times. The violet is scaled by daylight too, so it is gone once night has fallen.
    const Vec3 skyLight = Energy(environment.ambient) * Lerp(kNightStrength, kSkyStrength, 2 * air.daylight) +
                          kTwilight * (air.sunset * air.daylight);
    const Vec3 groundLight = 0.4f * skyLight + Energy(environment.sky.groundColor) * Square(air.daylight);
    // The values go by the order of ViewBlock. The sun's slot takes toLight and the glow's takes
    // toSun, which are separate directions and not to be swapped.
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
    // glClear respects the depth mask, and blended drawing may have turned it off, in which case
    // the old shadows would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    Apply(DrawState::Solid);
    for (const Batch& batch : list.Casters()) {
        // Ground goes in with its winding reversed, so culling keeps the faces that it drops in
        // the picture. The slopes seen there are then not tested against their own depth, which
        // would speckle them.
        SetFaces(batch, batch.isGround);
        shadowProgram.Use(ParametersOf(batch.material).emissionAndSway);
        Issue(batch, {&shadowProgram, DrawState::Solid, PictureKind::ShadowMap});
    }
}

void ScenePass::DrawSea(const Sea& sea, Vec3 sunEnergy, float farPlane, PictureKind picture) {
    seaProgram.Use(std::array{Vec4(Rgb(sea.deep), sea.level), Vec4(Rgb(sea.shallow), farPlane), Vec4(sunEnergy, 0)});
    resources.Bind(backdrop.ripples);
    Apply(DrawState::Solid);
    Issue({.shared = warming ? nothing : backdrop.sea, .instances = {{}}},
          {&seaProgram, DrawState::Solid, picture, SamplingOf(*backdrop.ripples)});
}

void ScenePass::DrawSky(PictureKind picture) {
    skyProgram.Use(Vec4{});
    Apply(DrawState::Behind);
    Issue({.shared = warming ? nothing : backdrop.dome, .instances = {{}}}, {&skyProgram, DrawState::Behind, picture});
}

void ScenePass::DrawBatch(const Batch& batch, const LightRig& lights, PictureKind picture) {
    const Material& material = batch.material;
    SurfaceParameters parameters = ParametersOf(material);
    int lampCount = 0;
    if (material.lit) {
        lampCount = lights.LampsFor(batch, parameters.lamps);
        parameters.sunAndLampCount = {lights.SunEnergy(batch.layer), lampCount};
    }
    SetFaces(batch, false);
    const Look look{material, batch.stage, batch.shared && batch.shared->facetsOnLastCorner};
    DrawSurface(batch, FeaturesOf(look, lampCount > 0, batch.receivesShadow), parameters, picture);
}

void ScenePass::DrawSurface(const Batch& batch, unsigned features, const SurfaceParameters& parameters,
                            PictureKind picture) {
    const Program& program = SurfaceProgram(features);
    const DrawState state = StateOf(batch.stage);
    // The program is told apart by its address, which holds because surfacePrograms is a map,
    // whose elements stay in place as it grows.
    const DrawVariant variant{&program, state, picture, SamplingFor(batch.material.texture)};
    // Warming draws each variant once.
    if (warming && variants.Has(variant)) return;
    if (batch.material.texture) resources.Bind(batch.material.texture);
    Apply(state);
    program.Use(parameters);
    Issue(batch, variant);
}

const Program& ScenePass::SurfaceProgram(unsigned features) {
    if (const auto found = surfacePrograms.find(features); found != surfacePrograms.end()) return found->second;
    std::string defines;
    for (std::size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
        if (features >> bit & 1) defines += std::string("#define ") + kFeatureNames[bit] + "\n";
    }
    return surfacePrograms.try_emplace(features, "surface.vert", "surface.frag", defines).first->second;
}

void ScenePass::Issue(const Batch& batch, const DrawVariant& variant) {
    // The driver's other threads start filling the picture only when it is flushed: handed the first calls while the
    // rest are issued, they leave less of it to fill after the last.
    constexpr int kCallsPerFlush = 20;
    // Note comes first in the test, so that draws made while warming are recorded too, and a later
    // real draw of the same variant is not counted as new.
    if (variants.Note(variant) && !warming) ++stats.firstDraws;
    const GpuResources::Drawn drawn = resources.Draw(batch);
    stats.triangles += drawn.triangles;
    stats.vertices += drawn.vertices;
    // This pass never resets the count, so flushes come at 20, 40 and so on of the total in stats,
    // not of each picture.
    if (++stats.drawCalls % kCallsPerFlush == 0) glFlush();
}

}  // namespace vandrel
