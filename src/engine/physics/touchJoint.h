// A spring that drags a point of a body towards a target, as a finger would.
#pragma once

#include <memory>
#include <optional>

#include "engine/maths/vec2.h"
#include "engine/physics/body.h"

namespace engine {

struct TouchJointParams {
    std::optional<double> maxForce;  ///< In newtons. None means 1000 times the body's mass.
    double frequency = 5;            ///< In hertz.
    double dampingRatio = 0.7;
};

/// Lets go when it is destroyed. Once its body has gone it does nothing.
class TouchJoint {
public:
    /// Takes hold of a dynamic body at a point of the world, which is also the first target.
    TouchJoint(Body& body, Vec2 point, const TouchJointParams& params = {});
    TouchJoint(TouchJoint&&) noexcept;
    TouchJoint& operator=(TouchJoint&&) noexcept;
    ~TouchJoint();

    void setTarget(Vec2 target);
    void setMaxForce(double newtons);

private:
    struct Grip;
    std::unique_ptr<Grip> grip;
};

}  // namespace engine
