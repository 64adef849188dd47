// Makes particle emitters from the emitter files, in a way that lets them be made again with another texture.
#pragma once

#include <string>

#include "engine/display/display.h"
#include "engine/display/emitter.h"

namespace core {

struct DesignedEmitter {
    engine::Ref<engine::Emitter> node;
    engine::EmitterParams emitterParams;  ///< As designed: what is set on the live emitter does not come back here.
    engine::Vec2 base;                    ///< The rest position, from which tilt moves it.
};

class ParticleDesigner {
public:
    explicit ParticleDesigner(engine::Display& display) : display(display) {}

    /// `file` is absolute, or relative to the resource folder, where the app's own copy comes first. Throws when it is
    /// missing or damaged.
    [[nodiscard]] engine::EmitterParams loadParams(const std::filesystem::path& file,
                                                   const std::string& texturePrefix = "") const;

    /// A new emitter is running, at the content centre, in front of every scene.
    [[nodiscard]] DesignedEmitter newEmitter(const std::filesystem::path& file) const;
    [[nodiscard]] DesignedEmitter newEmitterWithParams(const engine::EmitterParams& params) const;

    /// Lets the emitter fade away, and returns a new one with another texture. An empty one stays empty.
    [[nodiscard]] DesignedEmitter changeImage(DesignedEmitter emitter, const std::string& textureFileName) const;

private:
    engine::Display& display;
};

}  // namespace core
