// The mixer channels of a level, and the volumes that they come back to after a pause.
#pragma once

#include "core/numbered.h"
#include "engine/audio/mixer.h"

namespace play {

/// Everything that it plays stops when it goes.
class PlayChannels {
public:
    PlayChannels(engine::Mixer& mixer, bool isUsingSound) : mixer(mixer), isUsingSound(isUsingSound) {}
    ~PlayChannels();
    PlayChannels(const PlayChannels&) = delete;
    PlayChannels& operator=(const PlayChannels&) = delete;

    /// The loop starts silent.
    void loop(int channel, const std::string& path, double pitch = 1, double pan = 0);
    void stop(int channel) { mixer.stop(channel); }
    void setPitch(int channel, double pitch) { mixer.setPitch(channel, pitch); }
    void setVolume(int channel, double volume);
    void fade(int channel, double volume, engine::Millis time);
    /// As it is heard now, part of the way through any fade.
    [[nodiscard]] double volume(int channel) const { return mixer.volume(channel); }

    void pause();
    void resume();
    /// For good.
    void fadeAllOut();

private:
    engine::Mixer& mixer;
    bool isUsingSound;
    core::Numbered<double> allVolumes = core::Numbered<double>(engine::Mixer::planChannels, 0);
};

}  // namespace play
