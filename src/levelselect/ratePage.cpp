/*
 * Shows a picture that passes its taps to the given listener, with a hand that circles beside it,
 * one step for each update.
 */
#include "levelselect/ratePage.h"

#include "levelselect/stripLayout.h"
#include "shell/hand.h"

namespace levelselect {
namespace {

using engine::Vec2;

// Three quarters across the content, then one world pitch further for each world.
constexpr Vec2 imageCentre{0.75 * shell::contentWidth + levels::maxWorlds * worldPitch, 0.45 * shell::contentHeight};

}  // namespace

RatePage::RatePage(engine::Group& strip, const shell::Platform& platform,
                   engine::PointerListener<engine::TapEvent> onTap)
    : strip(strip), isOnEveryRow(platform.isSpinnerEdition()), group(strip.addGroup()) {
    const auto rateImage =
        platform.isSpinnerEdition()
            ? group->addImage("images/rating.png", {.at = imageCentre, .size = Vec2{386.8, 409.6}})
            : group->addImage(platform.sizedImage("images/rateme"), {.at = imageCentre, .size = Vec2{473, 256}});
    rateImage->name = "rateImage";
    rateImage->onTap(std::move(onTap));
    rateHand = shell::addHand(*group, platform);
    // Gives the hand its place before the first frame.
    update();
}

void RatePage::update() {
    // Cancels the strip's vertical movement: with the strip at -300 the group stands at 300, so
    // the page keeps its height on each row.
    if (isOnEveryRow) group->position.y = -strip.position.y;
    rateHand->position = imageCentre + Vec2{250, 200} + engine::direction(phase) * 20;
    // The step is per call, not per time: a full circle takes about 63 updates.
    phase += 0.1;
}

}  // namespace levelselect
