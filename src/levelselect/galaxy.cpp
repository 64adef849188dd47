/*
 * Swaps, recolours and shifts the particle emitter behind the pages. Row 0 has an emitter to
 * itself, and the other rows share a second one whose image is changed for each. Whichever is in
 * use is assigned to `backdrop.bgEmitter`, and `resume`, `followTilt` and `start` work through
 * that field alone. So `show` has to assign it before it touches the parameters or calls `start`.
 */
#include "levelselect/galaxy.h"

#include <fmt/core.h>

#include "core/colour.h"

namespace levelselect {
namespace {

constexpr double emitterAlpha = 0.2;

std::string rowTexture(int row) {
    // The list repeats after its 28 entries: row 29 gets `star_classic` again, as row 1 does.
    constexpr std::array textures{"my_galaxy", "star_classic", "blades", "fins",     "star_4", "flower",  "heart",
                                  "hex",       "hexstars",     "leaves", "ninja3",   "ninja5", "nuclear", "flags",
                                  "rose",      "snowflake",    "star_5", "swirl",    "tri",    "trif",    "twist",
                                  "waves",     "wings",        "wobble", "geoswirl", "balls",  "citrus",  "clover"};
    return fmt::format("images/Particles/{}.png", textures.at(row % textures.size()));
}

}  // namespace

Galaxy::Galaxy(engine::Display& display, shell::Backdrop& backdrop)
    : particleDesigner(display),
      backdrop(backdrop),
      pageEmitterA(particleDesigner.newEmitter("my_galaxy.json")),
      pageEmitterB(particleDesigner.newEmitter("my_galaxy_bw.json")) {
    // Both emitters wait, stopped, until `start` is called on the one in use.
    for (const auto& emitter : {pageEmitterA.node, pageEmitterB.node}) {
        backdrop.particleGroup->insert(emitter);
        emitter->particles.stop();
        emitter->alpha = emitterAlpha;
    }
    backdrop.bgEmitter = pageEmitterA;
}

void Galaxy::show(int row, engine::Colour colour) {
    if (row == 0) {
        pageEmitterB.node->particles.stop();
        backdrop.bgEmitter = pageEmitterA;
    } else {
        // The old one fades away still running, while the new one starts empty.
        pageEmitterA.node->particles.stop();
        pageEmitterB.node->particles.start();
        // The result takes the place of `pageEmitterB`, so `bgEmitter` must be assigned after
        // this, or it would keep the emitter of the row before.
        pageEmitterB = particleDesigner.changeImage(pageEmitterB, rowTexture(row));
        backdrop.bgEmitter = pageEmitterB;
    }
    // The constructor inserted just the two nodes it had then, so the one now in use is put into
    // the group here.
    backdrop.particleGroup->insert(backdrop.bgEmitter.node);

    engine::EmitterParams& params = backdrop.bgEmitter.emitterParams();
    params.rotationEnd = 0;
    params.rotationEndVariance = 720;
    start(colour, colour);
}

void Galaxy::resume(engine::Colour colour) {
    engine::EmitterParams& params = backdrop.bgEmitter.emitterParams();
    // Only the alpha of each variance is kept from the emitter.
    params.startColorVariance = engine::grey(0.3, params.startColorVariance.a);
    params.finishColorVariance = engine::grey(0.5, params.finishColorVariance.a);
    start(colour, core::HSLtoRGB(core::rgb_to_hsl(colour)));
}

void Galaxy::followTilt(engine::Vec2 tilt) {
    // Measured from the fixed base and not from the last position, so that repeated calls don't
    // add up.
    backdrop.bgEmitter.node->position = backdrop.bgEmitter.base - tilt;
}

void Galaxy::start(engine::Colour startColour, engine::Colour finishColour) {
    engine::EmitterParams& params = backdrop.bgEmitter.emitterParams();
    params.startColor = startColour.withAlpha(params.startColor.a);
    params.finishColor = finishColour.withAlpha(params.finishColor.a);
    backdrop.bgEmitter.node->particles.start();
    backdrop.bgEmitter.node->alpha = emitterAlpha;
}

}  // namespace levelselect
