/*
 * Drives a headless game frame by frame through two simulated hands. Each frame it queues where
 * the speed lines and targets stand, gives the hands an older sight, then steps the host. Letting
 * go lifts both hands and empties the queue.
 */
#include "playtest/simulatedPlayer.h"

#include <algorithm>

namespace playtest {
namespace {

constexpr engine::Millis reactionTime = 200ms;

core::Side sideOf(engine::Vec2 place) {
    return place.x < shell::contentCentre.x ? core::Side::left : core::Side::right;
}

}  // namespace

SimulatedPlayer::SimulatedPlayer(HeadlessGame& game)
    : game(game),
      screen(game.host()),
      hands{{screen, game.shell().platform.edition, core::Side::left},
            {screen, game.shell().platform.edition, core::Side::right}} {}

SimulatedPlayer::SimulatedPlayer(HeadlessGame& game, StickOutput sticks)
    : game(game),
      screen(game.host()),
      hands{{screen, game.shell().platform.edition, core::Side::left, Grip::stick},
            {screen, game.shell().platform.edition, core::Side::right, Grip::stick}},
      sticks(std::move(sticks)) {}

void SimulatedPlayer::playFrame() {
    unheeded.push_back(look());
    // At 60 frames a second, 200 ms is 12 frames: the first sight reaches the hands when the
    // thirteenth is queued, and until then they get nothing.
    if (std::ssize(unheeded) > std::lround(reactionTime / engine::frameLength)) {
        for (const core::Side side : core::sides) hands[side].move(unheeded.front()[side]);
        unheeded.pop_front();
    }
    if (sticks) sticks({hands.left.stick(), hands.right.stick()});
    game.host().step();
}

bool SimulatedPlayer::playUntil(const std::function<bool()>& isDone, engine::Millis limit) {
    // The condition is tested before the limit, so one that comes true on the very last frame
    // still counts.
    for (engine::Millis played{}; !isDone(); played += engine::frameLength) {
        if (played >= limit) return false;
        playFrame();
    }
    return true;
}

bool SimulatedPlayer::win(engine::Millis limit) {
    look();
    if (lines.empty()) return false;
    // The lambda keeps its own copy of the first line, because look() refills `lines` during play
    // once the targets are replaced.
    const bool hasWon = playUntil([line = lines.front()] { return line->isRemoved(); }, limit);
    letGo();
    return hasWon;
}

void SimulatedPlayer::letGo() {
    for (const core::Side side : core::sides) hands[side].lift();
    if (sticks) sticks({});
    // Sights left from before would steer the hands when play resumes. With none left, the
    // reaction delay starts over.
    unheeded.clear();
}

core::PerSide<Sight> SimulatedPlayer::look() {
    // Every section replaces all the targets, so the screen need only be searched then.
    if (targets.empty() || targets.front()->isRemoved()) {
        const engine::Group& stage = *game.engine().display.stage;
        lines = stage.findAll("speedLine");
        targets = stage.findAll("noteMarker");
    }

    core::PerSide<Sight> sights;
    const auto note = [&sights](const Nodes& nodes, std::optional<double> Sight::*height) {
        for (const auto& node : nodes) {
            const engine::Vec2 place = node->contentBounds().centre();
            // A fully faded node leaves its height unset, and a hand that lacks either height
            // doesn't press.
            if (node->shownAlpha() > 0) sights[sideOf(place)].*height = place.y;
        }
    };
    note(lines, &Sight::lineY);
    note(targets, &Sight::targetY);
    return sights;
}

}  // namespace playtest
