#include "engine/render/renderer.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <cstddef>
#include <utility>

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/drawingKinds.h"

namespace engine {
namespace {

/// Pictures are never held smaller than this on the card, however small they are shown: below it the mipmaps take
/// little room, and a picture that grows in from nothing would otherwise be decoded again at every step.
constexpr int leastHeldSide = 256;

float unit(double value) {
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

/// A window's rows count from the bottom, a texture's from the top.
glm::mat4 projectionOf(const Pass& pass) {
    const auto& [min, max] = pass.area;
    return pass.target ? glm::ortho(min.x, max.x, min.y, max.y) : glm::ortho(min.x, max.x, max.y, min.y);
}

}  // namespace

Ink::Ink(Colour colour, double opacity) : a(unit(colour.a) * unit(opacity)) {
    r = unit(colour.r) * a;
    g = unit(colour.g) * a;
    b = unit(colour.b) * a;
}

Vertex::Vertex(Vec2 position, Vec2 uv, Ink ink)
    : x(static_cast<float>(position.x)),
      y(static_cast<float>(position.y)),
      u(static_cast<float>(uv.x)),
      v(static_cast<float>(uv.y)),
      ink(ink) {}

Renderer::Renderer() : sharpSampler(makeSampler(false)), mipmapSampler(makeSampler(true)) {
    GLuint layout = 0;
    GLuint vertices = 0;
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    glGenBuffers(1, &vertices);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    prepareVertexLayoutAndBlending();
    glGenFramebuffers(1, &framebuffer);
}

bool Renderer::compileNextCall() {
    for (int shader = 0; shader < shaderCount; ++shader) {
        if (!programs.at(shader)) return compileCall(static_cast<Shader>(shader)) && shader + 1 == shaderCount;
    }
    return true;
}

const Program& Renderer::program(Shader shader) {
    while (!compileCall(shader)) {
    }
    return *programs.at(static_cast<int>(shader));
}

const Program* Renderer::program(Shader shader, const std::atomic<bool>& stop) {
    while (!compileCall(shader)) {
        if (stop) return nullptr;
    }
    return &*programs.at(static_cast<int>(shader));
}

bool Renderer::compileCall(Shader shader) {
    auto& program = programs.at(static_cast<int>(shader));
    if (program) return true;
    if (!building || building->shader() != shader) building.emplace(shader);
    program = building->next();
    if (program) building.reset();
    return program.has_value();
}

void Renderer::takeOverFrom(Renderer& old) {
    // The textures that the old one uploaded leave their names with it when they go.
    retiredNames = old.retiredNames;
    hasUploaded = hasUploaded || old.hasUploaded;
}

void Renderer::render(const Pass& pass, const std::function<void()>& paint) {
    if (current) {
        flush();
    } else {
        callCount = 0;
        uploadTime = {};
        glDeleteTextures(static_cast<GLsizei>(retiredNames->size()), retiredNames->data());
        retiredNames->clear();
    }

    const auto outer = std::exchange(current, pass);
    resumePass();
    const Ink background(pass.background, 1);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
    paint();
    flush();

    current = outer;
    if (current) {
        resumePass();
    } else if (std::exchange(hasUploaded, false)) {
        returnFreedMemory();
    }
}

void Renderer::quad(const Material& material, const Transform& transform, const Bounds& box, const Bounds& uv,
                    Ink ink) {
    const Bounds area = transform.around(box);
    if (!canSee(area)) {
        if (!material.texture || !isWithinReach(area)) return;
        prefetch(material);
        // What is soon to be scrolled into sight goes to the card a little at a time, rather than all in the frame
        // that first shows it.
        if (uploadTime < uploadAheadBudget) uploadAhead(material, transform, box, uv);
        return;
    }
    prefetch(material);  // so that the batch's pictures decode side by side, until the first has to be waited for
    use(material);
    const Vec2 spanned = uvPerPixel(transform, box, uv);
    batchUvPerPixel = {std::min(batchUvPerPixel.x, spanned.x), std::min(batchUvPerPixel.y, spanned.y)};
    const auto corners = transform.corners(box);
    const auto uvCorners = Transform{}.corners(uv);
    for (const int corner : {0, 1, 2, 0, 2, 3}) batch.emplace_back(corners[corner], uvCorners[corner], ink);
}

void Renderer::uploadAhead(const Material& material, const Transform& transform, const Bounds& box, const Bounds& uv) {
    const Vec2 spanned = uvPerPixel(transform, box, uv);
    for (Texture* texture : {material.texture, material.second}) {
        if (!texture || texture->name != 0) continue;
        texture->prefetch();
        // Only pixels that are there already: waiting for them here would hold up the frame.
        if (!texture->isWaitingForUpload() || texture->hasDecoded() != true) continue;
        const Vec2 texelsPerPixel = spanned * texture->size.asVec2();
        upload(*texture, finestLevelNeeded(std::min(texelsPerPixel.x, texelsPerPixel.y), material.isShrunk));
    }
}

Vec2 Renderer::uvPerPixel(const Transform& transform, const Bounds& box, const Bounds& uv) const {
    // A sheet's frames come and go at any size, and taking its finer mipmaps later means a long upload in the
    // middle of a scene, so a picture drawn in parts is held whole.
    if (uv != Bounds{{0, 0}, {1, 1}}) return {0, 0};
    const Vec2 pixels = box.size() * transform.scale() * pixelsPerUnit();
    return {std::abs(uv.size().x / pixels.x), std::abs(uv.size().y / pixels.y)};
}

void Renderer::prefetch(const Material& material) {
    if (material.texture) material.texture->prefetch();
    if (material.second) material.second->prefetch();
}

bool Renderer::isWithinReach(const Bounds& bounds) const {
    const Vec2 screen = current->area.size();
    return bounds.overlaps({current->area.min - screen, current->area.max + screen});
}

void Renderer::flatTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    use({});
    batch.insert(batch.end(), {a, b, c});
}

Vec2 Renderer::snapToPixel(Vec2 point) const {
    const Vec2 pixel = (point - current->area.min) * pixelsPerUnit();
    return current->area.min + Vec2{std::round(pixel.x), std::round(pixel.y)} / pixelsPerUnit();
}

Bitmap Renderer::read(Texture& target) {
    Bitmap bitmap = Bitmap::blank(target.size);
    bindTarget(&target);
    glReadPixels(0, 0, target.size.width, target.size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void Renderer::finish() {
    glFinish();
}

void Renderer::use(const Material& material) {
    if (material == batchMaterial) return;
    flush();
    batchMaterial = material;
}

void Renderer::flush() {
    if (batch.empty()) return;

    const Program& program = this->program(batchMaterial.shader);
    glUseProgram(program.name);
    const glm::mat4 projection = projectionOf(*current);
    glUniformMatrix4fv(program.projection, 1, GL_FALSE, &projection[0][0]);
    glUniform4fv(program.parameters, 1, batchMaterial.parameters.data());
    if (batchMaterial.second) bindTexture(1, *batchMaterial.second, batchMaterial.isShrunk);
    if (batchMaterial.texture) bindTexture(0, *batchMaterial.texture, batchMaterial.isShrunk);

    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(Vertex)), batch.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.size()));
    batch.clear();
    batchUvPerPixel = noQuadYet;
    ++callCount;
}

void Renderer::bindTarget(Texture* target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target ? framebuffer : 0);
    if (!target) return;
    if (target->name == 0) upload(*target, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->name, 0);
}

void Renderer::resumePass() {
    bindTarget(current->target);
    glViewport(0, 0, current->size.width, current->size.height);
}

void Renderer::bindTexture(int unit, Texture& texture, bool isShrunk) {
    glActiveTexture(GL_TEXTURE0 + unit);
    const Vec2 texelsPerPixel = batchUvPerPixel * texture.size.asVec2();
    const int finestLevel = finestLevelNeeded(std::min(texelsPerPixel.x, texelsPerPixel.y), isShrunk);
    if (texture.name == 0) {
        upload(texture, finestLevel);
    } else if (finestLevel < texture.finestLevel) {
        sharpen(texture, finestLevel);
    }
    glBindTexture(GL_TEXTURE_2D, texture.name);
    glBindSampler(unit, isShrunk ? mipmapSampler : sharpSampler);
}

void Renderer::returnFreedMemory() {
#if defined(__GLIBC__)
    // The decoded pictures that were just uploaded were made on other threads, whose freed memory the C library
    // would otherwise keep.
    malloc_trim(0);
#endif
}

void Renderer::upload(Texture& texture, int finestLevel) {
    const auto start = std::chrono::steady_clock::now();
    hasUploaded = true;
    texture.prefetch();
    auto levels = texture.pixels.valid() ? texture.pixels.get() : std::vector{Bitmap{texture.size}};
    if (levels.empty()) {
        // A picture from outside that failed to decode shows nothing, and is not tried again.
        levels = {Bitmap::blank({1, 1})};
        texture.hasFailed = true;
        texture.decode = {};
    }
    texture.clear = clearMiddle(levels.front());
    // Only a picture that can be decoded again may leave its finer mipmaps behind.
    int first = 0;
    if (texture.decode) {
        while (first < finestLevel && first + 1 < static_cast<int>(levels.size()) &&
               std::max(levels[first + 1].size.width, levels[first + 1].size.height) >= leastHeldSide) {
            ++first;
        }
    }
    const auto levelCount = static_cast<GLsizei>(levels.size()) - first;
    const PixelSize held = levels[first].size;
    glGenTextures(1, &texture.name);
    texture.retiredNames = retiredNames;
    texture.finestLevel = first;
    glBindTexture(GL_TEXTURE_2D, texture.name);
    glTexStorage2D(GL_TEXTURE_2D, levelCount, GL_RGBA8, held.width, held.height);
    for (GLint level = 0; level < levelCount && !levels[first + level].pixels.empty(); ++level) {
        const auto& [size, pixels] = levels[first + level];
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    // A blank texture to draw into sends nothing.
    if (!levels.front().pixels.empty()) uploadTime += std::chrono::steady_clock::now() - start;
}

void Renderer::sharpen(Texture& texture, int finestLevel) {
    // The coarser mipmaps stand in, frame after frame, until another thread has decoded the picture again: a large
    // sheet takes longer to decode than several frames.
    if (!texture.pixels.valid()) {
        texture.pixels = texture.decode();
        return;
    }
    if (texture.pixels.isRunning()) return;
    // A large sheet's upload is a long one, which is better not added to a frame that has uploaded already.
    if (uploadTime >= uploadAheadBudget) return;
    glDeleteTextures(1, &texture.name);
    texture.name = 0;
    upload(texture, finestLevel);
}

}  // namespace engine
