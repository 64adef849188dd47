/*
 * Shows a full-screen overlay in one of two designs and keeps pointers from reaching what lies
 * behind it. Opening builds the group unseen and fades it in; closing fades it out and only then
 * drops the group and clears the shared flag. The group itself is the record of being open, so
 * isOpen and that flag change together at the end of a close.
 */
#include "screens/exitPopup.h"

#include "screens/controls.h"
#include "shell/hand.h"

namespace screens {

using engine::Vec2;
using shell::contentCentre;

void ExitPopup::open() {
    engine::Display& display = shell.engine.display;
    // Ends touches already under way, which would otherwise carry on beneath the overlay.
    display.pointers.cancelAll();
    shell.run.isExitPopupOpen = true;
    group = display.stage->addGroup();
    group->name = "exitPopup";
    // The group starts at alpha 0, and this lets it catch pointers from the first moment of the
    // fade. Both listeners return true to swallow them.
    group->isHitTestable = true;
    group->onTouch([](const engine::TouchEvent&) { return true; });
    group->onTap([](const engine::TapEvent&) { return true; });

    const bool isConsole = shell.platform.isGameStick;
    isConsole ? buildForConsole() : buildForDesktop();
    group->alpha = 0;
    group->animate({.time = isConsole ? 500ms : 1000ms, .alpha = 1, .easing = engine::Easing::outExpo});
}

// A second call during the fade is ignored, so repeated key presses don't restart it.
void ExitPopup::close() {
    if (!isOpen() || closing.isActive()) return;
    const auto finish = [this] {
        group.reset();
        shell.run.isExitPopupOpen = false;
    };
    closing = group->animate({.time = 250ms, .alpha = 0, .easing = engine::Easing::outExpo, .then = finish});
}

// The panel covers the middle half of the content, from 0.25 to 0.75 of its height, and the
// question and icons are placed within that range as fractions of the full height.
void ExitPopup::buildForConsole() {
    constexpr engine::Colour ink = core::rgb255(60, 60, 60);
    constexpr Vec2 iconSize = engine::square(100);
    constexpr double spacing = 110;

    addCover(*group, ink.withAlpha(60 * core::colour255));
    const auto panel = group->addRoundedRect(
        20, {.at = contentCentre, .size = shell::contentSize / 2, .fill = core::rgb255(220, 220, 220)});
    panel->strokeWidth = 10;
    panel->stroke = ink;
    group->addText("Exit?", {.size = 60}, {.at = {contentCentre.x, 0.36 * shell::contentHeight}, .fill = ink});

    // Places an icon with its controller button 110 units below. Both are 100 high, which leaves a
    // gap of 10.
    const auto addChoice = [&](double offset, const char* icon, const char* button) {
        const Vec2 at{contentCentre.x + offset, 0.52 * shell::contentHeight};
        group->addImage(icon, {.at = at, .size = iconSize, .fill = ink});
        group->addImage(button, {.at = at + Vec2{0, spacing}, .size = iconSize});
    };
    addChoice(-spacing, "images/newUI/tick.png", "images/gamestick/button_a_grey.png");
    addChoice(spacing, "images/newUI/back.png", "images/gamestick/button_b_grey.png");
}

void ExitPopup::buildForDesktop() {
    addCover(*group, engine::white);
    group->addImage("images/exit_a200.png", {.at = contentCentre, .size = engine::square(300)});
    // The hand's centre lies three quarters of its size to the left of the picture's centre and as
    // far below it.
    shell::addFocusHand(*group, shell.platform, {.at = contentCentre + shell::focusHandSize * Vec2{-0.75, 0.75}});
}

}  // namespace screens
