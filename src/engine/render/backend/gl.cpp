/*
 * Builds shader programs from asset files and wraps the GL calls that describe vertex attributes
 * and texture sampling. A Program joins the shared prelude to each stage, compiles and links both,
 * then fixes its texture units and uniform block once, so that a draw only has to call Use.
 */
#include "engine/render/backend/gl.h"

#include <stdexcept>

#include "engine/device/files.h"

namespace vandrel {
namespace {

std::string ReadShader(const std::string& file) {
    std::optional<std::string> text = Files::ReadAsset("shaders/" + file);
    if (!text) throw std::runtime_error("The shader " + file + " is missing from the assets");
    return *text;
}

template <class GetLog>
std::string LogOf(GLuint object, GetLog getLog) {
    char text[1024] = {};
    getLog(object, sizeof text, nullptr, text);
    return text;
}

/// Returns the compiler's remarks.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: while attached it lives on with the program, so its log
    // can still be read below.
    glDeleteShader(shader);
    return LogOf(shader, glGetShaderInfoLog);
}

}  // namespace

Program::Program(const std::string& vertexFile, const std::string& fragmentFile, const std::string& defines)
    : name(glCreateProgram()) {
    // The version directive has to come first, so defines and common.glsl follow it. The line
    // directive restarts the count, so messages quote lines of the shader's own file.
    const std::string prelude = "#version 300 es\n" + defines + ReadShader("common.glsl") + "#line 1\n";
    std::string remarks = Attach(name, GL_VERTEX_SHADER, prelude + ReadShader(vertexFile));
    remarks += Attach(name, GL_FRAGMENT_SHADER, prelude + ReadShader(fragmentFile));
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        remarks += LogOf(name, glGetProgramInfoLog);
        // A constructor that throws never runs the destructor, so the name is released here.
        glDeleteProgram(name);
        throw std::runtime_error("The shaders " + vertexFile + " and " + fragmentFile + " do not build: " + remarks);
    }

    // glUniform1i writes to the program in use, so this must precede the sampler units.
    glUseProgram(name);
    drawLocation = glGetUniformLocation(name, "uDraw");
    glUniform1i(glGetUniformLocation(name, "uTexture"), kColorUnit);
    glUniform1i(glGetUniformLocation(name, "uShadowMap"), kShadowUnit);
    const GLuint block = glGetUniformBlockIndex(name, "View");
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(name, block, kViewBlockBinding);
}

void SetAttribute(GLuint index, GLint count, GLenum type, GLsizei stride, std::size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(index);
    // Everything but floats is normalized: a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(index, divisor);
}

void SetSampling(GLint minFilter, GLint magFilter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace vandrel
