#pragma once

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_builder.h"
#include "support/fixtures.h"
#include "support/ground.h"

namespace vandrel {

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};

inline MeshPtr Cube(float side) {
    MeshBuilder builder;
    builder.Box({}, Vec3(side));
    return builder.Build();
}

/// Adds a component of that type on an object of its own at `position`.
template <class T, class... Arguments>
T& Place(Vec3 position, Arguments... arguments) {
    Object& object = Object::Create("Thing");
    object.SetPosition(position);
    return object.Add<T>(arguments...);
}

/// A colour that neither light nor fog changes, so that a pixel can be matched exactly.
inline Material Plain(Color color) { return {.color = color, .lit = false}; }

/// A 320 × 180 picture, cleared to black, from a camera at the origin that looks along z.
class GraphicsTest : public EngineTest {
protected:
    GraphicsTest() {
        Resize({320, 180});
        camera->clear = Camera::Clear::Color;
    }

    Color32 PixelAt(Vec3 point) {
        const Vec3 pixel = camera->WorldToScreen(point);
        return Capture().At(FloorToInt(pixel.x), FloorToInt(pixel.y));
    }

    /// Flat white ground 200 m across under a sun 45° high, looked down on from 30 m up and 30 m back.
    void AddSunlitGround() {
        Place<Light>({}).Owner().SetRotation(Euler(45, 90));
        AddGround({-100, 0, -100}, 200, [](Vec2) { return 0.0f; }).paint = [](Vec3, Vec3) { return kWhite; };
        camera->Owner().SetPose({0, 30, -30}, Euler(45, 0));
    }

    Ref<Camera> camera = Place<Camera>({});
};

}  // namespace vandrel
