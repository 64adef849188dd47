// Plays sounds on numbered channels, each with a volume of its own that can be set or faded.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/time/duration.h"

namespace engine {

class MixRenderer;
class SoundDevice;

enum class AudioOutput {
    device,    ///< The machine's sound device. Without one, a warning and silence.
    captured,  ///< The same mix, made by `advance` and kept for `takeCaptured`.
    silent,    ///< No samples at all, though playbacks and fades run their course.
};

struct PlayOptions {
    std::optional<int> channel;  ///< None means any free channel outside the plan, at full volume.
    bool looped = false;
    double pitch = 1;  ///< The ratio to the sound's own speed.
    double pan = 0;    ///< From -1 (left) to 1 (right). Stereo sounds keep their own image.
};

/// A sound on a channel.
struct Playback {
    Sound sound;
    int channel = 0;
    bool looped = false;
    double pitch = 1;
    double pan = 0;
    bool paused = false;  ///< By `pause`, not by `pauseAll`.
    Millis position{};
};

/// All that is asked for between two calls of `advance` is heard together, and none of it clicks.
/// Volumes run from 0 to 1. A channel number that doesn't exist throws.
class Mixer {
public:
    /// Channels 1 to this one are the app's to plan.
    static constexpr int planChannels = 32;

    Mixer(std::filesystem::path resourceFolder, AudioOutput output);
    ~Mixer();

    /// Takes an Ogg or CAF file of any length. Throws when it is missing or broken.
    [[nodiscard]] Sound loadSound(const std::string& path);

    /// Replaces what the channel was playing, and returns the channel.
    int play(Sound sound, const PlayOptions& options = {});
    /// Also cancels the channel's fade.
    void stop(int channel);
    void pause(int channel);
    void resume(int channel);
    /// A position past the end wraps round in a loop.
    void seek(int channel, Millis position);
    void setPitch(int channel, double pitch);

    /// A volume starts at 1 and outlasts the channel's sounds. Setting it cancels a running fade.
    void setVolume(int channel, double volume);
    [[nodiscard]] double volume(int channel) const;
    /// Replaces a running fade. The sound plays on even at 0.
    void fade(int channel, double to, Millis duration);
    /// Fades to 0 and then stops the sound.
    void fadeOut(int channel, Millis duration);

    void setMasterVolume(double volume);
    [[nodiscard]] double masterVolume() const { return master; }

    /// Holds every sound and fade. These two are heard without a call of `advance`.
    void pauseAll();
    /// A channel that was paused on its own stays paused.
    void resumeAll();

    /// Moves fades and playbacks on. Called at the end of every step, so that the step's sounds start at once.
    void advance(Millis elapsed);

    /// What the channel holds, paused or not.
    [[nodiscard]] std::optional<Playback> playback(int channel) const;
    /// True when the channel holds a sound that is not paused in either way.
    [[nodiscard]] bool isPlaying(int channel) const;
    [[nodiscard]] int loadedSoundCount() const;
    /// Hands over the interleaved stereo samples made since the last call, when the output is captured.
    [[nodiscard]] std::vector<float> takeCaptured();

    /// Told of each sound as it starts.
    std::function<void(const Playback&)> onPlay;

private:
    static constexpr int poolChannels = 16;

    struct Fade {
        double from = 0;
        double to = 0;
        Millis duration{};
        Millis elapsed{};
        bool thenStop = false;
    };

    struct Channel {
        double volume = 1;
        std::optional<Fade> fade;
        std::optional<Playback> playback;
        int cueId = 0;  ///< The renderer's name for the playback.

        void advanceFade(Millis elapsed);
        void advancePlayback(Millis elapsed);
    };

    Channel& at(int channel) { return channels.at(channel - 1); }
    [[nodiscard]] const Channel& at(int channel) const { return channels.at(channel - 1); }
    int claimPoolChannel();
    void step(Millis elapsed);
    void publish();
    void capture(Millis elapsed);

    std::filesystem::path folder;
    std::map<std::string, std::weak_ptr<const SoundFile>> sounds;
    std::array<Channel, planChannels + poolChannels> channels;
    double master = 1;
    bool allPaused = false;
    int lastCueId = 0;

    std::unique_ptr<MixRenderer> renderer;  ///< None when silent.
    std::unique_ptr<SoundDevice> device;    ///< None when silent or captured.
    std::vector<float> captured;
    double framesOwed = 0;
};

}  // namespace engine
