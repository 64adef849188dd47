// Whirrel's result: one to three stars, and the time bar on which they run out.
#pragma once

#include "play/edition.h"

namespace play {

/// Every finish earns at least one.
int starsFor(double timePlayed, levels::ScoreTimes times);

class StarScoring final : public Scoring {
public:
    explicit StarScoring(PlayContext& context);

    void stepTimeBar(engine::Millis dt) override;
    void award() override;

private:
    /// Dims the groups of more stars than that.
    void limitStars(int stars);

    PlayContext& context;
    shell::TimeBar& bar;
    int litStars = core::maxStars;
    engine::Scope whileAlive;
};

}  // namespace play
