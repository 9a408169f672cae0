/*
 * Paints the map on the CPU. The centre of each pixel is turned into a point in the world, and
 * ColorAt chooses between land, sea and a plain colour beyond. Land blends the region's colour
 * with the terrain's paint, then adds relief, contour lines and pale summits, while the sea
 * depends on the distance to the terrains' rectangles. DrawMap spreads the rows over many frames
 * and creates the texture last, so MapDrawn is never true for a half-painted picture.
 */
#include "engine/math/noise.h"
#include "engine/render/lighting.h"
#include "engine/render/terrain.h"
#include "game/world/open_world_atlas.h"

namespace vandrel {
namespace {

constexpr int kLeastMapHeight = 8;
constexpr int kMapRowsPerFrame = 12;

// Points towards the light, so slopes that face negative x and z come out brighter.
constexpr Vec3 kMapLight{-0.8f, 1, -0.4f};
constexpr Color kBeyondTheLand{0.09f, 0.1f, 0.16f};
/// How far the highest ground is moved towards white.
constexpr float kSummitPaleness = 0.25f;
/// How much of the ground's own paint shows through its region's colour.
constexpr float kPaintShare = 0.88f;

constexpr float kContourMetres = 20;
constexpr float kContourShade = 0.84f;
constexpr Color kTreeColor = Color::Hex(0x2c5a34);
constexpr float kTreeStrength = 0.5f;

constexpr Color kBeachColor = Color::Hex(0xf3e2b0);
// Metres from the land.
constexpr float kBeachWidth = 14;
constexpr float kShallowsWidth = 150;
constexpr float kRippleSpacing = 38;

/// The slope across a pixel, which is calmer than that of the facet under its middle.
Vec3 NormalAcross(const Terrain& terrain, Vec3 point, float pixel) {
    const auto rise = [&](Vec3 way) {
        return terrain.HeightAt(point + way * pixel) - terrain.HeightAt(point - way * pixel);
    };
    // The two heights of each rise lie two pixels apart, hence the `2 * pixel`. With a pixel of 10
    // metres, ground that climbs 10 metres to the right gives (-10, 20, 0) before it is
    // normalized, which leans left, away from the climb.
    return Normalize(Vec3(-rise(kRight), 2 * pixel, -rise(kForward)));
}

bool IsOnContour(const Terrain& terrain, Vec3 point, float pixel) {
    // Numbers the 20-metre layers of height: 39 metres is in layer 1 and 41 in layer 2, so a line
    // runs between them. Looking only to the right and forward keeps the line thin, as the pixel
    // on its other side does not mark it again.
    const auto band = [&](Vec3 at) { return FloorToInt(terrain.HeightAt(at) / kContourMetres); };
    return band(point) != band(point + kRight * pixel) || band(point) != band(point + kForward * pixel);
}

Color LandColor(const Terrain& terrain, Vec3 point, float pixel) {
    // The height that came with the point is dropped; the paint and the summit's paleness need the
    // ground's.
    point.y = terrain.HeightAt(point);
    const Vec3 normal = NormalAcross(terrain, point, pixel);
    Color ground = OpenWorldAtlas::RegionColor(terrain.Owner().Root().Name());
    if (terrain.paint) ground = Lerp(ground, terrain.paint(point, normal), kPaintShare);

    // Level ground gets about 0.745 * 0.65 + 0.55 = 1.03 and so nearly keeps its colour. The lower
    // limit stops slopes that face away from turning black.
    float shade = Clamp(Dot(normal, Normalize(kMapLight)) * 0.65f + 0.55f, 0.35f, 1.25f);
    if (IsOnContour(terrain, point, pixel)) shade *= kContourShade;
    // A terrain without any height would divide by zero but for the 1.
    const float height = Clamp01((point.y - terrain.Position().y) / std::max(terrain.Size().y, 1.0f));
    return Lerp(ground.Shaded(shade), kWhite, height * kSummitPaleness);
}

float DistanceToLand(const TerrainList& terrains, Vec2 point) {
    float nearest = kInfinity;
    for (const Terrain* terrain : terrains) {
        // Clamping gives the nearest point of the rectangle, or the point itself when it lies
        // inside, for a distance of 0. From (130, 140) to an area of 0 to 100 both ways it is 50.
        nearest = std::min(nearest, glm::distance(point, glm::clamp(point, terrain->Area().min, terrain->Area().max)));
    }
    return nearest;
}

/// A beach, then water that deepens, with a chart's ripples along the coast.
Color SeaColor(const Sea& sea, const TerrainList& terrains, Vec2 point) {
    // Negative on the beach, positive in the water. The noise makes the shoreline uneven: where it
    // is 0.5 the beach is 14 * 1.6 = 22.4 metres wide, and a point 30 metres out is 7.6 metres
    // offshore.
    const float offshore = DistanceToLand(terrains, point) - kBeachWidth * (1 + 1.2f * FractalNoise(point / 90.0f, 2));
    const float depth = SmoothStep(0, kShallowsWidth, offshore);
    // Only the crests of the cosine pass 0.6, which leaves narrow bands 38 metres apart. They fade
    // out as the water reaches its full depth.
    const float ripple = SmoothStep(0.6f, 1, std::cos(kTau * offshore / kRippleSpacing)) * (1 - depth);
    const Color water = Lerp(Lerp(sea.shallow, sea.deep, depth), kWhite, 0.2f * ripple);
    return Lerp(kBeachColor, water, SmoothStep(-3, 3, offshore));
}

Color ColorAt(const TerrainList& terrains, Vec3 point, float pixel) {
    if (const Terrain* terrain = OpenWorldPlacement::TerrainAt(terrains, point))
        return LandColor(*terrain, point, pixel);
    const std::optional<Sea>& sea = Environment::Current().sea;
    return sea ? SeaColor(*sea, terrains, XZ(point)) : kBeyondTheLand;
}

void StippleTrees(Bitmap& picture, Box2 world, const Terrain& terrain) {
    if (!terrain.scatter) return;
    const Int2 size(picture.width, picture.height);
    for (const Scatter& scatter : *terrain.scatter) {
        if (scatter.kind != Scatter::Kind::Tree) continue;
        for (const Scatter::Instance& tree : scatter.instances) {
            const Vec2 share = (XZ(terrain.Position() + tree.position) - world.min) / world.Size();
            // A tree on the far edge has a share of 1, which would be column 240 of 240; the clamp
            // puts it in 239.
            const Int2 at = glm::clamp(Int2(share * Vec2(size)), Int2(0), size - 1);
            // Blends with what is there, so trees that share a pixel add up: one covers half of
            // the ground's colour, two about three quarters.
            picture.At(at.x, at.y) = Pack(Lerp(Unpack(picture.At(at.x, at.y)), kTreeColor, kTreeStrength));
        }
    }
}

}  // namespace

Color OpenWorldAtlas::RegionColor(std::string_view rootName) {
    if (rootName == "Desert") return {0.86f, 0.69f, 0.46f};
    if (rootName == "Scene_03") return {0.42f, 0.6f, 0.3f};
    if (rootName == "Scene_05") return {0.25f, 0.44f, 0.24f};
    if (rootName == "Snow_Scene") return {0.88f, 0.92f, 0.97f};
    return {0.6f, 0.6f, 0.55f};
}

Routine OpenWorldAtlas::DrawMap() {
    // Keeps the world's proportions: 3000 by 2000 metres becomes 240 by 160 pixels, each 12.5
    // metres wide. The least height keeps a very long, narrow world from rounding down to no rows.
    Bitmap picture(MapWidth, std::max(RoundToInt(MapWidth * world.Height() / world.Width()), kLeastMapHeight));
    const Vec2 size(picture.width, picture.height);
    const float pixel = world.Width() / MapWidth;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            picture.At(x, y) = Pack(ColorAt(terrains, FromMap01((Vec2(x, y) + 0.5f) / size), pixel));
        // Lets the game go on after every 12 rows, so `terrains` and `world` must stay as they are
        // until the routine ends.
        if ((y + 1) % kMapRowsPerFrame == 0) co_await NextFrame();
    }
    // Has to follow the ground, since the trees blend with the pixels below them.
    for (const Terrain* terrain : terrains) StippleTrees(picture, world, *terrain);
    mapTexture = Texture::Create(std::move(picture));
}

}  // namespace vandrel
