/*
 * Shows a learner a hint about speed after five seconds off target, and takes it away as soon as
 * the aim is right. `step` runs the wait, `show` starts a prompt with its timed fades, and
 * `dismiss` cuts it short. The fades and the timer are kept in `whileShowing`, so that one call
 * can cancel them.
 */
#include "play/spinPrompt.h"

namespace play {

void SpinPrompt::step(Aim aim, engine::Millis dt) {
    constexpr engine::Millis patience = 5000ms;
    if (aim == Aim::onTarget) {
        dismiss();
    } else if (!tutorialText && context.playState.hasSpinnedRing) {
        tutTextTime += dt;
        // Too fast and too slow share one count, so the aim at the moment it runs out picks the
        // words.
        if (tutTextTime >= patience) show(aim);
    }
}

void SpinPrompt::show(Aim aim) {
    constexpr engine::Millis fadeTime = 500ms;
    constexpr engine::Millis stay = 2000ms;
    tutTextTime = {};
    tutorialText = context.values.promptStyle == PromptStyle::fillsFreeHalf ? addToFreeHalf(aim) : addBesideTarget(aim);
    tutorialText->name = "tutorialText";
    tutorialText->alpha = 0;
    whileShowing.keep(tutorialText->animate({.time = fadeTime, .alpha = 1}));
    // The prompt starts to leave after 500 + 2000 = 2500 ms, counted from the start of its fade
    // in.
    whileShowing.after(fadeTime + stay, [this, fadeTime] { whileShowing.keep(tutorialText->fadeAway(fadeTime)); });
}

void SpinPrompt::dismiss() {
    tutTextTime = {};
    if (!tutorialText) return;
    // Must come before the text is released, or the pending timer would later reach for a text
    // that is no longer held.
    whileShowing.clear();
    tutorialText->alpha = 1;
    // Giving up ownership lets the old text finish fading by itself, while the slot is free for a
    // new prompt.
    tutorialText.release()->fadeAway(250ms);
}

engine::Ref<engine::Text> SpinPrompt::addToFreeHalf(Aim aim) const {
    const shell::Geometry& geometry = context.shell.geometry;
    // On a screen 1200 wide with a column width of 100, this is 0.9 * (600 - 100) = 450.
    const double width = 0.9 * (geometry.getScreenWidth() / 2 - column.grid.columnWidth);
    const double x =
        column.side == core::Side::right ? geometry.getMinVisX() + width / 2 : geometry.getMaxVisX() - width / 2;
    const auto key = aim == Aim::tooFast ? core::TextKey::gameSpinSlower : core::TextKey::gameSpinFaster;
    auto text = context.playGroups.gridGroup->addText(
        context.shell.languageManager.getString(key), {.size = 60, .wrapWidth = width},
        {.at = {x, shell::contentCentre.y}, .fill = engine::white.withAlpha(0.9)});
    text->shrinkToFit(width);
    return text;
}

engine::Ref<engine::Text> SpinPrompt::addBesideTarget(Aim aim) const {
    const bool isLeftOfGrid = column.side == core::Side::right;
    const engine::Vec2 place{shell::contentCentre.x + (isLeftOfGrid ? -1 : 1) * column.grid.columnWidth,
                             column.drawnCentre(context.section().target[column.side].value_or(1)).y};
    // Anchored by the edge that faces the column, so that longer words grow away from it.
    return context.playGroups.gridGroup->addText(
        aim == Aim::tooFast ? "Spin Slower" : "Spin Faster", {.size = 40},
        {.at = place,
         .anchor = isLeftOfGrid ? engine::anchors::right : engine::anchors::left,
         .fill = engine::grey(55 * core::colour255)});
}

}  // namespace play
