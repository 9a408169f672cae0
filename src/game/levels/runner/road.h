#pragma once

#include <vector>

#include "engine/render/renderers.h"
#include "game/core/singleton.h"

namespace vandrel::Quillon {

/// One length of tunnel, which carries a coin or an obstacle.
class PartOfRoadManager : public Component {
public:
    /// Everything hangs from this child, which swings aside as the tunnel bends.
    Ref<Object> body;
    Ref<Object> left, right, top, bot;
    /// Templates.
    std::vector<Ref<Object>> listEnemys;
    Ref<Object> coin;

    void PlaceWalls(Vec2 tunnelSize) const;
    /// Replaces what it carries.
    void Stock(Vec2 tunnelSize, float coinFrequency);
    /// Only the distance bends, so that what is near the ship stands where it seems to.
    void Bend(Vec2 bend, float shipZ) const;

private:
    Ref<Object> item;
};

/// Lays the tunnel, and moves the parts that the ship has left behind to its far end.
class RoadManager : public Singleton<RoadManager> {
public:
    Ref<Object> partOfRoad;
    int lenghtRoad = 12;
    float tunnelWidth = 4;
    float tunnelHeight = 4;
    /// Where the next part goes.
    Vec3 posBegin{};
    /// The bend; x sweeps to and fro.
    float posX = 0;
    float posY = 0;

private:
    void OnStart() override;
    void OnUpdate() override;

    void SweepBend();
    void Stock(PartOfRoadManager& part) const;

    std::vector<Ref<PartOfRoadManager>> parts;
    float sweepDirection = 1;
    float sweepTimer = 0;
};

/// Gives an obstacle a turn, a size and a spin of its own.
class ObstacleContrller : public Component {
public:
    bool randomStartRotation = false;
    float scaleFrequency = 0;
    Vec3 minScale{1, 1, 1};
    Vec3 maxScale{2, 2, 2};
    float rotationFrequency = 0;
    Vec3 dirRotation = kForward;
    /// Degrees in a frame of the runner's thirty a second.
    Range speedRotation{3, 6};
    /// Keeps to the tunnel's middle height.
    bool centered = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    float spin = 0;
};

/// Gives each run its colours.
class ColorManager : public Component {
public:
    enum class ColorMode { BaseOnFog, UseDefault, Random };
    struct ColorData {
        Ref<Renderer> renderer;
        ColorMode mode = ColorMode::BaseOnFog;
        Color defaultColor = kWhite;
    };

    /// Before the road is laid from its templates.
    void OnWake() override;

    std::vector<Color> listColor;
    std::vector<ColorData> ColorDataList;
};

}  // namespace vandrel::Quillon
