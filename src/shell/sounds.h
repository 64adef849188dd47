// The channel plan, the interface sounds and the background music.
#pragma once

#include <optional>
#include <string_view>

#include "core/random.h"
#include "core/soundFormat.h"
#include "engine/audio/mixer.h"
#include "engine/time/scope.h"
#include "shell/switches.h"

namespace shell {

namespace channels {
inline constexpr int music = 1;
inline constexpr int interface = 2;
inline constexpr int firstChord = 3;  ///< And the one after it. From here up, the channels are the play scene's.
inline constexpr int drone = 10;
inline constexpr int barFill = 18;
inline constexpr int perfect = 19;
inline constexpr int firstVoice = 20;  ///< Two for the left side, then two for the right.
inline constexpr int last = engine::Mixer::planChannels;
}  // namespace channels

inline constexpr double musicVolume = 0.66;
inline constexpr double interfaceVolume = 0.5;

class Sounds {
public:
    Sounds(engine::Mixer& mixer, engine::Clock& clock, core::SoundFormat format, const Switches& switches)
        : mixer(mixer), format(std::move(format)), switches(switches), pendingPause(clock) {}

    /// Loads the named sound for this one playback. Silent in a build without sound.
    void play(std::string_view name, const engine::PlayOptions& options = {.channel = channels::interface});
    void playButton() { play("button"); }

    /// The music starts silent, somewhere in its first minute; level select fades it in.
    void startMusic(core::Random& random);
    void pauseBGM();
    void resumeBGM();

    /// Where the latest sound started.
    std::optional<int> SFXChannel;

private:
    engine::Mixer& mixer;
    core::SoundFormat format;
    const Switches& switches;
    engine::Scope pendingPause;
};

}  // namespace shell
