/*
 * Simulates one emitter's particles in steps: an update ages and moves the living, drops those
 * whose span is over, adds the births that are due, then rebuilds the looks that callers read. The
 * state of flight is in `lives`; `looks` is only derived from it, so it changes in updates alone.
 * One seeded generator feeds all the variation, so the order of its draws is part of what a seed
 * gives.
 */
#include "engine/particles/particleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

ParticleSystem::ParticleSystem(EmitterParams initial, unsigned seed) : params(std::move(initial)), random(seed) {}

void ParticleSystem::start() {
    // A fresh burst must not leave a trail from wherever the last one ended.
    if (!running) lastOrigin.reset();
    running = true;
}

void ParticleSystem::stop() {
    running = false;
    // Drops the fraction of a birth still owed, so that it doesn't carry over into the next burst.
    birthsDue = 0;
}

void ParticleSystem::update(Millis elapsed, Vec2 origin) {
    const double seconds = elapsed / 1s;
    // Before `emit`, which flies each newborn for its own share of the update; flown here as well,
    // it would live that time twice.
    for (Life& life : lives) fly(life, seconds);
    std::erase_if(lives, [](const Life& life) { return life.age >= life.span; });

    if (running) emit(seconds, lastOrigin.value_or(origin), origin);
    // Kept up to date while stopped too, which is why `start` has to clear it.
    lastOrigin = origin;

    looks.clear();
    for (const Life& life : lives) looks.push_back(lookOf(life));
}

void ParticleSystem::emit(double seconds, Vec2 from, Vec2 to) {
    if (params.particleLifespan <= 0) return;
    // With 100 particles at most and a lifespan of 2 seconds, an update of 0.04 seconds owes 2
    // births.
    const double births = seconds * params.maxParticles / params.particleLifespan;
    if (births <= 0) return;

    birthsDue += births;
    while (birthsDue >= 1) {
        birthsDue -= 1;
        // With 0.5 carried over and 2 births in this update, 2.5 are due: the first is 1.5 / 2 =
        // 0.75 of the update old, the second 0.25, and 0.5 carries on. So the oldest comes first
        // and starts nearest to `from`.
        const double lateness = std::min(birthsDue / births, 1.0);  // The share of this update lived already.
        Life life = newLife(to + (from - to) * lateness);
        fly(life, seconds * lateness);
        // A birth that finds the system full is dropped, not postponed. The check of the span also
        // keeps out a particle whose variance drew a span of 0 or less, by which `lookOf` would
        // divide.
        if (life.age < life.span && std::ssize(lives) < params.maxParticles) lives.push_back(life);
    }
}

ParticleSystem::Life ParticleSystem::newLife(Vec2 origin) {
    const Vec2 heading = direction(toRadians(vary(params.angle, params.angleVariance)));
    return {
        .span = vary(params.particleLifespan, params.particleLifespanVariance),
        .origin = origin,
        .position = {vary(origin.x, params.sourcePositionVariance.x), vary(origin.y, params.sourcePositionVariance.y)},
        .velocity = heading * vary(params.speed, params.speedVariance),
        .first = {.size = std::max(0.0, vary(params.startParticleSize, params.startParticleSizeVariance)),
                  .rotation = vary(params.rotationStart, params.rotationStartVariance),
                  .colour = vary(params.startColor, params.startColorVariance)},
        .last = {.size = std::max(0.0, vary(params.finishParticleSize, params.finishParticleSizeVariance)),
                 .rotation = vary(params.rotationEnd, params.rotationEndVariance),
                 .colour = vary(params.finishColor, params.finishColorVariance)},
    };
}

void ParticleSystem::fly(Life& life, double seconds) const {
    const Vec2 offset = life.position - life.origin;
    const double distance = length(offset);
    // At the origin itself there is no outward direction, so only gravity acts there.
    const Vec2 outward = distance > 0 ? offset / distance : Vec2{};
    // An outward (1, 0) gives (0, 1), which is clockwise where y points down.
    const Vec2 clockwise{-outward.y, outward.x};
    const Vec2 acceleration =
        params.gravity + outward * params.radialAcceleration + clockwise * params.tangentialAcceleration;

    life.velocity += acceleration * seconds;
    life.position += life.velocity * seconds;
    life.age += seconds;
}

Particle ParticleSystem::lookOf(const Life& life) const {
    const double progress = life.age / life.span;
    const auto now = [progress](double first, double last) { return first + (last - first) * progress; };
    // With a `fadeIn` of 0.2, a progress of 0.05 gives a quarter of the alpha. A `fadeIn` of 0 is
    // never divided by, since progress doesn't fall below it.
    const double fade = progress < params.fadeIn ? progress / params.fadeIn : 1;
    const Colour& first = life.first.colour;
    const Colour& last = life.last.colour;
    return {
        .position = life.position,
        .size = now(life.first.size, life.last.size),
        .rotation = now(life.first.rotation, life.last.rotation),
        .colour = {now(first.r, last.r), now(first.g, last.g), now(first.b, last.b), now(first.a, last.a) * fade},
    };
}

double ParticleSystem::vary(double value, double variance) {
    return value + variance * std::uniform_real_distribution(-1.0, 1.0)(random);
}

Colour ParticleSystem::vary(Colour value, Colour variance) {
    const auto component = [this](double mean, double spread) { return std::clamp(vary(mean, spread), 0.0, 1.0); };
    return {component(value.r, variance.r), component(value.g, variance.g), component(value.b, variance.b),
            component(value.a, variance.a)};
}

}  // namespace engine
