#include "engine/render/drawingKinds.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <tuple>

#include <GLES3/gl3.h>

#include "engine/render/renderer.h"

namespace engine {
namespace {

/// The texture shapes with or without mipmaps: each side a power of two or not.
std::vector<TextureShape> shapes(bool hasMipmaps) {
    std::vector<TextureShape> all;
    for (const bool isWide : {false, true}) {
        for (const bool isHigh : {false, true}) all.push_back({isWide, isHigh, hasMipmaps});
    }
    return all;
}

void describeAttribute(GLuint index, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

/// The textures, samplers and target of one context's warm-up, deleted with it.
class Scratch {
public:
    Scratch(ProgramOf given, const std::atomic<bool>& stop)
        : given(std::move(given)), stop(stop), sharp(makeSampler(false)), shrunk(makeSampler(true)) {
        // A renderer in this context binds its own once, for good.
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &outerLayout);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &outerVertices);
        glGenVertexArrays(1, &layout);
        glGenBuffers(1, &vertices);
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        prepareVertexLayoutAndBlending();
        // A driver may draw a rectangle of its own way, which it compiles for apart, so this is one.
        const Ink ink(white, 1);
        const auto corner = [&](double x, double y) { return Vertex{{x, y}, {(x + 1) / 2, (y + 1) / 2}, ink}; };
        const std::array<Vertex, 6> rectangle{corner(-1, -1), corner(1, -1), corner(1, 1),
                                              corner(-1, -1), corner(1, 1),  corner(-1, 1)};
        glBufferData(GL_ARRAY_BUFFER, sizeof(rectangle), rectangle.data(), GL_STATIC_DRAW);

        target = texture({.hasMipmaps = false});
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    }
    ~Scratch() {
        for (const auto& [shader, program] : programs) glDeleteProgram(program.name);
        for (const auto& [shape, name] : textures) glDeleteTextures(1, &name);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteSamplers(1, &sharp);
        glDeleteSamplers(1, &shrunk);
        glDeleteBuffers(1, &vertices);
        glDeleteVertexArrays(1, &layout);
        glBindVertexArray(outerLayout);
        glBindBuffer(GL_ARRAY_BUFFER, outerVertices);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    void draw(const DrawingKind& kind) {
        // The window's own pixels are of another format than a texture's, which a driver compiles for apart.
        glBindFramebuffer(GL_FRAMEBUFFER, kind.isIntoTexture ? framebuffer : 0);
        glViewport(0, 0, 4, 4);
        const Program* program = given ? given(kind.shader) : programOf(kind.shader);
        if (!program) return;
        glUseProgram(program->name);
        constexpr std::array<float, 16> identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        glUniformMatrix4fv(program->projection, 1, GL_FALSE, identity.data());
        for (const auto& [unit, shape] : {std::tuple{1, kind.second}, std::tuple{0, kind.first}}) {
            if (!shape) continue;
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, texture(*shape));
            glBindSampler(unit, kind.isShrunk ? shrunk : sharp);
        }
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }

private:
    const Program* programOf(Shader shader) {
        if (!programs.contains(shader)) {
            auto program = compileProgram(shader, stop);
            if (!program) return nullptr;
            programs.emplace(shader, *program);
        }
        return &programs.at(shader);
    }

    /// Its contents don't matter: only its shape does.
    GLuint texture(const TextureShape& shape) {
        const auto key = std::tuple{shape.isWidthPowerOfTwo, shape.isHeightPowerOfTwo, shape.hasMipmaps};
        if (const auto known = textures.find(key); known != textures.end()) return known->second;
        const int width = shape.isWidthPowerOfTwo ? 4 : 3;
        const int height = shape.isHeightPowerOfTwo ? 4 : 3;
        const int levels = shape.hasMipmaps ? 1 + static_cast<int>(std::log2(std::max(width, height))) : 1;
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
        textures.emplace(key, name);
        return name;
    }

    ProgramOf given;
    const std::atomic<bool>& stop;
    GLint outerLayout = 0;
    GLint outerVertices = 0;
    GLuint layout = 0;
    GLuint vertices = 0;
    GLuint sharp;
    GLuint shrunk;
    GLuint target = 0;
    GLuint framebuffer = 0;
    std::map<Shader, Program> programs;
    std::map<std::tuple<bool, bool, bool>, GLuint> textures;
};

}  // namespace

std::vector<DrawingKind> everyDrawingKind() {
    std::vector<DrawingKind> kinds;
    for (const bool isIntoTexture : {false, true}) {
        kinds.push_back({.shader = Shader::flat, .isIntoTexture = isIntoTexture});
        for (const bool isShrunk : {true, false}) {
            for (const bool hasMipmaps : {true, false}) {
                for (const auto& shape : shapes(hasMipmaps)) {
                    kinds.push_back({Shader::textured, isIntoTexture, isShrunk, shape});
                }
            }
        }
        // A picture and its normal map have one size.
        for (const bool isShrunk : {true, false}) {
            for (const auto& shape : shapes(true))
                kinds.push_back({Shader::lit, isIntoTexture, isShrunk, shape, shape});
        }
        // A snapshot's canvas has no mipmaps, and is read as it is; a mask is a picture.
        for (const auto& canvas : shapes(false)) kinds.push_back({Shader::zoomBlur, isIntoTexture, false, canvas});
        for (const auto& canvas : shapes(false)) {
            for (const auto& mask : shapes(true)) kinds.push_back({Shader::masked, isIntoTexture, false, canvas, mask});
        }
    }
    return kinds;
}

void drawOnceInEach(std::span<const DrawingKind> kinds, const std::atomic<bool>& stop, ProgramOf programOf) {
    Scratch scratch(std::move(programOf), stop);
    for (const DrawingKind& kind : kinds) {
        if (stop) break;
        scratch.draw(kind);
        // Waiting here keeps this thread's drawing from piling up behind the compiles.
        glFinish();
    }
}

unsigned makeSampler(bool isShrunk) {
    // The nearest mipmap alone is sharper than a blend of two, and costs a software renderer a third less.
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, isShrunk ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

void prepareVertexLayoutAndBlending() {
    describeAttribute(0, 2, offsetof(Vertex, x));
    describeAttribute(1, 2, offsetof(Vertex, u));
    describeAttribute(2, 4, offsetof(Vertex, ink));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace engine
