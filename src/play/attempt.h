// One go at a level, from its first frame until it is finished, quit or retried.
#pragma once

#include "play/ambience.h"
#include "play/helpIndicators.h"
#include "play/playControls.h"
#include "play/playField.h"
#include "play/sectionDots.h"
#include "play/spinPrompt.h"

namespace play {

class Attempt {
public:
    /// How it can end. At most one of them is called, once, and none may destroy the attempt.
    struct Endings {
        engine::Action finish;
        engine::Action retry;
        std::function<void(engine::Millis fadeTime)> quit;
    };

    /// The play state must be fresh and the instruments built.
    Attempt(PlayContext& context, Instruments& instruments, Scoring& scoring, Endings endings);

    /// Does nothing while paused, and once the attempt is ending.
    void pauseMenu(bool isByKey = false);
    void tearDownPlayField();

private:
    void playFrame();
    void playSection(engine::Millis dt);
    void advanceSection();
    void completeLevel();

    void togglePause(bool isByKey);
    void closePauseMenu(PauseChoice choice, bool isByKey);

    PlayContext& context;
    PlayState& state;
    shell::Shell& shell;
    Instruments& instruments;
    Scoring& scoring;
    Endings endings;

    PlayChannels channels;
    Ambience ambience;
    SectionDots sectionDots;
    std::optional<PlayField> field;  ///< Until the level is complete.
    std::optional<SpinPrompt> prompt;
    std::optional<HelpIndicators> helpIndicators;
    std::optional<PauseButton> pauseButton;
    std::optional<PauseOverlay> overlay;
    PlayControls controls;

    engine::FrameClock frameClock;
    engine::Scope whileAlive;
    engine::Task frames;
};

}  // namespace play
