/*
 * Makes the scene's layers and the context that the play classes share. Members are initialised in
 * the order of their declaration, and several read earlier ones: the values and the sheet need
 * `shell`, the vignette needs `playGroups`, and the clocks take `playState`.
 */
#include "play/playContext.h"

namespace play {

// Each group is added in front of those before it, so the members' order is the drawing order.
// `speedGroup` must come before the six that it holds.
PlayGroups::PlayGroups(engine::Group& view)
    : vigGroup(view.addGroup()),
      speedGroup(view.addGroup()),
      gridGroup(speedGroup->addGroup()),
      zoneGroup(speedGroup->addGroup()),
      currentNoteGroup(speedGroup->addGroup()),
      heldGroup(speedGroup->addGroup()),
      letterGroup(speedGroup->addGroup()),
      speedLineGroup(speedGroup->addGroup()),
      ringGroup(view.addGroup()),
      shatterGroup(view.addGroup()),
      pauseGroup(view.addGroup()),
      buttonGroup(view.addGroup()) {}

void PlayGroups::fadeIn(engine::Millis time) const {
    for (const Layer& layer : {speedGroup, gridGroup, zoneGroup, currentNoteGroup, heldGroup, letterGroup,
                               speedLineGroup, ringGroup, shatterGroup, pauseGroup, buttonGroup}) {
        layer->alpha = 0;
        layer->animate({.time = time, .alpha = 1});
    }
}

PlayContext::PlayContext(shell::Shell& owner, engine::Group& view)
    : shell(owner),
      values(valuesOf(shell.platform.edition)),
      grid(shell.platform.hasTvLayout()),
      sheet(shell.loadSheet("ImagesGame")),
      playGroups(view),
      vignette(*playGroups.vigGroup, shell, 0.5),
      clocks(shell.engine.clock, playState) {
    vignette.show(shell.data.settings.vigIsOn);
}

void PlayContext::resetPlayState() {
    // The state is overwritten in place, so references to it, such as the one in `PlayControls`,
    // stay valid across retries. Every field but the level number returns to its default.
    playState = {.levelNumber = shell.run.levelNumber};
}

}  // namespace play
