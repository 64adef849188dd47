/*
 * Builds the pause button and the overlay, and turns presses on them into callbacks. Touches go
 * through `onPress`, which reports a `PauseChoice` at once. A controller works in two steps:
 * `pointHand` stores a choice, and `handChoice` gives it back when a select key asks. The
 * overlay's handlers belong to `whileOpen`, so they end with the overlay, while its nodes stay
 * behind to fade.
 */
#include "play/pauseMenu.h"

#include "shell/hand.h"

namespace play {
namespace {

using engine::Vec2;
using shell::contentCentre;
using shell::contentWidth;

constexpr engine::Millis overlayFadeTime = 250ms;

// What a node answers for a touch that it isn't tracking: `passThrough` returns false and leaves
// it to others, `stopHere` returns true and keeps it from what lies beneath.
enum class OtherTouches { passThrough, stopHere };

/// A press must begin on what it ends on, so that lifting a finger that was playing presses nothing.
engine::Task onPress(engine::Node& node, shell::RunState& run, OtherTouches others, engine::Action action) {
    // `pressedBy` lives in the handler itself, so each node tracks its own touch. `run` is held by
    // reference and must outlive the handler.
    return node.onTouch([&run, others, action = std::move(action),
                         pressedBy = std::optional<int>()](const engine::TouchEvent& touch) mutable {
        if (!run.acceptPointer(touch.source)) return false;
        // The latest touch to begin takes over: if finger 2 lands after finger 1, lifting 1 does
        // nothing and lifting 2 runs the action.
        if (touch.phase == engine::TouchPhase::began) pressedBy = touch.id;
        // While `pressedBy` is empty it equals no id, so a touch that slid in from elsewhere ends
        // here.
        if (touch.id != pressedBy) return others == OtherTouches::stopHere;
        // The action may destroy the overlay that keeps this handler, so nothing captured is read
        // after it.
        if (touch.phase == engine::TouchPhase::ended) action();
        return true;
    });
}

}  // namespace

PauseButton::PauseButton(const PlayContext& context, engine::Action onPressed)
    : geometry(context.shell.geometry), group(context.playGroups.buttonGroup->addGroup()) {
    // The bars span -75 to -55 and -50 to -30, measured from the group's x, which `relayout` puts
    // at the right edge of the visible area.
    for (const double x : {-75.0, -50.0}) {
        group->addImage(shell::barImage, {.at = {x, 20},
                                          .size = Vec2{20, 65},
                                          .anchor = engine::anchors::topLeft,
                                          .fill = context.values.emptyDotColour});
    }
    // An unseen box takes the touches. It spans -97.5 to -10 across and 10 to 94.5 down, so a
    // finger that just misses the bars still counts.
    const auto pauseButton = group->addRect({.at = {-10, 10},
                                             .size = Vec2{87.5, 84.5},
                                             .anchor = engine::anchors::topRight,
                                             .isVisible = false,
                                             .isHitTestable = true});
    onPress(*pauseButton, context.shell.run, OtherTouches::passThrough, std::move(onPressed));
    group->name = "pauseButton";
    relayout();
}

PauseOverlay::PauseOverlay(const PlayContext& context, bool hasHand, const std::function<void(PauseChoice)>& onTouched)
    : group(context.playGroups.pauseGroup->addGroup()), whileOpen(context.clock()) {
    shell::Shell& shell = context.shell;
    const auto offer = [&](engine::Node& node, const char* name, PauseChoice choice) {
        node.name = name;
        // The handler copies `onTouched` and the choice, because the reference is only sure to
        // last for the constructor's call.
        whileOpen.keep(onPress(node, shell.run, OtherTouches::stopHere, [onTouched, choice] { onTouched(choice); }));
    };

    // The screen is added before the buttons so that it lies behind them; a press that misses both
    // buttons lands on it and resumes.
    const auto screen =
        group->addRect({.at = contentCentre, .size = shell.geometry.screenSize(), .fill = context.values.pause.screen});
    whileOpen.on(shell.hooks.currentSceneResize, [screen, &shell] { screen->size = shell.geometry.screenSize(); });
    offer(*screen, "screen", PauseChoice::resume);
    offer(*addButton(context, 0.25 * contentWidth, "reload", Vec2{0.14, 0.13} * contentWidth), "retry",
          PauseChoice::retry);
    offer(*addButton(context, 0.75 * contentWidth, "levelSelect", Vec2{0.18, 0.12} * contentWidth), "ls",
          PauseChoice::leave);

    if (hasHand) {
        pauseHand =
            shell::addFocusHand(*group, shell.platform, {.at = {0, contentCentre.y + 0.75 * shell::focusHandSize.y}});
        pauseHand->name = "pauseHand";
        // `mode` starts as `leave`, so the hand first points at level select.
        pointHand(mode);
    }
    group->alpha = 0;
    group->animate({.time = overlayFadeTime, .alpha = 1});
}

PauseOverlay::~PauseOverlay() {
    // `group` is a `Ref` and not an `Owned`, so the nodes outlast this object and can finish their
    // fade.
    group->fadeAway(overlayFadeTime);
}

std::optional<PauseChoice> PauseOverlay::handChoice() const {
    // `mode` holds a choice even without a hand, so it must not be given out as one that the
    // player made.
    return pauseHand ? std::optional(mode) : std::nullopt;
}

void PauseOverlay::pointHand(PauseChoice choice) {
    constexpr double retryX = contentCentre.x - 0.33 * contentWidth - shell::focusHandSize.x / 2;
    constexpr double menuX = contentCentre.x + 0.2 * contentWidth - shell::focusHandSize.x / 2;
    // The choice is stored whether or not there is a hand to move. Anything but `retry` puts the
    // hand at the menu's place.
    mode = choice;
    if (pauseHand) pauseHand->position.x = choice == PauseChoice::retry ? retryX : menuX;
}

void PauseOverlay::showHand(bool isShown) {
    // Only the alpha changes, so `handChoice` still answers while the hand is hidden.
    if (pauseHand) pauseHand->alpha = isShown ? 1 : 0;
}

engine::Ref<engine::Box> PauseOverlay::addButton(const PlayContext& context, double x, const std::string& icon,
                                                 Vec2 iconSize) {
    const Vec2 place{x, contentCentre.y};
    const PauseColours& colours = context.values.pause;
    // The plate goes in before its icon, which is drawn over it, and it is the plate that is
    // returned to take the touches.
    auto button =
        group->addRoundedRect(20, {.at = place, .size = shell::contentSize * Vec2{0.33, 0.25}, .fill = colours.button});
    group->addImage(context.sheet.frame(icon), {.at = place, .size = iconSize, .fill = colours.icon});
    return button;
}

}  // namespace play
