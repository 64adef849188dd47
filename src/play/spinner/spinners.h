// Whirrel's instruments, and the galaxy behind them.
#pragma once

#include "play/edition.h"
#include "play/spinner/spinner.h"

namespace play {

// Holds one Spinner for each side and passes turn and setAlpha straight to it. Neither call tests
// the pointer, so that side's spinner must exist before the first one and until after the last.
class Spinners final : public Instruments {
public:
    explicit Spinners(PlayContext& context) : context(context) {}

    void build() override;
    void beginFrame(PauseOverlay* overlay) override;
    double turn(core::Side side, engine::Millis dt) override { return spinners[side]->step(dt); }
    void setAlpha(core::Side side, double alpha) override { spinners[side]->setAlpha(alpha); }
    void forceRemoveTouch() override;
    void tearDown() override;

private:
    void colourGalaxy();

    PlayContext& context;
    core::PerSide<std::unique_ptr<Spinner>> spinners;
};

}  // namespace play
