// What the mixer tells its renderer about one playback. Internal to the mixer.
#pragma once

#include "engine/audio/sound.h"

namespace engine {

/// The part of a playback that may change while it sounds.
struct VoiceControls {
    double gain = 0;
    double pitch = 1;
    bool paused = false;
};

struct Cue {
    int id = 0;  ///< Higher for every new playback.
    Sound sound;
    Millis position{};  ///< Where a new playback begins.
    bool looped = false;
    double pan = 0;
    VoiceControls controls;
};

}  // namespace engine
