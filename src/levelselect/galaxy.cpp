#include "levelselect/galaxy.h"

#include <fmt/core.h>

namespace levelselect {
namespace {

constexpr double emitterAlpha = 0.2;

std::string rowTexture(int row) {
    constexpr std::array textures{"my_galaxy", "star_classic", "blades", "fins",     "star_4", "flower",  "heart",
                                  "hex",       "hexstars",     "leaves", "ninja3",   "ninja5", "nuclear", "flags",
                                  "rose",      "snowflake",    "star_5", "swirl",    "tri",    "trif",    "twist",
                                  "waves",     "wings",        "wobble", "geoswirl", "balls",  "citrus",  "clover"};
    return fmt::format("images/Particles/{}.png", textures.at(row % textures.size()));
}

/// An emitter takes a whole lifespan to fill the screen.
void runAhead(engine::Emitter& emitter) {
    constexpr engine::Millis step = 250ms;
    const std::chrono::duration<double> lifespan(emitter.particles.params.particleLifespan);
    for (engine::Millis time{}; time < lifespan; time += step) emitter.particles.update(step, emitter.position);
}

}  // namespace

Galaxy::Galaxy(engine::Display& display, shell::Backdrop& backdrop)
    : particleDesigner(display),
      backdrop(backdrop),
      pageEmitterA(particleDesigner.newEmitter("my_galaxy.json")),
      pageEmitterB(particleDesigner.newEmitter("my_galaxy_bw.json")) {
    for (const auto& emitter : {pageEmitterA.node, pageEmitterB.node}) {
        backdrop.particleGroup->insert(emitter);
        emitter->particles.stop();
        emitter->alpha = emitterAlpha;
    }
    backdrop.bgEmitter = pageEmitterA;
}

void Galaxy::show(int row, engine::Colour colour) {
    pageEmitterB.node->particles.stop();
    if (row > 0) {
        pageEmitterA.node->particles.stop();
        pageEmitterB = particleDesigner.changeImage(pageEmitterB, rowTexture(row));
    }
    backdrop.bgEmitter = row > 0 ? pageEmitterB : pageEmitterA;
    backdrop.particleGroup->insert(backdrop.bgEmitter.node);

    engine::EmitterParams& params = backdrop.bgEmitter.node->particles.params;
    params.rotationEnd = 0;
    params.rotationEndVariance = 720;
    start(colour);
}

void Galaxy::resume(engine::Colour colour) {
    engine::EmitterParams& params = backdrop.bgEmitter.node->particles.params;
    params.startColorVariance = engine::grey(0.3, params.startColorVariance.a);
    params.finishColorVariance = engine::grey(0.5, params.finishColorVariance.a);
    start(colour);
}

void Galaxy::followTilt(engine::Vec2 tilt) {
    backdrop.bgEmitter.node->position = backdrop.bgEmitter.base - tilt;
}

void Galaxy::start(engine::Colour colour) {
    engine::Emitter& emitter = *backdrop.bgEmitter.node;
    engine::EmitterParams& params = emitter.particles.params;
    params.startColor = colour.withAlpha(params.startColor.a);
    params.finishColor = colour.withAlpha(params.finishColor.a);

    emitter.particles.start();
    if (emitter.particles.particles().empty()) runAhead(emitter);
    emitter.alpha = emitterAlpha;
}

}  // namespace levelselect
