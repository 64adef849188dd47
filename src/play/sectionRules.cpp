/*
 * Holds the rules for judging a side's line, filling its bar, carrying a held note onward and
 * choosing the closing sound.
 */
#include "play/sectionRules.h"

#include "levels/levelPlace.h"

namespace play {

Aim judgeAim(std::optional<int> target, int lineRow, int soundingRow, int sideRows) {
    if (!target) return Aim::onTarget;
    // The line's own row is checked first, so that a held note on the target row can't excuse a
    // line that has left the grid.
    if (lineRow > sideRows) return Aim::tooFast;
    if (lineRow < 1 || soundingRow < *target) return Aim::tooSlow;
    return soundingRow == *target ? Aim::onTarget : Aim::tooFast;
}

double fillFurther(double fill, engine::Millis dt, engine::Millis sectionTime) {
    // Counting the bar's own height in hurries it a little toward the top.
    return fill + (fill + dt.count()) / sectionTime.count();
}

std::optional<Hold> holdAfter(std::optional<Hold> hold, const levels::LevelSection& completed,
                              const levels::LevelSection& next, core::Side side) {
    const std::optional<int> played = completed.target[side];
    // With a sustain of 2, the hold begins at 2, drops to 1 a section later, and is then gone.
    if (played && completed.sustain[side] > 0) return Hold{*played, completed.sustain[side]};
    if (!hold || hold->sectionsLeft <= 1 || next.target[side]) return {};
    return Hold{hold->row, hold->sectionsLeft - 1};
}

std::string_view levelEndSound(levels::KeyId hits, int levelNumber) {
    using enum levels::KeyId;
    constexpr int thirdWorld = 2;
    if (hits == a) return levels::placeOf(levelNumber).worldNumber == thirdWorld ? "hit_a2" : "hit_a";
    if (hits == efm) return "hit_e";
    // Keys without a sound of their own end up with "hit_c".
    return hits == g ? "hit_g" : "hit_c";
}

}  // namespace play
