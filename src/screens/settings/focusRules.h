// Where keys and sticks take the focus on the settings screen.
#pragma once

#include <array>
#include <optional>

#include "engine/input/events.h"
#include "engine/time/duration.h"

namespace screens {

/// The sparks have no place here. "Extra" is the fourth cell: the vignette or vibration.
enum class FocusTarget {
    back,
    extraOff,
    extraOn,
    rightOff,
    rightOn,
    notesOff,
    notesOn,
    slider,
    deleteButton,
    keep,
    reset,
};

enum class Direction { left, right, up, down };

/// Which picture of each pair is chosen. The focus enters a pair on that one.
struct Choices {
    std::optional<bool> extra;  ///< No value where the fourth cell is empty.
    bool rightHanded = true;
    bool notes = true;
};

/// The same target when there is nothing in that direction.
FocusTarget nextFocus(FocusTarget from, Direction direction, const Choices& choices);

/// Turns held sticks into moves: sideways on every frame, up and down at a pace that a player can follow.
class StickRepeat {
public:
    void record(const engine::AxisEvent& event);

    [[nodiscard]] std::optional<Direction> sideways() const;
    /// Call once a frame.
    std::optional<Direction> vertical(engine::Millis elapsed);

private:
    static constexpr engine::Millis firstDelay = 100ms;
    static constexpr engine::Millis repeatDelay = 300ms;

    using Axes = std::array<int, 3>;
    [[nodiscard]] std::optional<Direction> lean(Axes axes, Direction negative, Direction positive) const;

    std::array<double, 8> axisValues{};
    engine::Millis untilRepeat = firstDelay;
};

}  // namespace screens
