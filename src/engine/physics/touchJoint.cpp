/*
 * Ties a body to the simulation's fixed ground with a Box2D mouse joint. The grip owns the joint
 * but only watches the body, whose destruction also destroys the joint, so the pointer is used
 * only after checking that the body is alive.
 */
#include "engine/physics/touchJoint.h"

#include "engine/physics/simulation.h"

namespace engine {

struct TouchJoint::Grip {
    std::weak_ptr<SimulatedBody> held;
    b2MouseJoint* joint = nullptr;  ///< Valid only while the held body lives.

    // The lock keeps the body, and through it the world, alive until the joint is gone.
    ~Grip() {
        if (const auto body = held.lock()) body->simulation->world.DestroyJoint(joint);
    }
};

TouchJoint::TouchJoint(Body& body, Vec2 point, const TouchJointParams& params) : grip(std::make_unique<Grip>()) {
    constexpr double defaultForcePerKilogram = 1000;
    Simulation& simulation = *body.simulated->simulation;

    b2MouseJointDef definition;
    definition.bodyA = simulation.ground;
    definition.bodyB = body.simulated->body;
    definition.target = simulation.toMetres(point);
    // By default a body of 2 kilograms is pulled with at most 2000 newtons.
    definition.maxForce = params.maxForce.value_or(defaultForcePerKilogram * definition.bodyB->GetMass());
    b2LinearStiffness(definition.stiffness, definition.damping, params.frequency, params.dampingRatio, definition.bodyA,
                      definition.bodyB);

    grip->joint = static_cast<b2MouseJoint*>(simulation.world.CreateJoint(&definition));
    grip->held = body.simulated;
    definition.bodyB->SetAwake(true);
}

// Defaulted here, where `Grip` is complete, as `unique_ptr` needs to delete it. A joint that was
// moved from has no grip, and may only be destroyed or assigned to.
TouchJoint::TouchJoint(TouchJoint&&) noexcept = default;
TouchJoint& TouchJoint::operator=(TouchJoint&&) noexcept = default;
TouchJoint::~TouchJoint() = default;

void TouchJoint::setTarget(Vec2 target) {
    if (const auto body = grip->held.lock()) grip->joint->SetTarget(body->simulation->toMetres(target));
}

void TouchJoint::setMaxForce(double newtons) {
    if (!grip->held.expired()) grip->joint->SetMaxForce(newtons);
}

}  // namespace engine
