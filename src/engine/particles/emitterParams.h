// The settings of a particle emitter, and the JSON file that holds them.
#pragma once

#include <filesystem>
#include <string>

#include "engine/maths/colour.h"
#include "engine/maths/vec2.h"

namespace engine {

/// Times are in seconds, lengths in content units and angles in degrees clockwise from the x axis.
/// Each particle draws its own values evenly from a setting plus or minus its variance.
struct EmitterParams {
    std::string textureFileName;
    int maxParticles = 0;  ///< Also how many are born in one lifespan.
    double particleLifespan = 0;
    double particleLifespanVariance = 0;

    double angle = 0;
    double angleVariance = 0;
    double speed = 0;
    double speedVariance = 0;
    Vec2 gravity;
    double radialAcceleration = 0;      ///< Away from where the emitter stood at the particle's birth.
    double tangentialAcceleration = 0;  ///< Clockwise around that place.
    Vec2 sourcePositionVariance;

    double startParticleSize = 0;
    double startParticleSizeVariance = 0;
    double finishParticleSize = 0;
    double finishParticleSizeVariance = 0;

    double rotationStart = 0;
    double rotationStartVariance = 0;
    double rotationEnd = 0;
    double rotationEndVariance = 0;

    Colour startColor = white;
    Colour startColorVariance = grey(0, 0);
    Colour finishColor = white;
    Colour finishColorVariance = grey(0, 0);

    double fadeIn = 0;      ///< The fraction of a particle's life over which its alpha rises from 0.
    bool additive = false;  ///< Whether particles add their light to what lies behind them.
};

/// Reads a flat JSON object, whose keys spell out components ("gravityX", "startColorVarianceRed").
/// A missing key counts as 0. Throws when the file is missing or malformed.
EmitterParams readEmitterFile(const std::filesystem::path& file);

}  // namespace engine
