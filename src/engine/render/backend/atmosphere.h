#pragma once

#include "engine/render/backend/draw_list.h"
#include "engine/render/lighting.h"

namespace vandrel {

inline Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

/// The colours that the scene's settings give the sky.
struct Atmosphere {
    Atmosphere(const Environment& environment, const Light* sun);

    Vec3 toLight;
    Vec3 toSun;
    /// 1 at noon and about 0.15 at night.
    float daylight;
    float sunset;  ///< 0..1.
    /// How much of the sun's disc shows, 0..1.
    float sunShown;
    Color zenith;
    Color middle;
    Color horizon;
    /// About the sun; alpha is its strength.
    Color glow;
    Color cloud;
    /// 0..1: how far lit surfaces lose their colour to the blue of the night or a storm.
    float gloom;
};

/// The meshes and pictures of the sky and the sea.
class Backdrop {
public:
    Backdrop();

    /// Adds the sun and the clouds.
    void Submit(const Sky& sky, const Atmosphere& air, DrawList& list) const;
    /// Of the sun and the clouds.
    void AddLooks(LookList& looks) const;

    /// A sphere of radius 1.
    const MeshPtr dome;
    /// A disc of radius 1 that is finest at its centre.
    const MeshPtr sea;
    const TexturePtr ripples;

private:
    void AddClouds(const Sky& sky, const Atmosphere& air, DrawList& list) const;
    Material CloudLook() const;

    TexturePtr clouds;
};

}  // namespace vandrel
