#pragma once

#include "content/art/land/biome.h"
#include "content/art/land/landforms.h"
#include "engine/render/lighting.h"

namespace vandrel {

struct ChapterLight {
    /// Degrees above the horizon, and to the right of the way the player first faces.
    float sunHeight = 40;
    float sunBearing = 120;
    Color sun;
    Color ambient;
    Color fog;
    Range fogDistances{200, 1400};
    Sky sky;
    Sea sea;
};

/// What drifts through the air about the camera.
struct Motes {
    const char* material = "Particle";
    Color color;
    float rate = 20;
    Range size{0.15f, 0.3f};
    Vec3 drift{};
};

/// Tall rocks that line the routes and stand in the sea.
struct Monument {
    Scenery kind{};
    Range scale{0.7f, 1.2f};
    Color tint = kWhite;
};

/// The land and light that a chapter's missions share.
struct Chapter {
    const char* name = "";
    const Biome& (*biome)() = nullptr;
    /// The land before a route is cut through it. The island lies about the origin.
    float (*relief)(Vec2 point, int seed) = nullptr;
    /// The heights between which the route's valley floor rolls. Below the sea's level it is a lagoon.
    Range floor{13, 22};
    /// Whether molten rock runs through the valley.
    bool lava = false;
    std::array<Monument, 2> monuments;
    ChapterLight light;
    Motes motes;
};

/// From 1.
const Chapter& ChapterOf(int number);

}  // namespace vandrel
