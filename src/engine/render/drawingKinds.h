// The kinds of drawing that a graphics driver may compile a shader of its own for, and a way to have it compile each
// of them before the game first draws in it.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/shaders.h"

namespace engine {

/// What a software renderer tells textures apart by when it fits a shader to them.
struct TextureShape {
    bool isWidthPowerOfTwo = true;
    bool isHeightPowerOfTwo = true;
    bool hasMipmaps = true;

    bool operator==(const TextureShape&) const = default;
};

/// A shader, where it draws, how it reads its textures and what they are like. A driver such as Mesa's software one
/// compiles each of these afresh, as it first meets it, on the thread that draws: up to a tenth of a second each.
struct DrawingKind {
    Shader shader = Shader::flat;
    bool isIntoTexture = false;  ///< Rather than into the window.
    bool isShrunk = false;       ///< Read through mipmaps.
    std::optional<TextureShape> first;
    std::optional<TextureShape> second;

    bool operator==(const DrawingKind&) const = default;
};

/// Every kind that the renderer can draw in, those that the first screens need first.
std::vector<DrawingKind> everyDrawingKind();

/// The program that draws with a shader, or none once the warm-up is told to stop. A driver compiles for each program
/// apart, even for two of one source.
using ProgramOf = std::function<const Program*(Shader)>;

/// With a context current on the calling thread, of the same kind as the window's, draws one small triangle in each of
/// `kinds`, into the context's own window or a small texture, with the programs of `programOf`, or else with programs
/// of its own. Stops early once `stop` is set, between the driver's calls. Leaves nothing behind but the programs that
/// it was given.
void drawOnceInEach(std::span<const DrawingKind> kinds, const std::atomic<bool>& stop, ProgramOf programOf = {});

/// The renderer's two ways of reading a texture. A driver compiles for each apart, so both must be made alike.
unsigned makeSampler(bool isShrunk);
/// Lays out the bound vertex array's buffer for `Vertex`, and blends as the renderer does.
void prepareVertexLayoutAndBlending();

}  // namespace engine
