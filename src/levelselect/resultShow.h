// How level select shows what the last play earned: as energy poured into bars, or as stars that fly to their slots.
#pragma once

#include "shell/timeBar.h"

namespace levelselect {

/// It starts by itself whenever the run state's `pointsEarned` is above 0, on the level `levelNumber`.
class ResultShow {
public:
    virtual ~ResultShow() = default;

    virtual void update(engine::Millis elapsed) = 0;
    /// The scene takes no input while this holds.
    [[nodiscard]] virtual bool holdsInput() const = 0;
    /// Something earned has not yet been counted into the total.
    [[nodiscard]] virtual bool isUnderWay() const = 0;
};

/// Shows the time bar as the play left it when there is a result, and hides it otherwise.
void presentTimeBar(shell::TimeBar& timeBar, bool hasResult);
void fadeTimeBar(shell::TimeBar& timeBar);

}  // namespace levelselect
