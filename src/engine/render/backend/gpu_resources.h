#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/backend/draw_list.h"
#include "engine/render/backend/gl.h"

namespace vandrel {

/// Binds a framebuffer, which may be the window's, and clears it.
void BeginPicture(GLuint framebuffer, Int2 size, Color background);

/// A picture that can be drawn into, with a depth buffer.
class Surface {
public:
    /// `texture` is given storage of that size, and receives the picture.
    Surface(GLuint texture, Int2 pixels, bool multisampled);

    bool Is(Int2 pixels, bool multisampled) const { return size == pixels && samples.has_value() == multisampled; }
    GLuint Framebuffer() const { return samples ? samples->framebuffer : framebuffer; }
    /// Brings the picture into the texture.
    void Resolve() const;

private:
    struct Samples {
        GlFramebuffer framebuffer;
        GlRenderbuffer color;
    };

    Int2 size;
    GlFramebuffer framebuffer;
    GlRenderbuffer depth;
    std::optional<Samples> samples;
};

/// Holds premultiplied colour, so that filtering leaves no dark fringes and one blend function serves everything.
class GpuTexture {
public:
    /// Binds it, and sends what has changed.
    void Bind(Texture& texture);
    /// For a camera's target.
    const Surface& SurfaceOf(Texture& texture, bool multisampled);

private:
    void Allocate(Texture& texture);

    GlTexture name;
    Int2 size{-1};
    std::optional<Surface> surface;
};

class GpuMesh {
public:
    explicit GpuMesh(GLuint instanceBuffer);

    void Bind() const { glBindVertexArray(array); }
    void Fill(const Mesh& mesh, GLenum usage) const;

private:
    GlVertexArray array;
    GlBuffer vertices;
    GlBuffer indices;
};

/// The GPU's copies of meshes and textures. Each lives as long as its original.
class GpuResources {
public:
    /// Null binds plain white.
    void Bind(const TexturePtr& texture);
    const Surface& SurfaceOf(const TexturePtr& target, bool multisampled);
    struct Drawn {
        int triangles = 0;
        int vertices = 0;
    };
    /// With the program and state that are set.
    Drawn Draw(const Batch& batch);
    void DropOrphans();

private:
    template <class Gpu>
    struct Cache {
        struct Entry {
            std::weak_ptr<const void> original;
            std::optional<Gpu> copy;
        };

        /// Empty the first time.
        template <class T>
        std::optional<Gpu>& For(const std::shared_ptr<T>& original) {
            Entry& entry = entries[original.get()];
            // Also when a new original has come to lie where a dead one did.
            if (entry.original.expired()) {
                entry.original = original;
                entry.copy.reset();
            }
            return entry.copy;
        }
        void DropOrphans() {
            std::erase_if(entries, [](const auto& entry) { return entry.second.original.expired(); });
        }

        std::unordered_map<const void*, Entry> entries;
    };

    GpuTexture& CopyOf(const TexturePtr& texture);

    GlBuffer instances;
    GpuMesh transientMesh{instances};
    Cache<GpuMesh> meshes;
    Cache<GpuTexture> textures;
    TexturePtr white = Texture::Create(Bitmap(1, 1, Pack(kWhite)));
};

}  // namespace vandrel
