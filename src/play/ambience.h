// The vignette and the backdrop, which glow while the player is on target and deepen as the level goes on.
#pragma once

#include "play/playContext.h"

namespace play {

class Ambience {
public:
    explicit Ambience(PlayContext& context);
    ~Ambience();
    Ambience(const Ambience&) = delete;
    Ambience& operator=(const Ambience&) = delete;

    void step(bool isOnTarget, engine::Millis dt);
    /// Once for each completed section.
    void deepen();

private:
    PlayContext& context;
    shell::Backdrop& backdrop;
    engine::Image& vignette;
    engine::Scope whileAlive;
};

}  // namespace play
