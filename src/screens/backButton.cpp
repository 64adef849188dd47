/*
 * Draws the button and ties its position to the visible left edge and the bottom of the content
 * area, repeating the placement when the scene is resized. No touch listener is attached here; a
 * screen adds its own to the public image.
 */
#include "screens/backButton.h"

namespace screens {
namespace {

constexpr double side = 115.2;
constexpr engine::Vec2 usualMargin{10, 10};
constexpr engine::Vec2 tvMargin{80, 50};

}  // namespace

BackButton::BackButton(engine::Group& parent, shell::Shell& shell)
    : image(parent.addImage(shell.loadSheet("ImagesLS").frame("btn_back"),
                            {.size = engine::square(side),
                             .anchor = engine::anchors::topLeft,
                             .fill = levels::mainTextColor(shell.platform.edition)})),
      shell(shell),
      whileAlive(shell.engine.clock) {
    image->name = "backButton";
    place(usualMargin);
    whileAlive.on(shell.hooks.currentSceneResize, [this] { place(usualMargin); });
}

// Changes nothing on a device without the television layout.
void BackButton::keepInSafeArea() {
    if (shell.platform.hasTvLayout()) place(tvMargin);
}

// The image is anchored at its top left, so its own height is taken off as well: a margin of 10
// puts the top 125.2 above the content's bottom.
void BackButton::place(engine::Vec2 margin) {
    image->position = {shell.geometry.getMinVisX() + margin.x, shell::contentHeight - side - margin.y};
}

}  // namespace screens
