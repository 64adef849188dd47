// The frame-rate overlay: the present, lowest and average rates, the texture memory, and a graph.
#pragma once

#include <deque>

#include "engine/engine.h"
#include "shell/runState.h"

namespace screens {

/// Keeps the last second's rates, and the shared figures that come from them.
class FrameRateMeter {
public:
    FrameRateMeter(shell::FrameRateFigures& figures, int frameRate) : figures(figures), slotCount(frameRate) {}

    void record(int rate);
    /// Of the last second. Only after a rate has been recorded.
    [[nodiscard]] int lowest() const;

private:
    shell::FrameRateFigures& figures;
    std::size_t slotCount;
    std::size_t slot = 0;
    std::vector<int> ring;
};

/// A touch hides it, and another in the same place shows it again. It goes on measuring while hidden.
class PerformanceOutput {
public:
    PerformanceOutput(engine::Engine& engine, shell::FrameRateFigures& figures, int frameRate);

    void toggle() { group->isVisible = !group->isVisible; }

    const engine::Owned<engine::Group> group;

private:
    void addTexts();
    void addGraph();
    void measureFrame();
    void extendCurve(int rate);

    const engine::TextureCache& textures;
    const shell::FrameRateFigures& figures;
    FrameRateMeter meter;
    engine::FrameClock frameClock;

    engine::Ref<engine::Text> memoryText;
    engine::Ref<engine::Text> rateText;
    engine::Ref<engine::Text> averageText;
    engine::Ref<engine::Group> curve;
    std::deque<engine::Owned<engine::Box>> segments;
    std::optional<engine::Vec2> curveEnd;
    engine::Scope whileAlive;
};

}  // namespace screens
