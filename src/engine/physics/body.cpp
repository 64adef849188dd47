/*
 * Builds Box2D bodies from their parameters and passes later calls on to them, converting content
 * units to metres and degrees to radians on the way. The body is created first, then given one
 * fixture per shape, all with the same material and filter. The shared `SimulatedBody` keeps the
 * simulation alive, so a body still works after its `PhysicsWorld` has gone.
 */
#include "engine/physics/body.h"

#include <stdexcept>

#include "engine/physics/simulation.h"

namespace engine {
namespace {

b2BodyDef bodyDefinition(const Simulation& simulation, const BodyParams& params) {
    b2BodyDef definition;
    definition.type = params.isStatic ? b2_staticBody : b2_dynamicBody;
    definition.position = simulation.toMetres(params.position);
    definition.angle = toRadians(params.rotation);
    definition.linearDamping = params.linearDamping;
    definition.angularDamping = params.angularDamping;
    definition.gravityScale = params.gravityScale;
    definition.bullet = params.isBullet;
    return definition;
}

b2CircleShape outline(const Simulation& simulation, const CircleShape& circle) {
    b2CircleShape shape;
    shape.m_radius = circle.radius / simulation.unitsPerMetre;
    return shape;
}

b2PolygonShape outline(const Simulation& simulation, const PolygonShape& polygon) {
    // Checked here because `Set` merely asserts its limits.
    if (polygon.corners.size() < 3 || polygon.corners.size() > b2_maxPolygonVertices) {
        throw std::invalid_argument("A body's polygon needs three to eight corners");
    }
    std::vector<b2Vec2> corners;
    corners.reserve(polygon.corners.size());
    for (const Vec2 corner : polygon.corners) corners.push_back(simulation.toMetres(corner));
    b2PolygonShape shape;
    shape.Set(corners.data(), corners.size());
    return shape;
}

// Box2D clones the shape, so the caller's outline may be a temporary. The fixture's density also
// sets the body's mass.
void addFixture(b2Body& body, const b2Shape& shape, const BodyParams& params) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = params.density;
    fixture.friction = params.friction;
    fixture.restitution = params.bounce;
    fixture.filter.categoryBits = params.filter.category;
    fixture.filter.maskBits = params.filter.mask;
    body.CreateFixture(&fixture);
}

}  // namespace

// A size of (4, 2) gives the corners (-2, -1), (2, -1), (2, 1) and (-2, 1).
PolygonShape boxShape(Vec2 size) {
    const Vec2 half = size / 2;
    return {{-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

// When a polygon throws, `simulated` is already built, so its destructor takes the unfinished body
// out of the world again.
Body::Body(PhysicsWorld& world, const BodyParams& params)
    : simulated(std::make_shared<SimulatedBody>(world.simulation, bodyDefinition(*world.simulation, params))) {
    const auto add = [&](const auto& shape) {
        addFixture(*simulated->body, outline(*world.simulation, shape), params);
    };
    for (const BodyShape& shape : params.shapes) std::visit(add, shape);
}

Vec2 Body::position() const {
    return simulated->simulation->toUnits(simulated->body->GetPosition());
}

void Body::setPosition(Vec2 position) {
    simulated->body->SetTransform(simulated->simulation->toMetres(position), simulated->body->GetAngle());
    // `SetTransform` doesn't wake a sleeping body, which would then hang in its new place without
    // falling.
    simulated->body->SetAwake(true);
}

double Body::rotation() const {
    return toDegrees(simulated->body->GetAngle());
}

void Body::setAngularVelocity(double degreesPerSecond) {
    simulated->body->SetAngularVelocity(toRadians(degreesPerSecond));
}

// Newtons go to Box2D unscaled, as only places and sizes are in content units. The `true` wakes a
// sleeping body, which would otherwise ignore the force.
void Body::applyForce(Vec2 newtons) {
    simulated->body->ApplyForceToCenter(toBox2d(newtons), true);
}

void Body::applyLinearImpulse(Vec2 newtonSeconds) {
    simulated->body->ApplyLinearImpulseToCenter(toBox2d(newtonSeconds), true);
}

}  // namespace engine
