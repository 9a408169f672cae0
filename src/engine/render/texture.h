#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace vandrel {

/// Pixels in memory, with straight alpha. Row 0 is the bottom one, as y is up everywhere.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Color32 fill = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// The bytes of a PNG file.
std::string EncodePng(const Bitmap& bitmap);

struct TextureSettings {
    bool smooth = true;
    bool repeat = false;
    bool mipmaps = false;
};

/// A picture to draw with: written from code, or drawn into by a camera. It needs no GL until it is drawn.
class Texture {
public:
    static std::shared_ptr<Texture> Create(Bitmap bitmap, TextureSettings settings = {});
    /// Clear pixels, which the GPU is given without being sent them: only what is written later travels.
    static std::shared_ptr<Texture> CreateClear(Int2 size, TextureSettings settings = {});
    /// For Camera::target.
    static std::shared_ptr<Texture> CreateTarget(int width, int height);

    int Width() const { return bitmap.width; }
    int Height() const { return bitmap.height; }
    bool IsTarget() const { return isTarget; }
    const TextureSettings& Settings() const { return settings; }
    /// Empty for a camera's target.
    const Bitmap& Pixels() const { return bitmap; }
    /// The pixels, to be changed before the next frame is drawn.
    Bitmap& Edit();
    /// Replaces a block whose bottom left corner is at `corner`; only that much is sent to the GPU again.
    void Write(Int2 corner, const Bitmap& block);

private:
    friend class GpuTexture;

    /// A block that the GPU has not seen yet; the upper corner lies just outside it.
    struct Change {
        Int2 from;
        Int2 to;
    };

    void AddChange(Change change);

    Bitmap bitmap;
    TextureSettings settings;
    bool isTarget = false;
    /// Whether all that is not clear lies in `changes`.
    bool clearBesideChanges = false;
    /// Kept apart, so that glyphs written far from each other on a page do not send all that lies between them.
    std::vector<Change> changes;
};
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace vandrel
