// Tumbaloo's instruments, their world, and the fingers, sticks and demonstration that lead their pins.
#pragma once

#include "engine/physics/physicsWorld.h"
#include "play/edition.h"
#include "play/ring/demonstration.h"
#include "play/ring/fragments.h"
#include "play/ring/stickTracker.h"

namespace play {

class Rings final : public Instruments {
public:
    /// While the screen is being recorded, the drawn hands stay to show what the player's are doing.
    Rings(PlayContext& context, std::function<bool()> isRecording);

    void build() override;
    void beginFrame(PauseOverlay* overlay) override;
    double turn(core::Side side, engine::Millis /*dt*/) override { return rings[side]->step(); }
    void setAlpha(core::Side side, double alpha) override { rings[side]->setAlpha(alpha); }
    void forceRemoveTouch() override;
    void tearDown() override;

private:
    bool ringTouch(Ring& touched, const engine::TouchEvent& touch);
    [[nodiscard]] Ring* ringHeldBy(int touchId);

    [[nodiscard]] core::Side loneSide() const { return rings.left ? core::Side::left : core::Side::right; }
    void startDemonstration();

    void stepSticks(PauseOverlay* overlay);
    core::PerSide<double> trackSticks();
    void stickDrive(core::Side side, double forceScale);

    PlayContext& context;
    PlayState& state;
    std::function<bool()> isRecording;
    engine::PhysicsWorld world;
    std::vector<engine::Body> walls;
    core::PerSide<std::unique_ptr<Ring>> rings;
    Fragments fragments;
    std::optional<Demonstration> demonstration;
    core::PerSide<StickTracker> stickTrackers;
};

}  // namespace play
