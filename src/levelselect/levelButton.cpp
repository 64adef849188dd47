/*
 * Builds one level's button in either edition and animates its turning, swelling, lock and launch.
 * Construction fills either `stars` or `bars`, and from then on a filled `stars` is the test for
 * the spinner edition. `locked` is the button's own copy of the lock, taken from the progress by
 * `markLock` and cleared early by the unlock animation. `move` is meant for each frame, while
 * `turnFor` and `bump` just set targets that it works toward.
 */
#include "levelselect/levelButton.h"

#include <fmt/core.h>

#include "levels/skins.h"
#include "levelselect/levelLook.h"
#include "levelselect/lockTag.h"
#include "levelselect/stripLayout.h"

namespace levelselect {
namespace {

constexpr double diameter = 0.52 * 472;
constexpr double lockedAlpha = 0.3;

}  // namespace

LevelButton::LevelButton(engine::Group& strip, shell::Shell& shell, const sheets::ImageSheet& sheet, int level)
    : level(level),
      colour(levelColour(shell.data.catalogue, level)),
      hasAdButton(offersAdvert(shell.platform.edition, shell.data.catalogue, level)),
      group(strip.addGroup(buttonCentre(level))),
      shell(shell) {
    group->name = fmt::format("level{}", level);
    // This has to come first: `earnings()` below dereferences the stars or the bars, and
    // `buttonRing` is set in here too.
    shell.platform.isSpinnerEdition() ? buildSpinner() : buildRing(sheet);

    const int cost = shell.data.progression.unlockEnergies[level];
    lockTag = addLockTag(*group, shell, sheet, {cost, core::HSLtoRGB(colour), hasAdButton});
    // This first look stays on the buttons of a newly opened row, which get `markLock` and not
    // `refreshLock`.
    const bool looksOpen = shell.data.progress.totalFullBars > cost || isUnlockedInProgress();
    lockTag->alpha = looksOpen ? 0 : 1;
    earnings().alpha = looksOpen ? 1 : 0;
    buttonRing->fill = looksOpen ? engine::black : core::HSLtoRGB(colour);
}

void LevelButton::markLock() {
    // An entry without a value doesn't equal false, so it counts as not locked here, though
    // `isUnlockedInProgress` doesn't count it as unlocked either.
    locked = shell.data.progress.unlockedLevels[level] == false;
}

void LevelButton::refreshLock() {
    markLock();
    // A spinner's tag stays bright over the dimmed spinner, while a ring's tag is dimmed along
    // with its ring.
    const double tagAlpha = stars ? 1 : lockedAlpha;
    lockTag->alpha = locked ? tagAlpha : 0;
    earnings().alpha = locked ? 0 : 1;
    buttonRing->alpha = locked ? lockedAlpha : 1;
}

void LevelButton::playUnlockAnimation() {
    // Cleared at once, so a tap during the animation already finds the level open.
    locked = false;
    lockTag->animate({.time = 500ms, .alpha = 0});
    earnings().animate({.time = 500ms, .alpha = 1});
    buttonRing->animate({.time = 500ms, .alpha = 1});
    buttonRing->animate({.time = 1500ms, .rotation = 360});

    using enum engine::Easing;
    const auto shrinkBack = [this] { buttonRing->animate({.time = 750ms, .scale = 1, .easing = inQuart}); };
    buttonRing->animate({.time = 750ms, .scale = 1.2, .easing = outQuart, .then = shrinkBack});
}

void LevelButton::move() {
    swell();
    buttonRing->rotation += speed;
    // With two full bars the speed is 1.6, so 359 becomes 360.6 and then 0.6.
    if (buttonRing->rotation >= 360) buttonRing->rotation -= 360;
    if (!stars) return;

    // The light turns against the spinner, and so stays where it is on the screen.
    const double turn = engine::toRadians(buttonRing->rotation);
    buttonRing->light.direction = {-std::sin(turn), std::cos(turn), 0.2};
    // The tag and the stars lie inside the group, so their 0.4 adds to its 0.6: a tilt of 10 moves
    // the spinner by 6 and them by 10, which gives depth. `LevelGrid::buttonAt` relies on the same
    // 0.6.
    group->position = buttonCentre(level) + shell.run.tilt * 0.6;
    lockTag->position = stars->group->position = shell.run.tilt * 0.4;
}

void LevelButton::paint(double lightness) {
    const core::Progress& progress = shell.data.progress;
    // A ring counts as unplayed until its lowest bar holds a whole point.
    const bool isUnplayed = stars ? progress.starsEarned[level] == 0 : progress.energyBarStore[1][level] < 1;
    if (isUnlockedInProgress() && isUnplayed) {
        buttonRing->fill = core::HSLtoRGB(pulsed(colour, lightness));
    } else if (stars) {
        // A spinner is given its plain colour again here once it's played. A played or locked ring
        // keeps the fill it had.
        buttonRing->fill = isUnlockedInProgress() ? core::HSLtoRGB(colour) : engine::grey(0.3);
    }
}

void LevelButton::turnFor(int marks) {
    constexpr double speedPerBar = 0.8;
    constexpr double speedPerStar = 1.6 * speedPerBar;
    // Three bars give 2.4 degrees a frame and three stars 3.84. With no marks the button stands
    // still.
    speed = marks * (stars ? speedPerStar : speedPerBar);
}

void LevelButton::bump() {
    targetScale = 1.05;
}

void LevelButton::growAway(engine::Action then) {
    group->animate({.time = 1000ms, .rotation = 360, .scale = 5, .alpha = 0, .then = std::move(then)});
}

void LevelButton::shrinkAway() {
    group->animate({.time = 500ms, .rotation = 360, .scale = 0.1, .alpha = 0});
}

void LevelButton::restore() {
    group->rotation = 0;
    group->scale = engine::square(1);
    group->alpha = 1;
}

void LevelButton::buildSpinner() {
    engine::Display& display = shell.engine.display;
    const std::string skin = fmt::format("images/whirrel/quarter/{}", levels::whirrelName(levels::placeOf(level)));
    buttonRing = addLitImage(display, *group, skin + "_q.png", skin + "_n_q.png", {.size = engine::square(diameter)});

    const int starsEarned = shell.data.progress.starsEarned[level];
    stars.emplace(display, *group, starsEarned);
    // This reads `stars` to choose the speed, so it must follow the `emplace`.
    turnFor(starsEarned);
}

void LevelButton::buildRing(const sheets::ImageSheet& sheet) {
    levels::GameData& data = shell.data;
    const engine::Picture frame = sheet.frame(fmt::format("ring_{}_s", data.catalogue.levelDefv2[level].set.ringImage));
    buttonRing = group->addImage(frame, {.size = frame.size * (diameter / frame.size.x)});

    LevelEnergy energy(data.progress, data.progression, level);
    // Marked before anything reads the flags, since `fullBars` counts flags and not stores.
    // Otherwise bars filled in earlier plays would later be added to the total again.
    energy.markFullBarsCounted();
    bars.emplace(*group, energy, core::HSLtoRGB(colour));
    bars->perfectDiamond->alpha = data.progress.hasPerfect[level] && data.progress.hasPrevPerfect[level] ? 1 : 0;
    turnFor(energy.fullBars());
}

void LevelButton::swell() {
    constexpr double closeEnough = 0.01;
    // Both values are set to exactly 1 at rest, so this comparison holds until `bump` moves the
    // target.
    if (currentScale == targetScale) return;

    swellPhase += 0.5;
    // The scale runs along a sine between 1 and 1.05. From the first phase of -1, a bump gives
    // 1.013, 1.025, 1.037 and 1.046. The last is within 0.01 of the target, which drops to 1. The
    // wave goes on over its top and down until 1.006 is near enough to settle at 1.
    currentScale = 1 + 0.025 * (1 + std::sin(swellPhase));
    if (targetScale != 1 && currentScale > targetScale - closeEnough) {
        targetScale = 1;
    } else if (targetScale == 1 && currentScale < 1 + closeEnough) {
        currentScale = 1;
    }
    group->scale = engine::square(currentScale);
}

}  // namespace levelselect
