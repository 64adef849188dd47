// The sounds that the player makes: each side's instrument, and the two chord voices that swell under a target.
#pragma once

#include "levels/levelSet.h"
#include "play/playChannels.h"

namespace play {

inline constexpr double maxVolume = 0.8;

/// Two copies of one loop, so that each note fades out under the next.
class SideVoice {
public:
    /// `pitches` go by row.
    SideVoice(PlayChannels& channels, core::Side side, const std::string& loop, core::Numbered<double> pitches);
    ~SideVoice();
    SideVoice(const SideVoice&) = delete;
    SideVoice& operator=(const SideVoice&) = delete;

    /// One frame of sounding a row's note, or of falling silent for row 0.
    void play(int row);
    [[nodiscard]] int row() const { return currentRow; }

private:
    void crossfadeTo(int row);

    PlayChannels& channels;
    core::Numbered<double> pitches;
    int liveCopy;  ///< A channel, as is the other copy.
    int otherCopy;
    int currentRow = 0;
};

class ChordVoice {
public:
    /// Without a first step it starts on the key's root, and swells very slowly.
    ChordVoice(PlayChannels& channels, int channel, const levels::LevelSet& set, std::optional<int> step,
               engine::Millis sectionTime);

    /// The new step is first heard when the player is next on target.
    void startSection(std::optional<int> step, engine::Millis sectionTime);
    void swell(engine::Millis dt);
    /// One frame off target.
    void decay();

    /// The step of the key that can be heard.
    [[nodiscard]] std::optional<int> soundingStep() const { return volume > 0 ? pitchIndex : std::nullopt; }

private:
    PlayChannels& channels;
    int channel;
    const levels::MusicalKey& key;
    std::optional<int> pitchIndex;
    double increment;  ///< Volume a millisecond.
    double volume = 0;
};

}  // namespace play
