// The grid with its sides and chord voices, played section by section.
#pragma once

#include <deque>

#include "play/playSide.h"

namespace play {

class PlayField {
public:
    /// The instruments must have been built.
    PlayField(PlayContext& context, Instruments& instruments, PlayChannels& channels);

    /// One frame of every side and of the energy bars. On target means that all the sides are.
    Aim step(engine::Millis dt);
    /// How much of the section has been held without a break. It is complete once this passes 1.
    [[nodiscard]] double fill() const { return energy; }
    /// Moves `subLevel` on. There must be another section.
    void startNextSection();

    /// The only one, on a level with one instrument.
    [[nodiscard]] const Column& firstColumn() const { return sides.front().column; }

private:
    void addFrame();
    void showDebugText();

    PlayContext& context;
    engine::Owned<engine::Group> gridFrame;
    std::deque<PlaySide> sides;
    std::vector<ChordVoice> chordVoices;
    double energy;
    engine::Owned<engine::Text> debugText;
};

}  // namespace play
