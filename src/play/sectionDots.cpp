/*
 * Lays out a pair of dots for each section, an empty one and a coloured one over it that grows
 * with the section's fill.
 */
#include "play/sectionDots.h"

namespace play {

SectionDots::SectionDots(const PlayContext& context)
    : shell(context.shell), group(context.playGroups.gridGroup->addGroup()) {
    constexpr int dotsInFirstRow = 12;
    constexpr double spacing = 30;
    const engine::Picture dot = context.sheet.frame("dot");
    for (int index = 0; index < context.level().targetData.size(); ++index) {
        // The second row takes all that is left: dot 12 lands at (0, 30), dot 14 at (60, 30).
        const engine::Vec2 place = index < dotsInFirstRow ? engine::Vec2{spacing * index, 0}
                                                          : engine::Vec2{spacing * (index - dotsInFirstRow), spacing};
        engine::Look look{.at = place, .size = engine::square(24), .fill = context.values.emptyDotColour};
        group->addImage(dot, look)->name = "sectionDotBack";
        look.fill = shell.run.levelColors.sl;
        // Starts as a speck, until `showFill` scales it up.
        look.scale = engine::square(0.01);
        sectionDots.append(group->addImage(dot, look))->name = "sectionDot";
    }
    relayout();
}

void SectionDots::relayout() {
    const engine::Vec2 margin = shell.platform.hasTvLayout() ? engine::Vec2{90, 110} : engine::Vec2{25, 75};
    // Only the group moves, as the dots' places are relative to it.
    group->position = engine::Vec2{shell.geometry.getMinVisX(), 0} + margin;
}

}  // namespace play
