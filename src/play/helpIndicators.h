// A figure that points at the learner's speed line and a target that points at the row to reach.
#pragma once

#include "play/playContext.h"

namespace play {

/// They show at most once in an attempt, and fade over the next three sections.
class HelpIndicators {
public:
    /// The column is that of the level's only instrument.
    HelpIndicators(const PlayContext& context, const Column& column) : context(context), column(column) {}

    /// Every frame, paused or not. They show at once in the first lessons, and later for a player who is stuck.
    void countTime(engine::Millis dt);
    /// Every frame of play.
    void step(bool isOnTarget);
    void startSection();

private:
    struct Sign {
        engine::Ref<engine::Group> group;
        engine::Ref<engine::Image> pointer;
        engine::Ref<engine::Image> figure;
    };

    void show();
    Sign addSign(const std::string& frame, engine::Vec2 size, double y, core::RgbColour colour);
    [[nodiscard]] double targetY() const;

    const PlayContext& context;
    Column column;
    engine::Millis noTargetTime{};
    bool showingHelpTargets = false;
    double al = 1;           ///< The alpha that they are fading to.
    double saturation = -1;  ///< The pulse's phase, in radians.
    engine::Owned<engine::Group> group;
    Sign player;
    Sign target;
};

}  // namespace play
