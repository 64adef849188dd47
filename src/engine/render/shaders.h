// The few ways in which a triangle can be coloured.
#pragma once

namespace engine {

/// Each is a program of its own, because a software renderer pays for every branch on every pixel.
enum class Shader {
    flat,      ///< The vertex colour alone.
    textured,  ///< The texture times the vertex colour.
    lit,       ///< Textured, and lit through the normal map in the second texture. Parameters: light, ambient.
    masked,    ///< Textured, and kept only where the second texture is white and opaque.
    zoomBlur,  ///< Textured, and streaked from its centre. Parameters: intensity.
};

inline constexpr int shaderCount = 5;

struct Program {
    unsigned name = 0;
    int projection = 0;  ///< Uniform locations.
    int parameters = 0;
};

/// Needs a current context. Throws when the driver rejects the source.
Program compileProgram(Shader shader);

}  // namespace engine
