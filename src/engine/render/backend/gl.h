#pragma once

#include <string>
#include <utility>

#include <GLES3/gl3.h>

namespace vandrel {

/// Owns the name of one GL object.
template <auto Generate, auto Delete>
class GlName {
public:
    GlName() { Generate(1, &name); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

inline constexpr GLuint kViewBlockBinding = 0;
inline constexpr GLint kColorUnit = 0;
inline constexpr GLint kShadowUnit = 1;

/// A vertex and a fragment shader from assets/shaders, each compiled after `defines` and common.glsl.
class Program {
public:
    /// Throws std::runtime_error, with the compiler's message.
    Program(const std::string& vertexFile, const std::string& fragmentFile, const std::string& defines = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    /// Every shader takes what varies from draw to draw as one array of vec4, `uDraw`.
    template <class Parameters>
    void Use(const Parameters& parameters) const {
        glUseProgram(name);
        glUniform4fv(drawLocation, sizeof parameters / (4 * sizeof(float)),
                     reinterpret_cast<const float*>(&parameters));
    }

private:
    GLuint name;
    GLint drawLocation = -1;
};

inline void SetCapability(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

/// Replaces the contents of a buffer, which it leaves bound.
template <class List>
void Upload(GLenum target, GLuint buffer, const List& list, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(list.size() * sizeof list[0]), list.data(), usage);
}

/// Feeds an attribute from the bound array buffer. Bytes are read as 0..1.
void SetAttribute(GLuint index, GLint count, GLenum type, GLsizei stride, std::size_t offset, GLuint divisor = 0);
/// For the bound texture.
void SetSampling(GLint minFilter, GLint magFilter, GLint wrap);

}  // namespace vandrel
