// Makes particle emitters from the emitter files, in a way that lets them be made again with another texture.
#pragma once

#include <string>

#include "engine/display/display.h"
#include "engine/display/emitter.h"

namespace core {

struct DesignedEmitter {
    engine::Ref<engine::Emitter> node;
    engine::Vec2 base;  ///< The rest position, from which tilt moves it.

    /// The emitter's own table: what callers set on it carries over to the emitter that `changeImage` makes from it.
    [[nodiscard]] engine::EmitterParams& emitterParams() const { return node->particles.params; }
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

    /// Lets the emitter fade away as it runs, and returns a new one, made from its table with another texture. An
    /// empty one stays empty.
    [[nodiscard]] DesignedEmitter changeImage(DesignedEmitter emitter, const std::string& textureFileName) const;

private:
    engine::Display& display;
};

}  // namespace core
