/*
 * Adds a screen-sized image to a group, tinted for the edition, and fits it to the window again at
 * each resize.
 */
#include "shell/vignette.h"

#include "shell/shell.h"

namespace shell {

Vignette::Vignette(engine::Group& parent, Shell& shell, double alpha)
    : image(parent.addImage(shell.platform.vigImage, {.at = contentCentre,
                                                      .size = shell.geometry.screenSize(),
                                                      .fill = levels::outlineColor(shell.platform.edition),
                                                      .alpha = alpha})),
      isUsingVig(shell.switches.isUsingVig),
      whileAlive(shell.engine.clock) {
    // Goes through `show` so that a build without the vignette hides the image from the start.
    show(true);
    whileAlive.on(shell.engine.events.resize, [this, &shell] { image->size = shell.geometry.screenSize(); });
}

}  // namespace shell
