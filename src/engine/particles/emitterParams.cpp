/*
 * Reads the settings of a particle emitter from a JSON file. `readEmitterFile` opens and parses
 * the file, and `toParams` looks up each setting by its key. Failure to open the file and errors
 * in its JSON both surface as a `std::runtime_error` that names the file.
 */
#include "engine/particles/emitterParams.h"

#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

EmitterParams toParams(const nlohmann::json& json) {
    // A missing key gives 0, but a key with a value of the wrong type throws. The default also
    // sets the type that is read: 0.0 keeps a fraction such as 0.5, which a plain 0 would cut to
    // 0.
    const auto number = [&](const std::string& key) { return json.value(key, 0.0); };
    // One name stands for two keys: "gravity" reads "gravityX" and "gravityY".
    const auto vector = [&](const std::string& key) { return Vec2{number(key + "X"), number(key + "Y")}; };
    const auto colour = [&](const std::string& key) {
        // A colour whose keys are all missing comes out with alpha 0, unlike a default `Colour`,
        // whose alpha is 1.
        return Colour{number(key + "Red"), number(key + "Green"), number(key + "Blue"), number(key + "Alpha")};
    };
    return {
        .textureFileName = json.value("textureFileName", ""),
        .maxParticles = json.value("maxParticles", 0),
        .particleLifespan = number("particleLifespan"),
        .particleLifespanVariance = number("particleLifespanVariance"),
        .angle = number("angle"),
        .angleVariance = number("angleVariance"),
        .speed = number("speed"),
        .speedVariance = number("speedVariance"),
        .gravity = vector("gravity"),
        .radialAcceleration = number("radialAcceleration"),
        .tangentialAcceleration = number("tangentialAcceleration"),
        .sourcePositionVariance = vector("sourcePositionVariance"),
        .startParticleSize = number("startParticleSize"),
        .startParticleSizeVariance = number("startParticleSizeVariance"),
        .finishParticleSize = number("finishParticleSize"),
        .finishParticleSizeVariance = number("finishParticleSizeVariance"),
        .rotationStart = number("rotationStart"),
        .rotationStartVariance = number("rotationStartVariance"),
        .rotationEnd = number("rotationEnd"),
        .rotationEndVariance = number("rotationEndVariance"),
        .startColor = colour("startColor"),
        .startColorVariance = colour("startColorVariance"),
        .finishColor = colour("finishColor"),
        .finishColorVariance = colour("finishColorVariance"),
        .fadeIn = number("fadeIn"),
        .additive = json.value("additive", false),
    };
}

}  // namespace

EmitterParams readEmitterFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("Cannot open the emitter file {}", file.string()));
    try {
        return toParams(nlohmann::json::parse(stream));
    } catch (const nlohmann::json::exception& error) {
        // Catches malformed text and values of the wrong type alike, since `toParams` runs inside
        // the `try` too. Callers need to handle only one type of exception for a bad file.
        throw std::runtime_error(fmt::format("Cannot read the emitter file {}: {}", file.string(), error.what()));
    }
}

}  // namespace engine
