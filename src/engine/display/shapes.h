// The display objects that have a size and a colour: boxes, images and texts.
#pragma once

#include <filesystem>

#include "engine/display/node.h"
#include "engine/display/picture.h"
#include "engine/maths/colour.h"

namespace engine {

struct Material;

/// The point of an object that its position names, as fractions of its size.
namespace anchors {
inline constexpr Vec2 topLeft{0, 0};
inline constexpr Vec2 top{0.5, 0};
inline constexpr Vec2 topRight{1, 0};
inline constexpr Vec2 left{0, 0.5};
inline constexpr Vec2 centre{0.5, 0.5};
inline constexpr Vec2 right{1, 0.5};
inline constexpr Vec2 bottomLeft{0, 1};
}  // namespace anchors

/// Both axes alike, for sizes and scales.
constexpr Vec2 square(double side) {
    return {side, side};
}

/// The scale that swaps left and right.
inline constexpr Vec2 mirrored{-1, 1};

/// How a new shape starts out.
struct Look {
    Vec2 at;
    std::optional<Vec2> size;  ///< An image without one has its picture's; a text always has its own.
    Vec2 anchor = anchors::centre;
    Colour fill = white;
    double alpha = 1;
    Vec2 scale{1, 1};
    double rotation = 0;
    bool isVisible = true;
    bool isHitTestable = false;
};

class Shape : public Node {
public:
    Shape(Display& display, const Look& look);

    Vec2 size;  ///< Before scaling.
    Vec2 anchor;
    Colour fill;  ///< Multiplies a picture. Its alpha has no say in whether the shape takes touches.

protected:
    [[nodiscard]] Bounds localBounds() const override { return {-size * anchor, size - size * anchor}; }
};

/// A rectangle, rounded rectangle, circle or line, with smooth edges.
class Box : public Shape {
public:
    using Shape::Shape;

    double cornerRadius = 0;
    std::optional<Colour> topFill;  ///< Makes a gradient that runs upward from `fill`.
    double strokeWidth = 0;         ///< Half inside the edge and half outside.
    Colour stroke = white;

protected:
    void paint(Renderer& renderer, const Transform& toTarget, double opacity) override;
};

/// One directional light on a normal map.
struct Light {
    /// Toward the light, in the image's own axes: x right, y up, z out of the screen. Any length.
    std::array<double, 3> direction{0, 0, 1};
    double strength = 1;
    double ambient = 1;
};

class Image : public Shape {
public:
    Image(Display& display, Picture picture, const Look& look);

    Picture picture;
    std::optional<Picture> normalMap;  ///< With one, the image is lit by `light`.
    Light light;

protected:
    void paint(Renderer& renderer, const Transform& toTarget, double opacity) override;
    void prepare(Renderer& renderer, const Transform& toTarget) override;
    void releaseContents() override;

private:
    /// Where the picture's pixels go, in its own units.
    [[nodiscard]] Bounds shownBox() const;
    [[nodiscard]] Material material(const Renderer& renderer, const Transform& toTarget, const Bounds& box) const;
};

struct TextStyle {
    double size = 0;
    std::optional<double> wrapWidth;  ///< The width of its box, in which the lines are broken and centred.
    std::optional<std::string> font;  ///< One of the app's font names; the display's `defaultFont` without one.
};

/// Drawn pixel for pixel at the window's resolution.
class Text : public Shape {
public:
    Text(Display& display, const std::string& text, TextStyle style, const Look& look);

    [[nodiscard]] const std::string& text() const { return content; }
    void setText(const std::string& text);

    /// Scales it down, if need be, until no line is wider than `width`.
    void shrinkToFit(double width);

protected:
    void paint(Renderer& renderer, const Transform& toTarget, double opacity) override;
    void prepare(Renderer& renderer, const Transform& toTarget) override;
    void releaseContents() override { raster.reset(); }

private:
    void layOut();
    /// Sets the letters at the size that they take on the screen, unless they are already, and returns that size.
    double rasterise(const Renderer& renderer, const Transform& toTarget, bool isUpright);

    TextStyle style;
    std::filesystem::path fontFile;
    std::string content;
    std::string lines;  ///< The content with its line breaks.
    double inkWidth = 0;
    std::shared_ptr<Texture> raster;
    int rasterPixelSize = 0;
};

}  // namespace engine
