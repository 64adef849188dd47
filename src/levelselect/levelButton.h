// One level on the strip: its ring or spinner, what the player has earned on it, and its lock.
#pragma once

#include <optional>

#include "levelselect/energyBars.h"
#include "levelselect/starSlots.h"
#include "shell/shell.h"

namespace levelselect {

class LevelButton {
public:
    /// It answers as a locked level until `refreshLock` or `markLock`.
    LevelButton(engine::Group& strip, shell::Shell& shell, const sheets::ImageSheet& sheet, int level);

    [[nodiscard]] bool isLocked() const { return locked; }
    /// Takes the level's lock from the progress, without a change of look.
    void markLock();
    /// Takes the level's lock from the progress, and shows it.
    void refreshLock();
    void playUnlockAnimation();

    /// One frame of turning, swelling and following the tilt.
    void move();
    /// `lightness` is the phase of the pulse that all unplayed levels share.
    void paint(double lightness);
    /// Sets how fast it turns from the number of its stars or full bars.
    void turnFor(int marks);
    /// Swells once, briefly.
    void bump();

    void growAway(engine::Action then);
    void shrinkAway();
    /// Undoes a launch, and any dimming.
    void restore();

    const int level;
    const core::HslColour colour;
    const bool hasAdButton;
    const engine::Owned<engine::Group> group;
    std::optional<StarSlots> stars;  ///< Spinner edition.
    std::optional<EnergyBars> bars;  ///< Ring edition.

private:
    void buildSpinner();
    void buildRing(const sheets::ImageSheet& sheet);
    /// The stars or the bars, which take the lock's place.
    [[nodiscard]] engine::Group& earnings() const { return stars ? *stars->group : *bars->group; }
    [[nodiscard]] bool isUnlockedInProgress() const { return shell.data.progress.unlockedLevels[level] == true; }
    void swell();

    shell::Shell& shell;
    engine::Ref<engine::Image> buttonRing;  ///< The ring or the spinner.
    engine::Ref<engine::Group> lockTag;
    bool locked = true;
    double speed = 0;  ///< Degrees a frame.
    double targetScale = 1;
    double currentScale = 1;
    double swellPhase = -1;
};

}  // namespace levelselect
