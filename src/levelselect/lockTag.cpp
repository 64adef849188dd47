/*
 * Builds what lies on a locked level button and hangs it all from one group, so that moving or
 * fading that group carries every part. The edition decides both the heights and how the cost is
 * drawn: a lit star with text on a spinner, or digit frames in the level's colour in a ring.
 */
#include "levelselect/lockTag.h"

#include <fmt/core.h>

#include "levelselect/starSlots.h"

namespace levelselect {
namespace {

using engine::Vec2;

/// Heights from the middle of the button.
struct TagLayout {
    double lock;
    double cost;
    double adButton;
};

constexpr TagLayout onSpinner{.lock = -46, .cost = 0.04 * shell::contentHeight, .adButton = 90};
constexpr TagLayout inRing{.lock = -20, .cost = 42, .adButton = 84};

void addStarCost(engine::Display& display, engine::Group& costGroup, int cost) {
    constexpr double widestText = 150;  // so that a cost in the thousands keeps off its neighbours
    const auto text = costGroup.addText(fmt::format("x{}", cost), {.size = 48}, {.fill = interfaceWhite});
    text->shrinkToFit(widestText);
    text->position.x = starSize.x / 2;
    // The text is shifted right by half a star and the star left by half the text, so the pair is
    // centred together. The width has to be taken after the shrinking, and multiplied by the
    // scale.
    const Vec2 left{-text->size.x * text->scale.x / 2, 0};
    addLitStar(display, costGroup, {.at = left, .size = starSize, .fill = interfaceWhite});
}

void addEnergyCost(const sheets::ImageSheet& sheet, engine::Group& costGroup, const LockTag& tag) {
    const auto addDigit = [&](int digit, double widthsFromCentre) {
        constexpr double height = 32;
        const engine::Picture frame = sheet.frame(fmt::format("num_0{}", digit));
        const Vec2 size = frame.size * (height / frame.size.y);
        costGroup.addImage(frame, {.at = {size.x * widthsFromCentre, 0}, .size = size, .fill = tag.colour});
    };
    if (tag.cost < 10) {
        addDigit(tag.cost, 0);
        return;
    }
    // Offsets are in widths of each digit's own frame. A cost of 27 puts the 2 at -0.55 and the 7
    // at 0.55, while in 14 the 1 moves a whole width left and the 4 only 0.4 right. Two digits are
    // the most that this layout holds.
    const bool isNarrow = tag.cost < 20;
    addDigit(tag.cost / 10, isNarrow ? -1 : -0.55);
    addDigit(tag.cost % 10, isNarrow ? 0.4 : 0.55);
}

}  // namespace

engine::Ref<engine::Group> addLockTag(engine::Group& parent, shell::Shell& shell, const sheets::ImageSheet& sheet,
                                      const LockTag& tag) {
    const bool isSpinner = shell.platform.isSpinnerEdition();
    const TagLayout layout = isSpinner ? onSpinner : inRing;

    auto group = parent.addGroup();
    group->addImage(sheet.frame("lock_orig"),
                    {.at = {0, layout.lock}, .size = Vec2{60.6, 76.8}, .fill = interfaceWhite});
    const auto costGroup = group->addGroup({0, layout.cost});
    isSpinner ? addStarCost(shell.engine.display, *costGroup, tag.cost) : addEnergyCost(sheet, *costGroup, tag);
    if (tag.hasAdButton) {
        const engine::Look look{.at = {0, layout.adButton}, .size = Vec2{96.5, 38.5}, .fill = tag.colour};
        group->addImage("images/button_ad.png", look)->name = "adButton";
    }
    return group;
}

}  // namespace levelselect
