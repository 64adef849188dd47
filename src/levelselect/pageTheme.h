// The colour of the page in view, which the vignette, the menu row and the background all take on.
#pragma once

#include "levelselect/galaxy.h"
#include "shell/shell.h"

namespace levelselect {

/// It lasts for the whole run, so that level select comes back from a play in the theme that it had.
class PageTheme {
public:
    explicit PageTheme(shell::Shell& shell);

    /// Turns toward the theme of the run state's page and row, unless it already has that one.
    void applyPageTheme();
    /// Starts the colour again from the edition's outline colour, as a new view does.
    void restart();
    /// Takes the background back from another scene, in the page's own colour rather than the theme's.
    void resume();

    /// One frame of easing.
    void update();
    [[nodiscard]] engine::Colour colour() const { return core::HSLtoRGB(current); }

private:
    void aimAtHandMadePage();
    void aimAtGeneratedPage();

    shell::Shell& shell;
    Galaxy galaxy;
    int themedPage = 0;
    int themedRow = 0;
    engine::Colour pageColour;
    core::HslColour vignetteTarget;  ///< Its hue may lie outside 0 to 360, to be reached the shorter way round.
    core::HslColour current;
};

}  // namespace levelselect
