// Everything that level select shows, the way that input takes through it, and the order in which it moves.
#pragma once

#include "levelselect/cheatTouch.h"
#include "levelselect/debugSquare.h"
#include "levelselect/launcher.h"
#include "levelselect/logo.h"
#include "levelselect/menuRow.h"
#include "levelselect/pageMarks.h"
#include "levelselect/pageTheme.h"
#include "levelselect/pager.h"
#include "levelselect/ratePage.h"
#include "levelselect/resultShow.h"
#include "shell/vignette.h"

namespace levelselect {

/// What level select keeps from one view to the next.
struct Lasting {
    Lasting(shell::Shell& shell, services::Services& services) : theme(shell), launcher(shell, services.adverts) {}

    PageTheme theme;
    Launcher launcher;
    LogoPulse logoPulse;
};

/// It goes with the scene's view.
class Pages {
public:
    Pages(engine::Group& view, shell::Shell& shell, services::Services& services, Lasting& lasting);

    void enter();
    void exit();
    void levelSelectFrame(engine::Millis elapsed);
    void playUnlockAnimation(int level) { grid.playUnlockAnimation(level); }

    [[nodiscard]] bool isBusy() const { return shell.run.isLaunching || result->holdsInput(); }

private:
    bool accepts(engine::PointerSource source);
    bool onStripTouch(const engine::TouchEvent& touch);
    bool onStripTap(const engine::TapEvent& tap);
    /// A listener that takes its taps, and runs `action` on those that the scene accepts.
    engine::PointerListener<engine::TapEvent> whenTapped(engine::Action action);
    void onPageChosen();
    void resizeLevelSelect();

    shell::Shell& shell;
    Lasting& lasting;
    const sheets::ImageSheet sheet;

    // The layers, back to front. The vignette lies over them all.
    const engine::Owned<engine::Group> layers;
    const engine::Ref<engine::Box> swipeArea;
    const engine::Ref<engine::Group> pageStrip;
    const engine::Ref<engine::Group> hudGroup;
    shell::Vignette vignette;

    LevelGrid grid;
    Pager pager;
    std::optional<RatePage> ratePage;
    std::unique_ptr<Logo> logo;
    PageMarks marks;
    MenuRow menu;
    std::optional<DebugSquare> debugSquare;
    std::unique_ptr<ResultShow> result;
    CheatTouch cheatTouch;
    engine::Scope whileAlive;
};

}  // namespace levelselect
