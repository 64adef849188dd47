/*
 * Builds the level select view and moves it frame by frame. Touches and taps on an invisible box
 * of the screen's size lead to the pager and the launcher, while the logo, the page marks and the
 * rate page get their taps through whenTapped; both ways ask accepts. The pager reports back
 * through onPageChosen, which brings the backdrop, theme, marks and total into line. The earned
 * points in the run state link enter with the frames: enter reads them for the time bar, and
 * StarFlight sets them to 0 in its first update, so enter has to come first.
 */
#include "levelselect/pages.h"

#include "levelselect/barFill.h"
#include "levelselect/paging.h"
#include "levelselect/starFlight.h"

namespace levelselect {

using engine::TapEvent;
using engine::TouchEvent;

// Members are built in the order of their declaration, and later ones hold on to earlier ones: the
// pager takes the grid, and the result show made in the body takes the menu's total.
Pages::Pages(engine::Group& view, shell::Shell& shell, services::Services& services, Lasting& lasting)
    : shell(shell),
      lasting(lasting),
      sheet(shell.loadSheet("ImagesLS")),
      layers(view.addGroup()),
      swipeArea(layers->addRect({.at = shell::contentCentre,
                                 .size = shell.geometry.screenSize(),
                                 .isVisible = false,
                                 .isHitTestable = true})),
      pageStrip(layers->addGroup()),
      hudGroup(layers->addGroup()),
      vignette(view, shell, 0.5),
      grid(*pageStrip, shell, sheet),
      pager(*pageStrip, shell, grid, [this] { onPageChosen(); }),
      logo(makeLogo(*pageStrip, shell, sheet, lasting.logoPulse, whenTapped([this] { pager.nudgeFromLogo(); }))),
      marks(*hudGroup, shell, [this](int page) { return whenTapped([this, page] { pager.goToPage(page); }); }),
      menu(*hudGroup, shell, services, sheet, [this](const TapEvent& tap) { return accepts(tap.source); }),
      cheatTouch(shell, services.analytics, grid),
      whileAlive(shell.engine.clock) {
    const shell::Platform& platform = shell.platform;
    pageStrip->name = "pageStrip";
    grid.build();
    vignette.show(shell.data.settings.vigIsOn);
    if (hasRatePage(platform)) {
        ratePage.emplace(*pageStrip, platform, whenTapped([&services] { services.sharing.openReview(); }));
    }
    if (platform.isDebug) debugSquare.emplace(*hudGroup, shell.geometry, lasting.launcher.debugTapMode);
    if (platform.isSpinnerEdition()) {
        result = std::make_unique<StarFlight>(shell, services.games, grid, menu.total);
    } else {
        result = std::make_unique<BarFill>(shell, services.games, grid, menu.total);
    }
    if (platform.isWindows32) {
        // The vignette hangs on the view itself and not on the layers, so it does not take part in
        // this fade.
        layers->alpha = 0;
        layers->animate({.time = 1000ms, .alpha = 1});
    }

    swipeArea->onTouch([this](const TouchEvent& touch) { return onStripTouch(touch); });
    swipeArea->onTap([this](const TapEvent& tap) { return onStripTap(tap); });
    // Not the hook of the current scene: the window can also change while a menu screen lies over this view.
    whileAlive.on(shell.engine.events.resize, [this] { resizeLevelSelect(); });
}

void Pages::enter() {
    grid.restore();
    vignette.show(shell.data.settings.vigIsOn);
    presentTimeBar(shell.timeBar, shell.run.pointsEarned > 0);
    countWorldBars(shell);
    shell.backdrop.aimAtPageOpacity();
    grid.checkUnlocks();
}

void Pages::exit() {
    if (!shell.run.toGame) whileAlive.after(1000ms, [this] { pager.jumpToPage(); });
}

// The order matters. The theme moves first, so that the vignette and the menu take this frame's
// colour, and the pager comes before the marks and the rate page, which read the strip's position.
// A paused run skips all of it, the result show included.
void Pages::levelSelectFrame(engine::Millis elapsed) {
    if (shell.run.isPaused) return;
    lasting.theme.update();
    vignette.image->fill = lasting.theme.colour();
    menu.update(lasting.theme.colour());
    result->update(elapsed);

    pager.update(elapsed);
    marks.update(pageStrip->position.x);
    // In the spinner edition this is true in every frame; elsewhere it turns false while a result
    // is still being counted.
    grid.update(shell.platform.isSpinnerEdition() || !result->isUnderWay());
    logo->update(elapsed);
    if (ratePage) ratePage->update();
}

bool Pages::accepts(engine::PointerSource source) {
    return shell.run.acceptPointer(source) && !isBusy();
}

bool Pages::onStripTouch(const TouchEvent& touch) {
    // A release is always taken, or the strip would be left hanging between pages.
    if (!accepts(touch.source) && !touch.isRelease()) return false;
    shell.videoHand.videoTouch(touch);
    if (touch.phase == engine::TouchPhase::began) {
        swipeArea->takeFocus(touch.id);
        if (pager.isLogoInView()) lasting.logoPulse.arm();
    }
    pager.onStripTouch(touch);
    // A result can still be under way after input is accepted again: with stars, when the last one
    // has landed but waits to be counted.
    if (shell.run.isDebugUnlock && !result->isUnderWay()) cheatTouch.onTouch(touch);
    return true;
}

bool Pages::onStripTap(const TapEvent& tap) {
    LevelButton* button = grid.buttonAt(tap.point);
    if (button && accepts(tap.source)) lasting.launcher.onLevelTap(grid, *button);
    // The tap counts as taken even if it missed every button or was refused.
    return true;
}

engine::PointerListener<TapEvent> Pages::whenTapped(engine::Action action) {
    // Acceptance is judged at each tap, not when the listener is made. The listener keeps a
    // pointer to this object and must not be called after it is gone.
    return [this, action = std::move(action)](const TapEvent& tap) {
        if (accepts(tap.source)) action();
        return true;
    };
}

void Pages::onPageChosen() {
    shell.backdrop.aimAtPageOpacity();
    lasting.theme.applyPageTheme();
    marks.refreshLabel();
    menu.total.refreshTotalLabel();  // a new row counts the stars again
}

void Pages::resizeLevelSelect() {
    swipeArea->size = shell.geometry.screenSize();
    marks.relayout();
    menu.relayout();
}

}  // namespace levelselect
