/*
 * Derives a theme colour from the page and row, and eases the visible colour toward it.
 * `applyPageTheme` sets the target and informs the background, `update` moves `current` a step
 * closer each frame, and `colour()` reads the result. Row 0 takes its colours from the edition,
 * later rows from the level catalogue.
 */
#include "levelselect/pageTheme.h"

#include "core/utils.h"
#include "levelselect/levelLook.h"
#include "levelselect/stripLayout.h"

namespace levelselect {
namespace {

// Closes 5% of the gap per call, so 0 heading for 100 goes to 5 and then 9.75. Without the snap it
// would creep on without quite arriving.
void easeToward(double& value, double target) {
    constexpr double rate = 0.05;
    constexpr double snapWindow = 0.1;
    value += rate * (target - value);
    if (std::abs(target - value) < snapWindow) value = target;
}

}  // namespace

// `vignetteTarget` is computed from `pageColour`, so their order of declaration matters. `current`
// gets its starting colour from `restart()`.
PageTheme::PageTheme(shell::Shell& shell)
    : shell(shell),
      galaxy(shell.engine.display, shell.backdrop),
      pageColour(levels::pageColour(shell.platform.edition, 0)),
      vignetteTarget(core::rgb_to_hsl(pageColour)) {}

void PageTheme::applyPageTheme() {
    const shell::RunState& run = shell.run;
    if (run.pageNumber == themedPage && run.pageRowNumber == themedRow) return;
    themedPage = run.pageNumber;
    themedRow = run.pageRowNumber;

    // Page 3 of row 2 gives 3 + 2 * `maxWorlds`. On a page that is no world the last number
    // stands.
    if (isWorldPage(themedPage)) shell.run.worldNumber = themedPage + levels::maxWorlds * themedRow;
    themedRow == 0 ? aimAtHandMadePage() : aimAtGeneratedPage();
    galaxy.show(themedRow, pageColour);
}

void PageTheme::restart() {
    current = core::rgb_to_hsl(levels::outlineColor(shell.platform.edition));
}

void PageTheme::resume() {
    galaxy.resume(levels::pageColour(shell.platform.edition, shell.run.pageNumber));
}

void PageTheme::update() {
    easeToward(current.h, vignetteTarget.h);
    easeToward(current.s, vignetteTarget.s);
    easeToward(current.l, vignetteTarget.l);
    // Current and target shift by the same amount, so the gap and its direction survive: 365
    // heading for 380 becomes 5 heading for 20.
    const double wrap = core::flooredMod(current.h, 360) - current.h;
    current.h += wrap;
    vignetteTarget.h += wrap;
    if (shell.platform.isSpinnerEdition()) galaxy.followTilt(shell.run.tilt);
}

void PageTheme::aimAtHandMadePage() {
    if (isWorldPage(themedPage)) shell.backdrop.setWorldColors(themedPage);
    pageColour = levels::pageColour(shell.platform.edition, themedPage);
    const double from = vignetteTarget.h;
    vignetteTarget = core::rgb_to_hsl(pageColour);
    // From 350 to a hue of 10 the difference is 20, so the target becomes 370 and the colour
    // passes through 360 instead of going back round the wheel.
    vignetteTarget.h = from + core::smallestAngleDiff(vignetteTarget.h, from);
}

void PageTheme::aimAtGeneratedPage() {
    // World pages start at 1, hence the subtraction: page 1 takes the row's first level.
    const int firstLevel = firstLevelOf(themedRow) + (themedPage - 1) * levels::levelsPerWorld;
    vignetteTarget =
        isWorldPage(themedPage) ? levelColour(shell.data.catalogue, firstLevel) : core::rgb_to_hsl(engine::white);
    pageColour = core::HSLtoRGB(vignetteTarget);
}

}  // namespace levelselect
