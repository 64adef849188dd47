/*
 * Reads emitter files into parameter tables and starts emitters from them on the display's stage.
 * The other ways to make an emitter all end in newEmitterWithParams.
 */
#include "core/particleDesigner.h"

namespace core {

engine::EmitterParams ParticleDesigner::loadParams(const std::filesystem::path& file,
                                                   const std::string& texturePrefix) const {
    auto params = engine::readEmitterFile(display.resource(file));
    params.textureFileName.insert(0, texturePrefix);
    return params;
}

DesignedEmitter ParticleDesigner::newEmitter(const std::filesystem::path& file) const {
    return newEmitterWithParams(loadParams(file));
}

DesignedEmitter ParticleDesigner::newEmitterWithParams(const engine::EmitterParams& params) const {
    const engine::Vec2 centre = display.viewport.contentSize / 2;
    // The start position is also returned as the base, so that tilt has a point to move from.
    return {display.stage->addEmitter(params, centre), centre};
}

DesignedEmitter ParticleDesigner::changeImage(DesignedEmitter emitter, const std::string& textureFileName) const {
    if (!emitter.node) return emitter;
    // A reference into the old emitter's table, so changes that callers made there reach the new
    // emitter.
    engine::EmitterParams& params = emitter.emitterParams();
    params.textureFileName = textureFileName;  // the old one keeps the texture that it has loaded
    emitter.node->fadeAway(3000ms);
    return newEmitterWithParams(params);
}

}  // namespace core
