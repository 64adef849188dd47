// A rigid body, which is part of its world for as long as this object lives.
#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "engine/maths/vec2.h"
#include "engine/physics/physicsWorld.h"

namespace engine {

struct SimulatedBody;

/// Centred on the body's position.
struct CircleShape {
    double radius = 0;
};

/// Convex, with three to eight corners in either order, measured from the body's position.
struct PolygonShape {
    std::vector<Vec2> corners;
};

using BodyShape = std::variant<CircleShape, PolygonShape>;

/// An upright rectangle centred on the body's position.
PolygonShape boxShape(Vec2 size);

/// Two bodies meet when each one's mask holds the other's category.
struct CollisionFilter {
    std::uint16_t category = 1;
    std::uint16_t mask = 0xFFFF;
};

struct BodyParams {
    bool isStatic = false;
    Vec2 position;
    double rotation = 0;
    std::vector<BodyShape> shapes;
    double density = 1;
    double friction = 0;
    double bounce = 0;
    CollisionFilter filter;
    double linearDamping = 0;
    double angularDamping = 0;
    double gravityScale = 1;
    bool isBullet = false;  ///< Never passes through a moving body, however fast it goes.
};

class Body {
public:
    /// Throws when a polygon has too few or too many corners.
    Body(PhysicsWorld& world, const BodyParams& params);
    Body(Body&&) = default;
    Body& operator=(Body&&) = default;

    [[nodiscard]] Vec2 position() const;
    /// Puts the body there at once. It keeps its velocities.
    void setPosition(Vec2 position);
    /// Never wrapped, so the difference between two frames is the true turn.
    [[nodiscard]] double rotation() const;

    void setAngularVelocity(double degreesPerSecond);
    /// Pushes the body's centre during the next step.
    void applyForce(Vec2 newtons);
    /// Kicks the body's centre.
    void applyLinearImpulse(Vec2 newtonSeconds);

private:
    friend class TouchJoint;
    std::shared_ptr<SimulatedBody> simulated;
};

}  // namespace engine
