/*
 * Steers the shared backdrop's opacity between a base and a target that lies a fixed headroom
 * above it. Time on target raises the opacity, time off target lets it sink to the base, and each
 * completed section lifts both limits and darkens or thickens the vignette by raising its alpha.
 */
#include "play/ambience.h"

namespace play {
namespace {

constexpr double firstVignetteAlpha = 0.3;
constexpr double headroom = shell::Backdrop::opacityHeadroom;

}  // namespace

Ambience::Ambience(PlayContext& context)
    : context(context),
      backdrop(context.shell.backdrop),
      vignette(*context.vignette.image),
      whileAlive(context.clock()) {
    backdrop.opacityTarget = backdrop.opacityBase + headroom;
    backdrop.particleGroup->toBack();
    vignette.fill = levels::vignetteColour(context.level());
    vignette.alpha = firstVignetteAlpha;
    whileAlive.on(context.shell.hooks.currentSceneResize, [this] { vignette.alpha = firstVignetteAlpha; });
}

Ambience::~Ambience() {
    // The backdrop belongs to the shell and outlives the attempt, so its resting values are put
    // back here.
    backdrop.opacityBase = shell::Backdrop::restingOpacity;
    backdrop.speedMultiplier = shell::Backdrop::restingSpeed;
}

void Ambience::step(bool isOnTarget, engine::Millis dt) {
    constexpr double dimming = 0.1;
    double& opacity = backdrop.currentOpacity;
    // Half of the section's time on target gains half of the headroom. Off target, each frame
    // closes a tenth of the gap to the base, whatever dt is.
    opacity = isOnTarget ? std::min(opacity + headroom * (dt / context.section().time), backdrop.opacityTarget)
                         : std::lerp(opacity, backdrop.opacityBase, dimming);
}

void Ambience::deepen() {
    constexpr double backdropGain = 0.2;  // by the time that the last section begins
    const int sections = context.level().targetData.size();
    whileAlive.keep(vignette.animate({.time = 250ms, .alpha = vignette.alpha + (1 - firstVignetteAlpha) / sections}));
    if (!context.shell.switches.isUsingParticles) return;
    // With 5 sections each step adds 0.05, which makes 0.2 after the fourth.
    backdrop.opacityBase += backdropGain / (sections - 1);
    backdrop.opacityTarget = backdrop.opacityBase + headroom;
}

}  // namespace play
