/*
 * Recognises a drag from a hidden square in one corner to the other end of the same screen edge
 * and back. follow handles every event of the square: it notes a visit to the far zone, and calls
 * onDone when a touch then ends in the home zone. The square flashes as confirmation.
 */
#include "screens/settings/cornerGesture.h"

#include "screens/controls.h"

namespace screens {
namespace {

constexpr double zoneSide = shell::contentWidth / 8;
constexpr engine::Vec2 zoneSize = engine::square(zoneSide);

}  // namespace

CornerGesture::CornerGesture(engine::Group& parent, shell::Shell& shell, Start start, engine::Action onDone)
    : shell(shell), start(start), onDone(std::move(onDone)) {
    const engine::Bounds screen = shell.engine.display.viewport.visible();
    square = addHiddenArea(parent, start == Start::topLeft ? screen.min : screen.max - zoneSize / 2, zoneSize);
    square->onTouch([this](const engine::TouchEvent& touch) {
        follow(touch);
        return true;
    });
}

void CornerGesture::follow(const engine::TouchEvent& touch) {
    // Events from a pointer that isn't accepted stop here, before the video hand or the gesture
    // sees them.
    if (!shell.run.acceptPointer(touch.source)) return;
    shell.videoHand.videoTouch(touch);

    using enum engine::TouchPhase;
    // The focus keeps later events coming to the square while the finger is far outside it.
    if (touch.phase == began) square->takeFocus(touch.id);
    if (touch.phase == moved && isInFarZone(touch.point)) hasVisited = true;
    if (touch.phase == ended && hasVisited && isInHomeZone(touch.point)) {
        onDone();
        square->animate(
            {.time = 250ms, .alpha = 0.5, .then = [this] { square->animate({.time = 250ms, .alpha = 0}); }});
    }
}

bool CornerGesture::isInFarZone(engine::Vec2 point) const {
    const shell::Geometry& screen = shell.geometry;
    // From the top left the far zone is the top right; otherwise the gesture starts at the bottom
    // right and the far zone is the bottom left.
    if (start == Start::topLeft) {
        return point.x > screen.getMaxVisX() - zoneSide && point.y < screen.getMinVisY() + zoneSide;
    }
    return point.x < screen.getMinVisX() + zoneSide && point.y > screen.getMaxVisY() - zoneSide;
}

bool CornerGesture::isInHomeZone(engine::Vec2 point) const {
    const shell::Geometry& screen = shell.geometry;
    if (start == Start::topLeft) return point.x < screen.getMinVisX() + zoneSide && point.y < zoneSide;
    return point.x > screen.getMaxVisX() - zoneSide && point.y > screen.getMaxVisY() - zoneSide;
}

}  // namespace screens
