// Moves the strip: under a drag, and then on to the page and row that the drag chose.
#pragma once

#include "levelselect/levelGrid.h"

namespace levelselect {

/// The page and the row are the run state's `pageNumber` and `pageRowNumber`, which outlive it.
class Pager {
public:
    /// Puts the strip at the present page and row. `onPageChosen` follows every swipe and `goToPage`.
    Pager(engine::Group& strip, shell::Shell& shell, LevelGrid& grid, engine::Action onPageChosen);

    /// Follows one touch at a time, from its beginning.
    void onStripTouch(const engine::TouchEvent& touch);
    void goToPage(int page);
    /// Shows a little of the first world, to a player who taps the logo and does not know what to do next.
    void nudgeFromLogo();
    /// Puts the strip at its page without easing.
    void jumpToPage();

    void update(engine::Millis elapsed);

    [[nodiscard]] bool isLogoInView() const;

private:
    enum class Motion { resting, dragging, snapping };

    void drag(engine::Vec2 movement);
    void release();
    void snap();

    engine::Group& strip;
    shell::RunState& run;
    LevelGrid& grid;
    engine::Action onPageChosen;
    int lastPage;

    Motion motion = Motion::resting;
    engine::Vec2 target;
    engine::Vec2 dragDelta;  ///< Decays, so that only a drag that ends fast is a flick.
    std::optional<engine::TouchEvent> lastTouch;
};

}  // namespace levelselect
