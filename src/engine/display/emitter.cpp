/*
 * Runs a particle system on the display's clock and draws each particle as a textured square. The
 * update is a task that ends when the emitter is removed. Particles are kept in the owner's
 * coordinates, since the emitter's own transform is the identity.
 */
#include "engine/display/emitter.h"

#include "engine/display/display.h"
#include "engine/render/renderer.h"

namespace engine {

Emitter::Emitter(Display& display, const EmitterParams& params)
    : Node(display), particles(params), picture(display.picture(params.textureFileName)), frameClock(display.clock) {
    name = picture.name;
    untilRemoved.everyFrame([this] { particles.update(frameClock.tick(), position); });
}

void Emitter::paint(Renderer& renderer, const Transform& toTarget, double opacity) {
    const Material material{.shader = Shader::textured, .texture = picture.texture.get(), .isShrunk = true};
    for (const Particle& particle : particles.particles()) {
        Ink ink(particle.colour, opacity);
        // This test has to come before the alpha of additive particles is cleared, or they would
        // all count as invisible.
        if (ink.a < leastVisibleAlpha) continue;
        if (particles.params.additive) ink.a = 0;
        // The unit square is scaled by the particle's size alone, so the picture's proportions
        // have no effect.
        const auto placed = Transform::placing(particle.position, particle.rotation, square(particle.size));
        renderer.quad(material, toTarget * placed, {square(-0.5), square(0.5)}, picture.uv, ink);
    }
}

}  // namespace engine
