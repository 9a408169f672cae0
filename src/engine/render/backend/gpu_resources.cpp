/*
 * Keeps GPU copies of meshes and textures in step with their originals, and draws batches from
 * them. GpuResources finds or creates a copy by the address of its original; the copy then
 * allocates storage and uploads what it lacks. Camera targets take the same path through
 * GpuTexture, which adds a Surface to draw into, and a multisampled one must be resolved before
 * its texture holds the picture. The functions work through GL's current bindings, so the order of
 * binds matters throughout.
 */
#include "engine/render/backend/gpu_resources.h"

#include <cstddef>

namespace vandrel {
namespace {

constexpr int kSampleCount = 4;

// Acts on the framebuffer that is bound at the time. A count of 0 samples gives ordinary
// single-sampled storage.
void AttachBuffer(GLuint buffer, GLenum attachment, GLenum format, Int2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

std::vector<Color32> Premultiplied(const Bitmap& bitmap, Int2 from, Int2 to) {
    std::vector<Color32> block;
    block.reserve(static_cast<std::size_t>(to.x - from.x) * (to.y - from.y));
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Color32 pixel = bitmap.At(x, y);
            // Adding 127 before the division rounds to nearest: channel 200 at alpha 128 gives
            // 25727 / 255 = 100. Alpha 255 leaves a channel as it was.
            const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
            block.push_back({scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a});
        }
    }
    return block;
}

}  // namespace

Surface::Surface(GLuint texture, Int2 pixels, bool multisampled) : size(pixels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (multisampled) {
        // From here the multisampled framebuffer is the bound one, so the depth buffer below
        // attaches to it and not to the one that holds the texture. All attachments of a
        // framebuffer need the same sample count.
        glBindFramebuffer(GL_FRAMEBUFFER, samples.emplace().framebuffer);
        AttachBuffer(samples->color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, kSampleCount);
    }
    AttachBuffer(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, multisampled ? kSampleCount : 0);
}

void BeginPicture(GLuint framebuffer, Int2 size, Color background) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    const Color color = background.Shaded(background.a);
    glClearColor(color.r, color.g, color.b, color.a);
    // glClear obeys the depth mask, which Apply turns off for all but solid draws. Without this
    // line the depth of an earlier picture could survive.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Without samples the draw went straight into the texture and nothing is left to do. Otherwise
// this changes the framebuffer bindings, so bind again before drawing. Both rectangles must be
// equal, because a multisampled blit cannot scale.
void Surface::Resolve() const {
    if (!samples) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, samples->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GpuTexture::Allocate(Texture& texture) {
    size = {texture.Width(), texture.Height()};
    const TextureSettings& settings = texture.settings;
    const GLint filter = settings.smooth ? GL_LINEAR : GL_NEAREST;
    SetSampling(settings.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter, filter,
                settings.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // A target is clear until its camera has drawn. Premultiplying a whole page of glyphs took 20 ms.
    const bool clear = texture.IsTarget() || texture.clearBesideChanges;
    const std::vector<Color32> blank(clear ? static_cast<std::size_t>(size.x) * size.y : 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, blank.data());
    if (!clear) texture.Edit();
}

void GpuTexture::Bind(Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, name);
    // The size starts at -1, which no texture has, so the first Bind always allocates. A texture
    // that changes size later gets new storage the same way.
    if (size != Int2(texture.Width(), texture.Height())) Allocate(texture);
    // Taking the list leaves it empty, so each change is sent once. A target's changes are
    // dropped, since its content comes from drawing.
    const std::vector<Texture::Change> changes = std::exchange(texture.changes, {});
    // Another context would need all of it.
    texture.clearBesideChanges = false;
    if (changes.empty() || texture.IsTarget()) return;
    for (const Texture::Change& change : changes) {
        const Int2 from = change.from;
        // A change may reach past the edge: with a width of 64, an end of 100 becomes 64.
        const Int2 to = glm::min(change.to, size);
        glTexSubImage2D(GL_TEXTURE_2D, 0, from.x, from.y, to.x - from.x, to.y - from.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        Premultiplied(texture.Pixels(), from, to).data());
    }
    // The smaller levels are computed from level 0, so this waits until every change is in.
    if (texture.settings.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

const Surface& GpuTexture::SurfaceOf(Texture& texture, bool multisampled) {
    // Bind comes first because it brings size up to date, and the surface is compared with and
    // built from that size. A new Surface gives the texture fresh storage, so the old picture is
    // lost.
    Bind(texture);
    if (!surface || !surface->Is(size, multisampled)) surface.emplace(name, size, multisampled);
    return *surface;
}

// The vertex array remembers which buffer feeds each attribute, so Draw can refill the instance
// buffer without repeating this setup. Attributes 4 to 7 have a divisor of 1 and advance once per
// instance, not per vertex.
GpuMesh::GpuMesh(GLuint instanceBuffer) {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(3, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    static_assert(offsetof(Quat, x) == 0, "The shaders read a rotation as x, y, z, w");
    SetAttribute(4, 3, GL_FLOAT, sizeof(Instance), offsetof(Instance, transform.position), 1);
    SetAttribute(5, 4, GL_FLOAT, sizeof(Instance), offsetof(Instance, transform.rotation), 1);
    SetAttribute(6, 3, GL_FLOAT, sizeof(Instance), offsetof(Instance, transform.scale), 1);
    SetAttribute(7, 4, GL_FLOAT, sizeof(Instance), offsetof(Instance, color), 1);
}

void GpuMesh::Fill(const Mesh& mesh, GLenum usage) const {
    // The index buffer binding belongs to the bound vertex array. Without this, Upload would
    // attach the indices to whichever array was bound before.
    Bind();
    Upload(GL_ARRAY_BUFFER, vertices, mesh.vertices, usage);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, usage);
}

GpuTexture& GpuResources::CopyOf(const TexturePtr& texture) {
    std::optional<GpuTexture>& copy = textures.For(texture);
    return copy ? *copy : copy.emplace();
}

void GpuResources::Bind(const TexturePtr& texture) {
    const TexturePtr& shown = texture ? texture : white;
    CopyOf(shown).Bind(*shown);
}

const Surface& GpuResources::SurfaceOf(const TexturePtr& target, bool multisampled) {
    return CopyOf(target).SurfaceOf(*target, multisampled);
}

GpuResources::Drawn GpuResources::Draw(const Batch& batch) {
    const Mesh& mesh = batch.Geometry();
    if (batch.shared) {
        std::optional<GpuMesh>& copy = meshes.For(batch.shared);
        // A shared mesh is sent only when its copy is made, so later edits to the same mesh object
        // do not reach the GPU.
        if (!copy) copy.emplace(instances).Fill(mesh, GL_STATIC_DRAW);
        copy->Bind();
    } else {
        // Fill leaves the transient mesh's vertex array bound, ready for the draw.
        transientMesh.Fill(mesh, GL_STREAM_DRAW);
    }
    Upload(GL_ARRAY_BUFFER, instances, batch.instances, GL_STREAM_DRAW);
    const auto copies = static_cast<int>(batch.instances.size());
    glDrawElementsInstanced(GL_TRIANGLES, 3 * mesh.TriangleCount(), GL_UNSIGNED_INT, nullptr, copies);
    // Counts every instance: a mesh of 12 triangles drawn 5 times reports 60.
    return {mesh.TriangleCount() * copies, static_cast<int>(mesh.vertices.size()) * copies};
}

// Destroying a copy deletes GL names, so the context must be current.
void GpuResources::DropOrphans() {
    meshes.DropOrphans();
    textures.DropOrphans();
}

}  // namespace vandrel
