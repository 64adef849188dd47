/*
 * Breaks a ring into a circle of pieces that fly apart. `shatterRing` pairs each picture with a
 * physics body and throws it as hard as the ring was turning; `step` then copies the bodies'
 * movement to the pictures and drops pieces that have gone or flown too far.
 */
#include "play/ring/fragments.h"

#include <fmt/core.h>

namespace play {

void Fragments::shatterRing(const Ring& ring) {
    constexpr double radius = 25;
    constexpr double impulsePerDegree = 5;
    constexpr double leastThrow = 5;  // degrees a frame, for a ring that hardly turned

    constexpr int fewestFragments = 3;

    const levels::LevelSet& set = context.level().set;
    if (set.ringShatter < fewestFragments) return;
    const sheets::ImageSheet sheet = context.shell.loadSheet("ImagesRing" + set.particleImage);
    const engine::Image& picture = ring.picture();
    // A turn of 0.5 or -0.5 degrees becomes 5, so that the pieces still scatter. From 1 degree on
    // the sign is kept, and a turn of -8 throws them the other way.
    const double turn = std::abs(ring.rotationDelta()) < 1 ? leastThrow : ring.rotationDelta();

    for (int k = 1; k <= set.ringShatter; ++k) {
        // `360.0` keeps the angle fractional: 7 pieces stand about 51.43 degrees apart, not 51.
        const engine::Look look{
            .at = picture.position + roundCircle(k, set.ringShatter) * (ring.innerRadius() + radius),
            .fill = picture.fill,
            .scale = picture.scale,
            .rotation = 360.0 / set.ringShatter * k + 90,
        };
        const auto frame = sheet.frame(fmt::format("ring_{}_f{}", set.particleImage, k % 2 + 1));
        const auto image = context.playGroups.shatterGroup->addImage(frame, look);
        image->name = "fragment";
        // After a restart the pieces don't fade, and the distance check in `step` drops them.
        if (!context.playState.didRestart) image->fadeAway(2000ms);

        // An empty category and mask let the pieces pass through everything, and without gravity
        // they fly straight.
        engine::Body body(world, {.position = look.at,
                                  .rotation = look.rotation,
                                  .shapes = {engine::CircleShape{radius}},
                                  .friction = 0.6,
                                  .bounce = 0.2,
                                  .filter = {.category = 0, .mask = 0},
                                  .gravityScale = 0});
        body.applyLinearImpulse(engine::direction(engine::toRadians(look.rotation)) * turn * impulsePerDegree);
        // A turn of 5 spins a piece at 50 to 100.
        body.setAngularVelocity(turn * context.shell.random.wholeRandom(10, 20));
        fragments.push_back({std::move(body), image});
    }
}

void Fragments::step() {
    for (const Fragment& fragment : fragments) {
        fragment.image->position = fragment.body.position();
        fragment.image->rotation = fragment.body.rotation();
    }
    // The screen's diagonal, twice the way from its middle to a corner, so a piece is well out of
    // sight before it is dropped.
    const double farAway = length(context.shell.geometry.screenSize());
    std::erase_if(fragments, [farAway](const Fragment& fragment) {
        return !fragment.image || length(fragment.image->position - shell::contentCentre) > farAway;
    });
}

}  // namespace play
