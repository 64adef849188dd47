// An honest stand-in for a person. It sees only the speed lines and targets on the screen, reacts 200 ms late, and
// does nothing but touch or turn sticks, in circles of at most four a second.
#pragma once

#include <deque>

#include "playtest/headlessGame.h"
#include "playtest/simulatedHand.h"

namespace playtest {

/// It plays whichever level is on the screen, and must not outlive a restart of the game.
class SimulatedPlayer {
public:
    /// Takes where both sticks stand, just before each frame.
    using StickOutput = std::function<void(const core::PerSide<engine::Vec2>& sticks)>;

    explicit SimulatedPlayer(HeadlessGame& game);
    /// Plays with the two sticks of a gamepad instead of two fingers.
    SimulatedPlayer(HeadlessGame& game, StickOutput sticks);
    ~SimulatedPlayer() { letGo(); }
    SimulatedPlayer(const SimulatedPlayer&) = delete;
    SimulatedPlayer& operator=(const SimulatedPlayer&) = delete;

    /// Looks, moves its hands and steps the game by one frame.
    void playFrame();
    /// Plays until `isDone` holds, and returns whether it did within `limit`. The hands stay down.
    bool playUntil(const std::function<bool()>& isDone, engine::Millis limit = 180s);
    /// Plays until the grid has gone, and returns whether it did within `limit`. The result follows by itself.
    /// The play scene must have been entered, and not be paused.
    bool win(engine::Millis limit = 180s);
    void letGo();

private:
    using Nodes = std::vector<engine::Ref<engine::Node>>;

    core::PerSide<Sight> look();

    HeadlessGame& game;
    HeadlessTouchscreen screen;
    core::PerSide<SimulatedHand> hands;
    StickOutput sticks;
    Nodes lines;
    Nodes targets;
    std::deque<core::PerSide<Sight>> unheeded;  ///< Seen, but not yet acted on.
};

}  // namespace playtest
