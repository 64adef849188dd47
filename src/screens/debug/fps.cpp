/*
 * Measures the time between frames, turns it into a rate and shows the results in a small overlay.
 * Each frame's rate goes to the meter first, which updates the ring and the shared figures; the
 * texts and the curve then read from those. While the overlay is hidden, measuring goes on but the
 * drawing is skipped.
 */
#include "screens/debug/fps.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/colour.h"
#include "core/utils.h"

namespace screens {
namespace {

using engine::Vec2;

// In the graph, a frame a second is one unit upward.
constexpr double graphLeft = -240;
constexpr double graphRight = 120;
constexpr double graphFloor = 200;
constexpr double segmentLength = 2;
// 180 segments of 2 units fill the 360 units between graphLeft and graphRight.
constexpr std::size_t maxSegments = 180;

}  // namespace

// Writes the rate into the current slot of both lists and moves on, wrapping after slotCount
// frames. The wrap divides by slotCount, so the frame rate given to the meter must be at least 1.
void FrameRateMeter::record(int rate) {
    // The scenes empty the shared list whenever they like, so either may be too short.
    for (std::vector<int>* rates : {&ring, &figures.lastSecFrames}) {
        // Gaps are filled with the present rate: if the shared list was emptied while slot was 30,
        // it returns with 31 equal entries.
        if (rates->size() <= slot) rates->resize(slot + 1, rate);
        (*rates)[slot] = rate;
    }
    slot = (slot + 1) % slotCount;

    figures.averageFPS = core::roundHalfUp(core::average(ring));
    // Averages over a ring that is still filling are left out, so a slow first frame can't set the
    // minimum alone.
    if (ring.size() == slotCount) figures.minimumAverage = std::min(figures.minimumAverage, figures.averageFPS);
}

int FrameRateMeter::lowest() const {
    return std::ranges::min(ring);
}

// whileAlive is declared last in the class and so destroyed first, which ends the frame callback
// before the members it uses are gone.
PerformanceOutput::PerformanceOutput(engine::Engine& engine, shell::FrameRateFigures& figures, int frameRate)
    : group(engine.display.stage->addGroup()),
      textures(engine.display.textures),
      figures(figures),
      meter(figures, frameRate),
      frameClock(engine.clock),
      whileAlive(engine.clock) {
    group->name = "performance";
    // Lets the backdrop still receive the touch that brings a hidden overlay back.
    group->isHitTestable = true;
    const auto backdrop = group->addRect(
        {.at = {-87.5, 80}, .size = Vec2{425, 160}, .fill = engine::black.withAlpha(128 * core::colour255)});
    backdrop->onTouch([this](const engine::TouchEvent& touch) {
        if (touch.phase == engine::TouchPhase::ended) toggle();
        return true;
    });
    addTexts();
    addGraph();
    whileAlive.everyFrame([this] { measureFrame(); });
}

// Only text heights are stacked, not the drops. The rate therefore starts 10 units below the
// memory text, and the average directly under the rate.
void PerformanceOutput::addTexts() {
    double stacked = 0;
    const auto addText = [&](const char* label, double size, double drop) {
        auto text = group->addText(label, {.size = size, .font = ""},
                                   {.at = {0, stacked + drop}, .anchor = engine::anchors::top});
        stacked += text->size.y;
        return text;
    };
    memoryText = addText("Mem:", 15, 10);
    rateText = addText("FPS:", 20, 20);
    averageText = addText("Ave:", 20, 20);
}

// The reference lines belong to the graph and the curve to a group of its own, so the curve can
// scroll while the lines stand still.
void PerformanceOutput::addGraph() {
    const auto graph = group->addGroup({-25, -45});
    const auto addReference = [&](double rate, engine::Colour colour) {
        graph->addLine({graphLeft - 1, graphFloor - rate}, {graphRight - 1, graphFloor - rate}, 1, colour);
    };
    addReference(0, {1, 0, 0});
    addReference(30, {1, 1, 0});
    addReference(60, {0, 1, 0});
    curve = graph->addGroup();
}

void PerformanceOutput::measureFrame() {
    const engine::Millis elapsed = frameClock.tick();
    // With no time elapsed there is no rate, and the division below would fail.
    if (elapsed <= 0ms) return;
    constexpr double roundingSlack = 1e-6;  // without it, an exact sixtieth of a second can read as 59
    const int rate = static_cast<int>(1s / elapsed + roundingSlack);
    meter.record(rate);
    if (!group->isVisible) return;

    // A frame longer than a second counts as 0: it is recorded, but adds nothing to the curve.
    if (rate > 0) extendCurve(rate);
    constexpr double megabyte = 1024 * 1024;
    rateText->setText(fmt::format("FPS: {}(min: {})", rate, meter.lowest()));
    averageText->setText(fmt::format("Ave: {}(min: {})", figures.averageFPS, figures.minimumAverage));
    memoryText->setText(fmt::format("Mem: {:.2f} mb", static_cast<double>(textures.bytesInUse()) / megabyte));
}

void PerformanceOutput::extendCurve(int rate) {
    const double y = graphFloor - rate;
    // The first segment has no predecessor, so it starts one length left of the graph and runs
    // level.
    const Vec2 from = curveEnd.value_or(Vec2{graphLeft - segmentLength, y});
    const Vec2 to{from.x + segmentLength, y};
    curveEnd = to;

    segments.emplace_back(curve->addLine(from, to, 2, engine::white));
    if (segments.size() > maxSegments) segments.pop_front();
    // The curve stays put until its end passes 118, which the 180th segment just reaches. The next
    // ends at 120 and shifts the group by -2, as the oldest segment is dropped.
    curve->position.x = std::min(0.0, graphRight - segmentLength - to.x);
}

}  // namespace screens
