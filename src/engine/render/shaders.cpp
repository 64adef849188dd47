/*
 * Builds OpenGL ES programs in steps, so that a caller can stop or do other work in between. A
 * ProgramBuild compiles the shared vertex source first, then a fragment source joined from the
 * preamble and one shader's body, and then links. It owns the program until the link, which hands
 * it over with its uniform locations.
 */
#include "engine/render/shaders.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr const char* vertexSource = R"(#version 300 es
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColour;
uniform mat4 projection;
out vec2 uv;
out vec4 tint;
void main() {
    uv = vertexUv;
    tint = vertexColour;
    gl_Position = projection * vec4(vertexPosition, 0.0, 1.0);
})";

// Shared by every body. A uniform that a body leaves unused, such as parameters in flat, may get
// location -1, which OpenGL ignores when it is set.
constexpr const char* fragmentPreamble = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
uniform highp sampler2D second;
uniform vec4 parameters;
in vec2 uv;
in vec4 tint;
out vec4 colour;
)";

const char* fragmentBody(Shader shader) {
    switch (shader) {
        case Shader::flat: return "colour = tint;";
        case Shader::textured: return "colour = texture(picture, uv) * tint;";
        case Shader::masked: return "colour = texture(picture, uv) * tint * texture(second, uv).r;";
        // With ambient 1 and a dot product of 0.15, light is 1 and the base colour stays as it is.
        // At light 1.4 an opaque 0.5 becomes 0.7 + 0.14 = 0.84. The cap at alpha keeps the colour
        // validly premultiplied.
        case Shader::lit:
            // Ambient light leaves room for a grazing lamp, so that a flat face shows its plain colour.
            // What is lit beyond that turns toward white, which is how a saturated colour can still shine.
            return R"(
                vec4 base = texture(picture, uv) * tint;
                vec3 normal = texture(second, uv).xyz * 2.0 - 1.0;
                float light = max(0.85 * parameters.w + dot(normal, parameters.xyz), 0.0);
                colour = vec4(min(base.rgb * light + 0.35 * max(light - 1.0, 0.0) * base.a, base.a), base.a);)";
        // At intensity 1 the ten samples cover at most 30% of the way to the centre. The explicit
        // level 0 avoids derivatives, which the jitter would upset.
        case Shader::zoomBlur:
            // Each pixel starts its walk at a different fraction of a step, which hides the small number of steps.
            return R"(
                const int steps = 10;
                vec2 stride = (vec2(0.5) - uv) * parameters.x * 0.3 / float(steps);
                float jitter = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
                vec4 sum = vec4(0.0);
                for (int i = 0; i < steps; ++i) sum += textureLod(picture, uv + stride * (float(i) + jitter), 0.0);
                colour = sum / float(steps) * tint;)";
    }
    return "";
}

void attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    // A failed compile shows up later, as a failed link, where link throws.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while it is attached to the program.
    glDeleteShader(shader);
}

Program link(GLuint program) {
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("the graphics driver rejected a shader: ") + log.data());
    }

    // glUniform1i acts on the program in use, so this must come first. The renderer binds the
    // second texture to unit 1; picture keeps the default, unit 0.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "second"), 1);
    return {program, glGetUniformLocation(program, "projection"), glGetUniformLocation(program, "parameters")};
}

}  // namespace

ProgramBuild::ProgramBuild(Shader shader) : kind(shader) {}

ProgramBuild::~ProgramBuild() {
    if (program != 0) glDeleteProgram(program);
}

std::optional<Program> ProgramBuild::next() {
    switch (callsMade++) {
        case 0:
            program = glCreateProgram();
            attach(program, GL_VERTEX_SHADER, vertexSource);
            return {};
        case 1:
            attach(program, GL_FRAGMENT_SHADER,
                   std::string(fragmentPreamble) + "void main() {" + fragmentBody(kind) + "}");
            return {};
        default: {
            // Once linked, or rejected, the program is no longer this build's to delete.
            const GLuint linking = std::exchange(program, 0);
            try {
                return link(linking);
            } catch (...) {
                glDeleteProgram(linking);
                throw;
            }
        }
    }
}

// Checks stop before each step. When it ends early, the build's destructor deletes the unfinished
// program.
std::optional<Program> compileProgram(Shader shader, const std::atomic<bool>& stop) {
    ProgramBuild build(shader);
    while (!stop) {
        if (auto program = build.next()) return program;
    }
    return {};
}

}  // namespace engine
