// The slow swirl behind level select and the menus: lights on the spinner edition's night, ink on the ring edition's
// paper. Every row of worlds has a shape of its own.
#pragma once

#include "shell/backdrop.h"

namespace levelselect {

/// It keeps the backdrop's `bgEmitter` pointing at the emitter in use.
class Galaxy {
public:
    Galaxy(engine::Display& display, shell::Backdrop& backdrop);

    /// Changes to the look of a page. Rows count from 0.
    void show(int row, engine::Colour colour);
    /// Takes the emitter back from whatever a play did to it, in the colour given, on every row.
    void resume(engine::Colour colour);
    void followTilt(engine::Vec2 tilt);

private:
    void start(engine::Colour startColour, engine::Colour finishColour);

    core::ParticleDesigner particleDesigner;
    shell::Backdrop& backdrop;
    core::DesignedEmitter pageEmitterA;  ///< The first row's.
    core::DesignedEmitter pageEmitterB;  ///< Every other row's.
};

}  // namespace levelselect
