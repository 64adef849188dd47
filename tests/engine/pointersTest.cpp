/*
 * Checks which nodes receive touches and taps, and in what order. Listeners write to a shared log,
 * the host plays the pointer, and `taken()` returns the log and empties it, so each expectation
 * covers only what came after the one before.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/bareEngine.h"

namespace engine {

using testing::ElementsAre;

class Pointing : public BareEngine {
protected:
    /// A square of side 40 that logs its touches as "<name> <phase's initial>".
    Ref<Box> addPad(Group& parent, const std::string& name, Vec2 at, bool handles = true) {
        auto pad = parent.addRect({.at = at, .size = square(40)});
        pad->onTouch([=, this](const TouchEvent& touch) {
            // The phase is used as an index into the letters, so their order must match that of
            // the enumeration.
            log.push_back(fmt::format("{} {}", name, "bmec"[static_cast<int>(touch.phase)]));
            return handles;
        });
        return pad;
    }

    void logTaps(Node& node, const std::string& name) {
        node.onTap([=, this](const TapEvent&) {
            log.push_back(name + " tap");
            return true;
        });
    }
};

TEST_F(Pointing, TouchesAndTapsGoFrontToBackEachUntilHandled) {
    // What is added later lies in front. The plain front box has no listener and lets the touch
    // through, "passer" declines it and "taker" keeps it. The pads do not listen for taps, so the
    // tap travels on to the group at the back.
    const auto group = stage.addGroup({50, 50});
    group->addRect({.size = square(40)});
    logTaps(*group, "group");
    addPad(stage, "unreached", {50, 50});
    addPad(stage, "taker", {50, 50});
    addPad(stage, "passer", {50, 50}, false);
    stage.addRect({.at = {50, 50}, .size = square(40)});

    host.click({69, 50});
    EXPECT_THAT(taken(), ElementsAre("passer b", "taker b", "passer e", "taker e", "group tap"));
    // The pads reach from 30 to 70, so 69 is inside them and 71 just outside.
    host.click({71, 50});
    EXPECT_THAT(taken(), ElementsAre());
}

TEST_F(Pointing, WhatCannotBeSeenTakesNothingUnlessHitTestable) {
    const auto group = stage.addGroup();
    const auto pad = addPad(*group, "pad", {50, 50});
    const auto isHit = [&] {
        host.click({50, 50});
        return !taken().empty();
    };

    // A transparent fill still takes touches, a node's own alpha near zero does not.
    // `isHitTestable` overrides that alpha, but not a hidden parent.
    pad->fill.a = 0;
    EXPECT_TRUE(isHit());
    pad->alpha = 1e-4;
    EXPECT_FALSE(isHit());
    pad->isHitTestable = true;
    EXPECT_TRUE(isHit());
    group->isVisible = false;
    EXPECT_FALSE(isHit());
}

TEST_F(Pointing, ADragIsNoTapAndFollowsThePointerUnlessFocused) {
    const auto left = addPad(stage, "left", {50, 50});
    logTaps(*addPad(stage, "right", {150, 50}), "right");

    host.drag({50, 50}, {150, 50}, 1);
    EXPECT_THAT(taken(), ElementsAre("left b", "right m", "right e"));

    const int touch = host.press({50, 50});
    left->takeFocus(touch);
    host.move(touch, {150, 50});
    // With the focused node gone, the release falls to whatever lies under the pointer. "right"
    // never saw this touch begin, so it gets no tap.
    left->remove();
    host.release(touch);
    EXPECT_THAT(taken(), ElementsAre("left b", "left m", "right e"));
}

TEST_F(Pointing, ASecondFingerCountsOnlyWithMultitouch) {
    addPad(stage, "pad", {50, 50});
    // This finger is never lifted, which makes each later click a second finger.
    host.press({0, 0}, PointerSource::finger);
    host.click({50, 50}, PointerSource::finger);
    EXPECT_THAT(taken(), ElementsAre());

    display.pointers.isMultitouch = true;
    host.click({50, 50}, PointerSource::finger);
    EXPECT_THAT(taken(), ElementsAre("pad b", "pad e"));
}

TEST_F(Pointing, AListenerMayRemoveWhatLiesBehindAndItself) {
    const auto group = stage.addGroup();
    addPad(*group, "behind", {50, 50});
    // The group holds both this box and the pad behind it. Returning false would pass the touch on
    // to that pad, which must not hear it after its removal.
    group->addRect({.at = {50, 50}, .size = square(40)})->onTouch([&](const TouchEvent&) {
        group->remove();
        return false;
    });

    host.click({50, 50});
    EXPECT_THAT(log, ElementsAre());
}

}  // namespace engine
