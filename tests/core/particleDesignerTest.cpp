/*
 * Checks that a new image for a particle emitter brings a new emitter while the old one fades out,
 * and that settings made on the old one carry over. Both tests build a Designer and swap images
 * through changeImage; the first also moves the clock by hand, so that a fade of seconds takes no
 * real time.
 */
#include <gtest/gtest.h>

#include "core/particleDesigner.h"

namespace core {

struct Designer {
    // The order counts: display is built from clock and designer from display, and members are
    // initialised in the order they are declared.
    engine::Clock clock;
    engine::Display display{clock, {.contentSize = {1024, 768}}, ASSET_DIR, {1024, 768}, false};
    const ParticleDesigner designer{display};
};

TEST(ParticleDesigner, EachReplacedEmitterFadesInItsOwnTime) {
    Designer fixture;
    engine::Clock& clock = fixture.clock;
    const ParticleDesigner& designer = fixture.designer;

    const DesignedEmitter first = designer.newEmitter("my_galaxy_bw.json");
    const DesignedEmitter second = designer.changeImage(first, "images/Particles/heart.png");
    clock.advance(1500ms);
    const DesignedEmitter third = designer.changeImage(second, "images/Particles/rose.png");
    clock.advance(1500ms);

    // At 3000 ms the first has been fading for 3000 ms and is gone, while the second, replaced at
    // 1500 ms, is half way.
    EXPECT_TRUE(first.node->isRemoved());
    EXPECT_EQ(second.node->alpha, 0.5);
    EXPECT_EQ(third.node->name, "images/Particles/rose.png");
    EXPECT_EQ(third.node->position, (engine::Vec2{512, 384}));
    EXPECT_FALSE(designer.changeImage({}, "images/Particles/rose.png").node);
    EXPECT_EQ(designer.loadParams("lava_flow.json", "x/").textureFileName.substr(0, 9), "x/images/");
}

TEST(ParticleDesigner, ANewImageKeepsWhatWasSetOnTheEmittersOwnTable) {
    const Designer fixture;
    const DesignedEmitter first = fixture.designer.newEmitter("my_galaxy_bw.json");
    first.emitterParams().startColorVariance = engine::grey(0.3, 0);
    first.emitterParams().rotationEndVariance = 720;
    const DesignedEmitter second = fixture.designer.changeImage(first, "images/Particles/heart.png");

    // The old emitter's table names the new image at once, so it no longer tells what the fading
    // node shows.
    EXPECT_EQ(first.emitterParams().textureFileName, "images/Particles/heart.png");
    EXPECT_EQ(first.node->name, "images/Particles/my_galaxy.png");  // while it fades
    EXPECT_EQ(second.emitterParams().startColorVariance, engine::grey(0.3, 0));
    EXPECT_EQ(second.emitterParams().rotationEndVariance, 720);
    EXPECT_EQ(second.emitterParams().textureFileName, "images/Particles/heart.png");
}

}  // namespace core
