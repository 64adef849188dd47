// Turns triangles into as few OpenGL ES draw calls as their order allows.
#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "engine/maths/transform.h"
#include "engine/render/shaders.h"
#include "engine/render/texture.h"
#include "engine/time/duration.h"

namespace engine {

/// What consecutive triangles must share to be drawn in one call.
struct Material {
    Shader shader = Shader::flat;
    Texture* texture = nullptr;
    Texture* second = nullptr;
    bool isShrunk = false;  ///< Shown smaller than its pixels, so it is read through mipmaps.
    std::array<float, 4> parameters{};

    bool operator==(const Material&) const = default;
};

/// A colour ready for blending: premultiplied, so that one with no alpha adds light.
struct Ink {
    Ink(Colour colour, double opacity);

    float r, g, b, a;
};

struct Vertex {
    Vertex(Vec2 position, Vec2 uv, Ink ink);

    float x, y, u, v;
    Ink ink;
};

/// Where a pass draws, and what part of the drawing's coordinates it shows.
struct Pass {
    Texture* target = nullptr;  ///< Null for the window.
    PixelSize size;
    Bounds area;
    Colour background;
};

/// Needs its context current during every call. Its OpenGL objects go with that context.
class Renderer {
public:
    Renderer();

    /// Clears the pass's target and sends there all that `paint` draws. Passes may nest.
    void render(const Pass& pass, const std::function<void()>& paint);

    /// Draws the part `uv` of the material's textures over `box`, unless that is out of sight.
    void quad(const Material& material, const Transform& transform, const Bounds& box, const Bounds& uv, Ink ink);
    void flatTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    /// Sends what `quad` would draw to the card now, as far as it has been decoded, without drawing it, so that its
    /// first frame on the screen has nothing to upload.
    void uploadAhead(const Material& material, const Transform& transform, const Bounds& box, const Bounds& uv);

    [[nodiscard]] bool canSee(const Bounds& bounds) const { return bounds.overlaps(current->area); }
    [[nodiscard]] double pixelsPerUnit() const { return current->size.width / current->area.size().x; }
    /// The nearest corner of a pixel.
    [[nodiscard]] Vec2 snapToPixel(Vec2 point) const;

    Bitmap read(Texture& target);
    /// Waits until the driver has drawn everything.
    void finish();

    /// Makes the next driver call toward compiling and linking every program, rather than each at its first use.
    /// True once they all are. A driver may still compile each again for the textures and target that it first draws
    /// with: see `drawOnceInEach`.
    bool compileNextCall();
    /// Compiled at its first use.
    const Program& program(Shader shader);
    /// Compiled now, unless `stop` is set first.
    const Program* program(Shader shader, const std::atomic<bool>& stop);
    /// For a renderer made in another context that shares this one's textures, and draws in its place from now on.
    void takeOverFrom(Renderer& old);
    /// Which have been compiled.
    [[nodiscard]] int programCount() const {
        return static_cast<int>(
            std::ranges::count_if(programs, [](const auto& program) { return program.has_value(); }));
    }

    /// Of the latest outermost pass.
    [[nodiscard]] int drawCalls() const { return callCount; }

private:
    /// Makes the next driver call toward that program. True once it is linked.
    bool compileCall(Shader shader);
    void use(const Material& material);
    static void prefetch(const Material& material);
    /// The texture coordinates that one pixel spans on each axis, or none when the quad shows only part of its
    /// textures.
    [[nodiscard]] Vec2 uvPerPixel(const Transform& transform, const Bounds& box, const Bounds& uv) const;
    /// Within a screen of what the pass shows, as what is soon to be scrolled into sight.
    [[nodiscard]] bool isWithinReach(const Bounds& bounds) const;
    void flush();
    void bindTarget(Texture* target);
    void resumePass();
    void bindTexture(int unit, Texture& texture, bool isShrunk);
    /// Sends the texture's pixels from `finestLevel` down, or as near to that as the floor for shrinking allows.
    void upload(Texture& texture, int finestLevel);
    /// Asks for the pixels again when the batch needs finer mipmaps than the card holds, and uploads them next time.
    void sharpen(Texture& texture, int finestLevel);
    /// Hands the memory that uploads freed back to the system.
    static void returnFreedMemory();

    std::array<std::optional<Program>, shaderCount> programs;
    std::optional<ProgramBuild> building;
    unsigned framebuffer = 0;
    unsigned sharpSampler = 0;
    unsigned mipmapSampler = 0;
    std::shared_ptr<std::vector<unsigned>> retiredNames = std::make_shared<std::vector<unsigned>>();

    std::optional<Pass> current;
    Material batchMaterial;
    std::vector<Vertex> batch;
    static constexpr Vec2 noQuadYet{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    /// The least, over the batch's quads, of the texture coordinates that one pixel spans on each axis.
    Vec2 batchUvPerPixel = noQuadYet;
    int callCount = 0;
    bool hasUploaded = false;  ///< Since the last frame ended.
    /// Past this much uploading in a frame, what can wait for the next one does: pictures not yet in sight, and
    /// finer mipmaps where coarser ones stand in.
    static constexpr Millis uploadAheadBudget = 4ms;
    Millis uploadTime{};  ///< Since the outermost pass began.
};

}  // namespace engine
