#pragma once

#include <vector>

#include "engine/math/shapes.h"
#include "engine/render/texture.h"

namespace vandrel {

class Camera;

/// Flat triangles drawn over the cameras' picture, in order. Positions are pixels from the bottom left.
struct Overlay {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color32 color;
    };
    /// One draw call.
    struct Batch {
        TexturePtr texture;
        Box2 clip;
        int firstIndex = 0;
        int indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

struct FrameStats {
    int triangles = 0;
    /// Each copy of a mesh counts its vertices again: the driver shades them once a copy.
    int vertices = 0;
    int drawCalls = 0;
    int overlayDrawCalls = 0;
    /// Draws that asked the driver for code it had not yet built in this context (see DrawVariant), which can cost a
    /// frame tens of milliseconds. Each scene load and quality readies what the scene can ask for, so this stays 0.
    int firstDraws = 0;
};

/// Draws frames into the current OpenGL ES 3 context. Runtime owns that context and calls these.
namespace Graphics {

/// Throws std::runtime_error when the shaders cannot be built.
void Start();
void Stop();
bool IsStarted();

/// Draws every running camera and then the overlay, at the screen's size. The driver goes on filling the picture
/// after this returns, until it is shown or read.
void DrawFrame(const Overlay& overlay);
/// Draws a camera into its target. Before Start, that waits for the first frame.
void DrawTarget(Camera& camera);
/// The last frame drawn, until the window presents it.
Bitmap ReadFrame();
/// Of the last frame drawn, shadows and the overlay included.
FrameStats Stats();

}  // namespace Graphics
}  // namespace vandrel
