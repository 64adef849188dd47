// The births, flights and deaths of one emitter's particles, without any drawing.
#pragma once

#include <optional>
#include <random>
#include <span>
#include <vector>

#include "engine/particles/emitterParams.h"
#include "engine/time/duration.h"

namespace engine {

/// How a particle looks now.
struct Particle {
    Vec2 position;        ///< Of its centre, in the space of the origins given to `update`.
    double size = 0;      ///< Its width and height.
    double rotation = 0;  ///< In degrees.
    Colour colour;
};

class ParticleSystem {
public:
    /// A new system is running. The same seed gives the same particles.
    explicit ParticleSystem(EmitterParams initial, unsigned seed = 1);

    /// May change at any time. Living particles keep the looks they were born with.
    EmitterParams params;

    void start();
    /// Ends the births; living particles finish their lives.
    void stop();
    [[nodiscard]] bool isRunning() const { return running; }

    /// Births are spread along the origin's path since the last update, and don't follow it afterwards.
    void update(Millis elapsed, Vec2 origin);

    /// Oldest first, and valid until the next update.
    [[nodiscard]] std::span<const Particle> particles() const { return looks; }

private:
    struct Life {
        double age = 0;  ///< In seconds, as is the span.
        double span = 0;
        Vec2 origin;
        Vec2 position;
        Vec2 velocity;
        Particle first;
        Particle last;
    };

    void emit(double seconds, Vec2 from, Vec2 to);
    Life newLife(Vec2 origin);
    void fly(Life& life, double seconds) const;
    [[nodiscard]] Particle lookOf(const Life& life) const;
    double vary(double value, double variance);
    Colour vary(Colour value, Colour variance);

    std::minstd_rand random;
    bool running = true;
    double birthsDue = 0;
    std::optional<Vec2> lastOrigin;
    std::vector<Life> lives;
    std::vector<Particle> looks;
};

}  // namespace engine
