// The display object that shows a particle system.
#pragma once

#include "engine/display/node.h"
#include "engine/display/picture.h"
#include "engine/particles/particleSystem.h"

namespace engine {

/// Its position is where new particles are born; those already born stay where they are when it moves.
class Emitter : public Node {
public:
    Emitter(Display& display, const EmitterParams& params);

    ParticleSystem particles;

protected:
    [[nodiscard]] Transform transform() const override { return {}; }
    void paint(Renderer& renderer, const Transform& toTarget, double opacity) override;
    void collectHits(Vec2 /*point*/, const Transform& /*toContent*/, std::vector<Ref<Node>>& /*hits*/) override {}
    void releaseContents() override { picture.texture.reset(); }

private:
    Picture picture;
    FrameClock frameClock;
};

}  // namespace engine
