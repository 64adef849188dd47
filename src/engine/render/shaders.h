// The few ways in which a triangle can be coloured.
#pragma once

#include <atomic>
#include <optional>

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

/// A program compiled and linked one driver call at a time, so that its caller can look up between the calls: a slow
/// driver spends a large part of a second in each. Needs the same context current throughout, and deletes what it
/// leaves unfinished.
class ProgramBuild {
public:
    explicit ProgramBuild(Shader shader);
    ~ProgramBuild();
    ProgramBuild(const ProgramBuild&) = delete;
    ProgramBuild& operator=(const ProgramBuild&) = delete;

    /// Makes the next call, and gives the program once it is linked. Throws when the driver rejects the source.
    std::optional<Program> next();
    [[nodiscard]] Shader shader() const { return kind; }

private:
    Shader kind;
    int callsMade = 0;
    unsigned program = 0;
};

/// Needs a current context. Gives nothing once `stop` is set, checked between the driver's calls. Throws when the
/// driver rejects the source.
std::optional<Program> compileProgram(Shader shader, const std::atomic<bool>& stop);

}  // namespace engine
