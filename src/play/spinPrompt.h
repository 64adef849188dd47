// "Spin Faster" or "Spin Slower", for a learner who has been off target for a while.
#pragma once

#include "play/playContext.h"
#include "play/sectionRules.h"

namespace play {

class SpinPrompt {
public:
    /// The column is that of the level's only instrument.
    SpinPrompt(const PlayContext& context, const Column& column)
        : context(context), column(column), whileShowing(context.clock()) {}

    void step(Aim aim, engine::Millis dt);

private:
    void show(Aim aim);
    void dismiss();
    [[nodiscard]] engine::Ref<engine::Text> addToFreeHalf(Aim aim) const;
    [[nodiscard]] engine::Ref<engine::Text> addBesideTarget(Aim aim) const;

    const PlayContext& context;
    Column column;
    engine::Millis tutTextTime{};  ///< Off target, toward the next prompt.
    engine::Owned<engine::Text> tutorialText;
    engine::Scope whileShowing;
};

}  // namespace play
