/*
 * Turns images and texts into quads for the renderer. For each draw an image works out where the
 * trimmed part of its picture lands and which material suits its size on the screen. A text lays
 * out its lines when its content changes, which drops its raster, and the next `paint` or
 * `prepare` sets the letters again at the size needed by then. `prepare` uses the same textures as
 * `paint`, so that the upload is done before the first draw.
 */
#include "engine/display/shapes.h"

#include <fmt/core.h>

#include "engine/display/display.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// Up to this many texels to a pixel the nearest mipmap is the picture itself, which is quicker to read directly.
constexpr double mostTexelsPerPixel = std::numbers::sqrt2;
/// Of a text's letters. Larger ones are scaled up from this.
constexpr double largestPixelSize = 512;
constexpr Bounds whole{{0, 0}, {1, 1}};

/// Turning text is on its way somewhere, and keeps the letters it has instead of making new ones on every frame.
bool isUpright(const Transform& toTarget) {
    // The comparisons are exact: a scale of {2, 2} passes, while {-1, 1}, {2, 1} or the slightest
    // turn does not.
    return toTarget.xAxis.y == 0 && toTarget.xAxis.x > 0 && toTarget.xAxis.x == toTarget.yAxis.y;
}

std::array<float, 4> lightParameters(const Light& light) {
    const auto [x, y, z] = light.direction;
    // Dividing by the length leaves `strength` as the length of the result: {0, 3, 4} at strength
    // 2 has the factor 0.4 and gives {0, 1.2, 1.6}.
    const double factor = light.strength / std::hypot(x, y, z);
    return {static_cast<float>(x * factor), static_cast<float>(y * factor), static_cast<float>(z * factor),
            static_cast<float>(light.ambient)};
}

}  // namespace

Shape::Shape(Display& display, const Look& look)
    : Node(display), size(look.size.value_or(Vec2{})), anchor(look.anchor), fill(look.fill) {
    position = look.at;
    alpha = look.alpha;
    scale = look.scale;
    rotation = look.rotation;
    isVisible = look.isVisible;
    isHitTestable = look.isHitTestable;
}

Image::Image(Display& display, Picture picture, const Look& look) : Shape(display, look), picture(std::move(picture)) {
    // The parameter has been moved from by now, so `this->` is needed to reach the member.
    size = look.size.value_or(this->picture.size);
    name = this->picture.name;
}

Bounds Image::shownBox() const {
    // A picture of 100 by 50 that kept {10, 5} to {90, 45}, shown centred at 200 by 100, is
    // stretched by 2 from the corner {-100, -50} and fills {-80, -40} to {80, 40}.
    const Vec2 stretch{size.x / picture.size.x, size.y / picture.size.y};
    const Vec2 corner = localBounds().min;
    return {corner + picture.kept.min * stretch, corner + picture.kept.max * stretch};
}

Material Image::material(const Renderer& renderer, const Transform& toTarget, const Bounds& box) const {
    // One axis is enough to count as shrunk: 300 texels over 200 pixels are 1.5 to a pixel and do,
    // 280 are 1.4 and do not.
    const Vec2 texels = picture.uv.size() * picture.texture->size.asVec2();
    const Vec2 pixels = box.size() * toTarget.scale() * renderer.pixelsPerUnit();
    Material material{.shader = Shader::textured,
                      .texture = picture.texture.get(),
                      .isShrunk = texels.x > pixels.x * mostTexelsPerPixel || texels.y > pixels.y * mostTexelsPerPixel};
    if (normalMap) {
        // The quad is given the picture's `uv` alone, so the map's own is not used and its texture
        // must be laid out like the picture's.
        material.shader = Shader::lit;
        material.second = normalMap->texture.get();
        material.parameters = lightParameters(light);
    }
    return material;
}

void Image::prepare(Renderer& renderer, const Transform& toTarget) {
    const Bounds box = shownBox();
    renderer.uploadAhead(material(renderer, toTarget, box), toTarget, box, picture.uv);
}

void Image::paint(Renderer& renderer, const Transform& toTarget, double opacity) {
    const Bounds box = shownBox();
    const Material material = this->material(renderer, toTarget, box);
    const Ink ink{fill, opacity};
    const auto& clear = picture.texture->clearPart();
    // The clear part is measured in the whole texture, so a frame of a sheet is drawn as a single
    // quad.
    if (!clear || picture.uv != Bounds{{0, 0}, {1, 1}}) {
        renderer.quad(material, toTarget, box, picture.uv, ink);
        return;
    }
    // Only the frame round a clear middle, such as a vignette's, is worth the time that filling pixels takes.
    const auto at = [&](Vec2 uv) { return box.min + uv * box.size(); };
    const auto band = [&](Vec2 from, Vec2 to) {
        renderer.quad(material, toTarget, {at(from), at(to)}, {from, to}, ink);
    };
    const auto [inner, outer] = *clear;
    // The side bands fill only the height between the upper two, so that no translucent pixel is
    // drawn twice. With {0.2, 0.3} to {0.8, 0.7} clear, the four cover 0.3 + 0.3 + 0.08 + 0.08, or
    // 0.76 of the box.
    band({0, 0}, {1, inner.y});
    band({0, outer.y}, {1, 1});
    band({0, inner.y}, {inner.x, outer.y});
    band({outer.x, inner.y}, {1, outer.y});
}

void Image::releaseContents() {
    picture.texture.reset();
    normalMap.reset();
}

// `style` is declared before `fontFile`, so it is already set when `this->style` is read.
Text::Text(Display& display, const std::string& text, TextStyle style, const Look& look)
    : Shape(display, look),
      style(std::move(style)),
      fontFile(display.fontFile(this->style.font.value_or(display.defaultFont))),
      content(text) {
    layOut();
}

void Text::setText(const std::string& text) {
    if (text == content) return;
    content = text;
    layOut();
}

void Text::shrinkToFit(double width) {
    // Replaces any earlier scale, and returns to 1 when the text fits. Ink 300 wide in a `width`
    // of 200 gets 2/3. A later `setText` does not repeat this.
    scale = square(inkWidth > width ? width / inkWidth : 1);
}

void Text::layOut() {
    lines = style.wrapWidth ? display.fonts.wrap(fontFile, content, style.size, *style.wrapWidth) : content;
    const Vec2 ink = display.fonts.measure(fontFile, lines, style.size);
    inkWidth = ink.x;
    size = {style.wrapWidth.value_or(ink.x), ink.y};
    raster.reset();
}

double Text::rasterise(const Renderer& renderer, const Transform& toTarget, bool isUpright) {
    // Returned without the limits, so that `paint` can tell when the letters are too small for
    // their place: 900 is returned though they are set at 512.
    const double wanted = style.size * toTarget.scale().y * renderer.pixelsPerUnit();
    const int pixelSize = static_cast<int>(std::lround(std::clamp(wanted, 1.0, largestPixelSize)));
    if (!raster || (isUpright && pixelSize != rasterPixelSize)) {
        rasterPixelSize = pixelSize;
        raster = display.textures.share(fmt::format("{}\n{}\n{}", fontFile.string(), pixelSize, lines),
                                        [&] { return display.fonts.rasterise(fontFile, lines, pixelSize); });
    }
    return wanted;
}

void Text::prepare(Renderer& renderer, const Transform& toTarget) {
    if (content.empty()) return;
    rasterise(renderer, toTarget, isUpright(toTarget));
    renderer.uploadAhead({.shader = Shader::textured, .texture = raster.get()}, toTarget, localBounds(), whole);
}

void Text::paint(Renderer& renderer, const Transform& toTarget, double opacity) {
    if (content.empty() || !renderer.canSee(toTarget.around(localBounds()))) return;

    const bool upright = isUpright(toTarget);
    const double wanted = rasterise(renderer, toTarget, upright);
    const Material material{.shader = Shader::textured, .texture = raster.get()};
    if (upright && wanted <= largestPixelSize) {
        // Only the centre goes through `toTarget`. The quad has the raster's own size and starts
        // on a whole pixel, so each texel meets one pixel and the letters stay sharp.
        const Vec2 extent = raster->size.asVec2() / renderer.pixelsPerUnit();
        const Vec2 corner = renderer.snapToPixel(toTarget(localBounds().centre()) - extent / 2);
        renderer.quad(material, {}, {corner, corner + extent}, whole, {fill, opacity});
    } else {
        // Converts raster pixels to the text's units: at style size 40 and letters set at 120, a
        // raster 600 wide has a half of 100 and covers 200 units.
        const Vec2 half = raster->size.asVec2() * (style.size / rasterPixelSize / 2);
        const Vec2 centre = localBounds().centre();
        renderer.quad(material, toTarget, {centre - half, centre + half}, whole, {fill, opacity});
    }
}

}  // namespace engine
