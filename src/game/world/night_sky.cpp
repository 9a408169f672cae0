/*
 * Shows stars and a moon as one paused particle system that follows the camera. Build makes it,
 * hangs any scenery below it and leaves it dark; Update then moves it and passes on brightness
 * changes large enough to matter.
 */
#include "game/world/night_sky.h"

#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace vandrel {
namespace {

constexpr int kSeed = 7;
constexpr float kLowestStar = 0.06f;
constexpr Range kStarSize{2.5f, 5.5f};
constexpr float kMoonSize = 45;
constexpr Color kMoonColor = Color::Hex(0xe6ebff);
constexpr float kLeastChange = 0.02f;
constexpr float kLeastBrightness = 0.01f;

std::vector<Particle> ScatterStars() {
    // The fixed seed gives the same sky each time.
    SeededRandom random(kSeed);
    std::vector<Particle> stars;
    while (stars.size() < NightSky::kStarCount) {
        const Vec3 point{random.Between(-1, 1), random.Value(), random.Between(-1, 1)};
        // Dropping points outside the unit ball spreads the directions evenly, where a box would
        // crowd stars towards its corners. Normalizing can only raise a kept point's height, so
        // none ends below 0.06.
        if (point.y < kLowestStar || LengthSquared(point) > 1) continue;
        stars.push_back({.position = Normalize(point) * NightSky::kRadius, .size = random.In(kStarSize)});
        stars.back().color.a = Lerp(0.55f, 1, Noise01({(stars.size() - 1) * 0.37f, 0.5f}));
    }
    return stars;
}

}  // namespace

void NightSky::Build(Object& parent, const Material& material, Vec3 toMoon, Object* scenery) {
    std::vector<Particle> particles = ScatterStars();
    // Stars fill the first 700 places and the moon is one more, hence the extra particle in the
    // settings. `toMoon` must have length 1 to lie at the same distance.
    particles.push_back({.position = toMoon * kRadius, .color = kMoonColor, .size = kMoonSize});

    const ParticleSettings settings{.loop = false,
                                    .playOnEnable = false,
                                    .worldSpace = false,
                                    .maxParticles = kStarCount + 1,
                                    .rate = 0,
                                    .maxScreenSize = 0.2f,
                                    .atInfinity = true};
    Object& sky = parent.CreateChild("Night Sky (stars)");
    stars = sky.Add<ParticleSystem>(settings, material);
    stars->SetParticles(std::move(particles));
    if (scenery) {
        scenery->SetParent(&sky, Keep::Local);
        scenery->SetActive(true);
    }
    stars->Pause();
    // Comes after the scenery is attached, so that it goes dark too.
    SetBrightness(0);
}

void NightSky::Update(float brightness) {
    if (!stars) return;
    if (const Camera* camera = Camera::Main()) stars->Owner().SetPosition(camera->Position());
    // The last step down to nothing may be a small one.
    const bool goesOut = brightness <= 0 && shownBrightness > 0;
    if (goesOut || std::abs(brightness - shownBrightness) >= kLeastChange) SetBrightness(brightness);
}

void NightSky::SetBrightness(float brightness) {
    shownBrightness = brightness;
    stars->Owner().SetActive(brightness > kLeastBrightness);
    // Includes inactive objects, because the line above may just have switched them off.
    for (Renderer* renderer : stars->Owner().GetAllBelow<Renderer>(Inactive::Include)) {
        renderer->tint = kWhite.WithAlpha(brightness);
    }
}

}  // namespace vandrel
