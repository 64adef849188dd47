/*
 * Keeps a hand image at whatever position the caller's function reports. Position and visibility
 * are set once at construction, so the first frame is already right, and then on every frame.
 */
#include "screens/focusHand.h"

#include "shell/hand.h"

namespace screens {

FocusHand::FocusHand(engine::Group& parent, shell::Shell& shell, std::function<engine::Vec2()> target)
    : image(shell::addFocusHand(parent, shell.platform, {.anchor = engine::anchors::topLeft})),
      whileAlive(shell.engine.clock) {
    image->name = "focusHand";
    const auto placeFocusHand = [this, &run = shell.run, target = std::move(target)] {
        image->position = target();
        image->alpha = run.isInControllerMode ? 1 : 0;
    };
    placeFocusHand();
    whileAlive.everyFrame(placeFocusHand);
}

}  // namespace screens
