/*
 * Decides which control takes the focus next, and turns held sticks into directions for it.
 * nextFocus() depends only on its arguments, while StickRepeat keeps state: record() stores the
 * latest value of each axis, which sideways() and vertical() read later. Only vertical() is paced,
 * by a countdown that a centred stick resets.
 */
#include "screens/settings/focusRules.h"

#include <algorithm>
#include <utility>

namespace screens {
namespace {

using enum FocusTarget;

/// The targets that stand side by side, left then right.
constexpr std::array<std::pair<FocusTarget, FocusTarget>, 5> neighbours{
    {{back, deleteButton}, {extraOff, extraOn}, {rightOff, rightOn}, {notesOff, notesOn}, {keep, reset}}};

FocusTarget focusSideways(FocusTarget from, Direction direction) {
    for (const auto& [left, right] : neighbours) {
        if (from == left || from == right) return direction == Direction::left ? left : right;
    }
    return from;
}

// From the bottom, the order is buttons, slider, notes, handedness, extra. Without an extra pair
// the focus stops at handedness. Keep and reset have no way up or down.
FocusTarget focusUp(FocusTarget from, const Choices& choices) {
    if (from == back || from == deleteButton) return slider;
    if (from == slider) return choices.notes ? notesOn : notesOff;
    if (from == notesOff || from == notesOn) return choices.rightHanded ? rightOn : rightOff;
    if ((from == rightOff || from == rightOn) && choices.extra) return *choices.extra ? extraOn : extraOff;
    return from;
}

FocusTarget focusDown(FocusTarget from, const Choices& choices) {
    if (from == extraOff || from == extraOn) return choices.rightHanded ? rightOn : rightOff;
    if (from == rightOff || from == rightOn) return choices.notes ? notesOn : notesOff;
    if (from == notesOff || from == notesOn) return slider;
    return from == slider ? deleteButton : from;
}

}  // namespace

FocusTarget nextFocus(FocusTarget from, Direction direction, const Choices& choices) {
    if (direction == Direction::up) return focusUp(from, choices);
    if (direction == Direction::down) return focusDown(from, choices);
    return focusSideways(from, direction);
}

void StickRepeat::record(const engine::AxisEvent& event) {
    // Axes are numbered from 1, so this check also keeps the index below within the array.
    if (!event.isFromController() || event.axis < 1 || event.axis > std::ssize(axisValues)) return;
    axisValues[event.axis - 1] = event.value;
}

std::optional<Direction> StickRepeat::sideways() const {
    return lean({1, 3, 7}, Direction::left, Direction::right);
}

std::optional<Direction> StickRepeat::vertical(engine::Millis elapsed) {
    const auto direction = lean({2, 4, 8}, Direction::up, Direction::down);
    // Held from rest at 16 ms a frame, the countdown falls from 100 to -12 on the seventh frame
    // and a move is returned. Adding 300 leaves 288, so the overshoot comes off the next wait.
    untilRepeat = direction ? untilRepeat - elapsed : firstDelay;
    if (untilRepeat > 0ms) return std::nullopt;
    untilRepeat += repeatDelay;
    return direction;
}

std::optional<Direction> StickRepeat::lean(Axes axes, Direction negative, Direction positive) const {
    constexpr double deadZone = 0.25;
    // The negative side is tested first, so it wins when two axes disagree.
    if (std::ranges::any_of(axes, [this](int axis) { return axisValues[axis - 1] < -deadZone; })) return negative;
    if (std::ranges::any_of(axes, [this](int axis) { return axisValues[axis - 1] > deadZone; })) return positive;
    return std::nullopt;
}

}  // namespace screens
