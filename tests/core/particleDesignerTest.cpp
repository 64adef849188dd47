#include <gtest/gtest.h>

#include "core/particleDesigner.h"

namespace core {

TEST(ParticleDesigner, EachReplacedEmitterFadesInItsOwnTime) {
    engine::Clock clock;
    engine::Display display(clock, {.contentSize = {1024, 768}}, ASSET_DIR, {1024, 768}, false);
    const ParticleDesigner designer(display);

    const DesignedEmitter first = designer.newEmitter("my_galaxy_bw.json");
    const DesignedEmitter second = designer.changeImage(first, "images/Particles/heart.png");
    clock.advance(1500ms);
    const DesignedEmitter third = designer.changeImage(second, "images/Particles/rose.png");
    clock.advance(1500ms);

    EXPECT_TRUE(first.node->isRemoved());
    EXPECT_EQ(second.node->alpha, 0.5);
    EXPECT_EQ(third.node->name, "images/Particles/rose.png");
    EXPECT_EQ(third.node->position, (engine::Vec2{512, 384}));
    EXPECT_FALSE(designer.changeImage({}, "images/Particles/rose.png").node);
    EXPECT_EQ(designer.loadParams("lava_flow.json", "x/").textureFileName.substr(0, 9), "x/images/");
}

}  // namespace core
