// Tumbaloo's result: energy points and the perfect mark, and the time bar on which they run out.
#pragma once

#include "play/edition.h"

namespace play {

/// The most within the first time, the fewest from the second on, and a straight line between.
int energyFor(double timePlayed, levels::ScoreTimes times, levels::LevelScores scores);

class EnergyScoring final : public Scoring {
public:
    explicit EnergyScoring(PlayContext& context);

    void stepTimeBar(engine::Millis dt) override;
    void award() override;

private:
    PlayContext& context;
    shell::TimeBar& bar;
};

}  // namespace play
