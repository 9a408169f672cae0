/*
 * Makes an endless tunnel from a fixed set of parts. RoadManager lays them in a row, then moves
 * those far enough behind the ship to the front, restocks them and bends every part by its
 * distance from the ship. Bending moves a part's body and not the part itself, so its own position
 * stays on the straight line that recycling and distance are measured along. The obstacle and
 * colour components vary what the parts and the scene look like.
 */
#include "game/levels/runner/road.h"

#include "engine/math/format.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "game/core/countdown.h"
#include "game/levels/runner/player_controller.h"

namespace vandrel::Quillon {
namespace {

constexpr float kPartLength = 10;
/// A little less, so that no gap opens between parts.
constexpr float kRecycledLength = 9.97f;
constexpr float kRecycleBehind = 20;
// The first six parts, 60 metres of tunnel, carry nothing until they are recycled.
constexpr int kEmptyParts = 6;
constexpr float kWallGap = 0.5f;

constexpr float kMaxBend = 20;
constexpr float kSweepSeconds = 0.03f;
constexpr float kStraightAhead = 12;
/// At this distance past the straight stretch, the tunnel has swung aside by the bend's value.
constexpr float kBendDistance = 90;

constexpr float kFramesPerSecond = 30;

// The list must not be empty, since an index is drawn from its size.
template <class T>
const T& AnyOf(const std::vector<T>& choices) {
    return choices[Random().Below(static_cast<int>(choices.size()))];
}

}  // namespace

void PartOfRoadManager::PlaceWalls(Vec2 tunnelSize) const {
    left->SetLocalPosition(-kRight * (tunnelSize.x / 2));
    right->SetLocalPosition(kRight * (tunnelSize.x / 2));
    top->SetLocalPosition(kUp * (tunnelSize.y / 2));
    bot->SetLocalPosition(kDown * (tunnelSize.y / 2));
}

void PartOfRoadManager::Stock(Vec2 tunnelSize, float coinFrequency) {
    if (item) item->Destroy();
    // Without obstacle templates it has to be a coin, which also keeps the draw of `kind` from an
    // empty range.
    const bool isCoin = Random().Chance(coinFrequency) || listEnemys.empty();
    // Half the tunnel less the gap: 4 by 4 leaves an obstacle 1.5 each way. Coins keep to a fixed,
    // narrower band instead.
    const Vec2 room = tunnelSize / 2.0f - kWallGap;
    const float x = isCoin ? Random().Between(-1, 1) : Random().Between(-room.x, room.x);
    const float y = isCoin ? Random().Between(-0.2f, 0.5f) : Random().Between(-room.y, room.y);
    const int kind = isCoin ? 0 : Random().Below(static_cast<int>(listEnemys.size()));
    item = (isCoin ? coin : listEnemys[kind])->Clone(body);
    item->SetLocalPosition({x, y, 0});
    if (!isCoin) item->SetName(Format("Enemy_{0}", kind));
}

void PartOfRoadManager::Bend(Vec2 bend, float shipZ) const {
    // A part 102 metres ahead gives (102 - 12) / 90 = 1 and swings by the whole bend; at 57 metres
    // it is 0.5, which squared gives a quarter. Nearer than 12 metres it is 0.
    const float along = std::max(Position().z - shipZ - kStraightAhead, 0.0f) / kBendDistance;
    // The direction is the slope of that same curve, the derivative of its square, so each part
    // faces along the bend.
    body->SetLocal({Vec3(bend * Square(along), 0), LookRotation({bend * (2 * along / kBendDistance), 1})});
}

void RoadManager::OnStart() {
    for (int i = 0; i < lenghtRoad; ++i, posBegin.z += kPartLength) {
        Object& object = partOfRoad->Clone(posBegin, {}, &Owner());
        object.SetName(Format("partOfRoad_{0}", i));
        PartOfRoadManager& part = *parts.emplace_back(object.Get<PartOfRoadManager>());
        part.PlaceWalls({tunnelWidth, tunnelHeight});
        if (i >= kEmptyParts) Stock(part);
    }
}

void RoadManager::Stock(PartOfRoadManager& part) const {
    if (const GameManager* game = GameManager::Instance()) part.Stock({tunnelWidth, tunnelHeight}, game->coinFrequency);
}

void RoadManager::OnUpdate() {
    const auto* ship = Find<PlayerController>();
    if (!ship) return;
    if (GameManager::IsPlaying()) SweepBend();
    for (PartOfRoadManager* part : parts) {
        if (ship->Position().z - part->Position().z > kRecycleBehind) {
            // With the defaults, the first part lies at 0 and goes to 120 once the ship is more
            // than 20 metres past it; the next free place is then 129.97.
            part->Owner().SetPosition(posBegin);
            posBegin.z += kRecycledLength;
            Stock(*part);
        }
        // This comes after the move because it reads the part's new position.
        part->Bend({posX, posY}, ship->Position().z);
    }
}

void RoadManager::SweepBend() {
    if (!IsDue(sweepTimer, kSweepSeconds)) return;
    posX += sweepDirection * Time::Delta();
    // Taken from the side reached rather than flipped, so a second step still beyond the limit
    // keeps heading back.
    if (std::abs(posX) >= kMaxBend) sweepDirection = -Sign(posX);
}

void ObstacleContrller::OnStart() {
    if (randomStartRotation) Owner().Rotate(Random().Between(0, 360), dirRotation);
    if (Random().Chance(scaleFrequency)) Owner().SetLocalScale(Lerp(minScale, maxScale, Random().Value()));
    // The default 3 to 6 degrees a frame become 90 to 180 a second, which OnUpdate scales by the
    // frame's time.
    if (Random().Chance(rotationFrequency)) spin = Random().In(speedRotation) * kFramesPerSecond;
    if (centered) Owner().SetLocalPosition(WithY(Owner().LocalPosition(), 0));
}

void ObstacleContrller::OnUpdate() {
    if (spin != 0) Owner().Rotate(spin * Time::Delta(), dirRotation);
}

void ColorManager::OnWake() {
    if (listColor.empty()) return;
    // Drawn once, so that fog, background and the renderers based on fog match; the Random mode
    // draws again for each renderer.
    const Color fog = AnyOf(listColor);
    Environment::Current().fogColor = fog;
    if (Camera* camera = Camera::Main()) camera->background = fog;
    for (const ColorData& data : ColorDataList) {
        data.renderer->material.color = data.mode == ColorMode::BaseOnFog    ? fog
                                        : data.mode == ColorMode::UseDefault ? data.defaultColor
                                                                             : AnyOf(listColor);
    }
}

}  // namespace vandrel::Quillon
