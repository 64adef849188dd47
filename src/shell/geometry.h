// The content area that scenes lay themselves out in, and the edges of the screen around it.
#pragma once

#include "engine/display/viewport.h"

namespace shell {

inline constexpr double contentWidth = 1024;
inline constexpr double contentHeight = 768;
inline constexpr engine::Vec2 contentSize{contentWidth, contentHeight};
inline constexpr engine::Vec2 contentCentre = contentSize / 2;

/// Always tells of the window as it is now, in content units.
class Geometry {
public:
    explicit Geometry(const engine::Viewport& viewport) : viewport(viewport) {}

    [[nodiscard]] engine::Vec2 topLeft() const { return viewport.visible().min; }
    [[nodiscard]] engine::Vec2 screenSize() const { return viewport.visible().size(); }

    [[nodiscard]] double getMinVisX() const { return topLeft().x; }
    [[nodiscard]] double getMinVisY() const { return topLeft().y; }
    [[nodiscard]] double getMaxVisX() const { return viewport.visible().max.x; }
    [[nodiscard]] double getMaxVisY() const { return viewport.visible().max.y; }
    [[nodiscard]] double getScreenWidth() const { return screenSize().x; }
    [[nodiscard]] double getScreenHeight() const { return screenSize().y; }
    [[nodiscard]] double getHalfWidth() const { return getMaxVisX() - contentCentre.x; }
    [[nodiscard]] double getHalfHeight() const { return getMaxVisY() - contentCentre.y; }
    [[nodiscard]] int realDeviceWidthPixels() const { return viewport.pixels.width; }

private:
    const engine::Viewport& viewport;
};

}  // namespace shell
