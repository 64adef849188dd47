/*
 * Creates the spinners for a level, colours the backdrop's emitter to match, and passes on the
 * calls that concern both sides.
 */
#include "play/spinner/spinners.h"

namespace play {

void Spinners::build() {
    colourGalaxy();
    for (const core::Side side : core::sides) {
        // A side without an instrument gets null, which also clears out a spinner left from the
        // level before.
        spinners[side] = context.level().hasInstrument(side) ? std::make_unique<Spinner>(context, side) : nullptr;
    }
}

void Spinners::beginFrame(PauseOverlay* overlay) {
    const shell::Backdrop& backdrop = context.shell.backdrop;
    if (overlay || !backdrop.bgEmitter.node) return;
    backdrop.bgEmitter.node->alpha = backdrop.currentOpacity;
    // The backdrop shifts against the tilt while the spinners shift with it, which gives depth.
    backdrop.bgEmitter.node->position = backdrop.bgEmitter.base - context.shell.run.tilt;
}

void Spinners::forceRemoveTouch() {
    for (const core::Side side : core::sides) {
        if (spinners[side]) spinners[side]->release();
    }
}

void Spinners::tearDown() {
    for (const core::Side side : core::sides) {
        // A restart drops the spinner at once. Otherwise it stays in its slot while it flies off,
        // as its animation still uses it.
        if (context.playState.didRestart) spinners[side].reset();
        if (spinners[side]) spinners[side]->flyOff();
    }
}

void Spinners::colourGalaxy() {
    const auto& galaxy = context.shell.backdrop.bgEmitter.node;
    if (!galaxy) return;
    const levels::LevelDefinition& level = context.level();
    const levels::Palette colours = level.levelColours.value_or(levels::palettes(level.set.palette));
    engine::EmitterParams& params = galaxy->particles.params;
    // The palette replaces the colours but not their alpha, so the emitter stays as translucent as
    // it was.
    params.startColor = colours[3].withAlpha(params.startColor.a);
    params.finishColor = colours[2].withAlpha(params.finishColor.a);
    params.startColorVariance = engine::grey(0.1, params.startColorVariance.a);
    params.finishColorVariance = engine::grey(0.3, params.finishColorVariance.a);
}

}  // namespace play
