// The pieces that a ring breaks into when its level ends.
#pragma once

#include "play/ring/ring.h"

namespace play {

class Fragments {
public:
    Fragments(const PlayContext& context, engine::PhysicsWorld& world) : context(context), world(world) {}

    /// They fly off along the ring's spin.
    void shatterRing(const Ring& ring);
    /// Brings the pictures up to date with the bodies, and drops the pieces that are gone.
    void step();

private:
    struct Fragment {
        engine::Body body;
        engine::Owned<engine::Image> image;
    };

    const PlayContext& context;
    engine::PhysicsWorld& world;
    std::vector<Fragment> fragments;
};

}  // namespace play
