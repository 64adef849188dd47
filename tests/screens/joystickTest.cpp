/*
 * Drives the on-screen joystick with simulated touches and time, and checks its readings, the
 * knob's place, its reports and its fading. The fixture builds it at a fixed place, so that a
 * touch at `centre` lands on the knob. A touch goes through press, move and release, and the clock
 * has to be stepped before reports arrive or the fade moves on.
 */
#include "engine/bareEngine.h"
#include "screens/joystick.h"
#include "shell/geometry.h"

namespace {

using engine::Vec2;

/// The default base has a radius of 60 and the knob one of 24, which leaves 36 of travel.
class Joystick : public engine::BareEngine {
protected:
    // The base's top left corner at (10, 0), which `make` sets, plus its radius of 60.
    static constexpr Vec2 centre{70, 60};

    std::unique_ptr<screens::Joystick> make(screens::JoystickOptions options) {
        options.position_x = 10;
        options.position_y = 0;
        return screens::newJoystick(stage, engine.clock, std::move(options));
    }
    Vec2 knob() { return stage.findAll("joystickInner").at(0)->localToContent(); }
};

TEST_F(Joystick, TheKnobFollowsTheTouchAsFarAsTheRim) {
    struct Case {
        Vec2 pull;
        screens::JoystickReading expected;
    };
    const auto joystick = make({});
    // The touch starts off the knob's middle, which shows that the pull is measured from where the
    // touch began and not from the centre.
    const Vec2 grip = centre + Vec2{5, -5};
    const int touch = host.press(grip);
    // Strength is the pull divided by the travel, up to 1: 18 / 36 = 0.5 and 9 / 36 = 0.25, while
    // 90 is cut to 1. Angles run clockwise from straight up, and y grows downwards, so a pull of
    // (0, 18) reads 180.
    for (const auto& [pull, expected] : {Case{{0, -500}, {1, 0, 0, -1}}, Case{{90, 0}, {1, 90, 1, 0}},
                                         Case{{0, 18}, {0.5, 180, 0, 0.5}}, Case{{-9, 0}, {0.25, 270, -0.25, 0}}}) {
        host.move(touch, grip + pull);
        const auto reading = joystick->reading().value_or(screens::JoystickReading{});
        EXPECT_NEAR(reading.joyVector, expected.joyVector, 1e-9);
        EXPECT_NEAR(reading.joyAngle, expected.joyAngle, 1e-9);
        EXPECT_LT(length(Vec2{reading.joyX, reading.joyY} - Vec2{expected.joyX, expected.joyY}), 1e-9);
        // The knob's place is checked more loosely than the reading, to within 1.5 units.
        EXPECT_LT(length(knob() - centre - Vec2{expected.joyX, expected.joyY} * 36), 1.5);
    }
    host.release(touch);
    EXPECT_FALSE(joystick->reading());
    EXPECT_EQ(knob(), centre);
}

TEST_F(Joystick, EachCoordinateOfItsPlaceThatIsLeftOutHasItsOwnDefault) {
    const auto placeOf = [this](screens::JoystickOptions options) {
        // Calls `newJoystick` directly, as `make` would overwrite the coordinates under test. The
        // position is copied out before the temporary joystick is destroyed.
        return screens::newJoystick(stage, engine.clock, std::move(options))->group->position;
    };
    // 15 is the margin to the left and below, and 120 is the base's height, twice its radius.
    EXPECT_EQ(placeOf({}), (Vec2{15, shell::contentHeight - 15 - 120}));
    EXPECT_EQ(placeOf({.position_x = 40}), (Vec2{40, shell::contentHeight - 15 - 120}));
    EXPECT_EQ(placeOf({.position_y = 40}), (Vec2{15, 40}));
}

TEST_F(Joystick, StoppingLetsGoAndReportsOnceMore) {
    const auto joystick =
        make({.onMove = [this](const screens::Joystick& it) { log.emplace_back(it.reading() ? "held" : "free"); }});
    const int touch = host.press(centre);
    host.move(touch, {100, 60});
    // Two frames give two reports although the touch moved only once: a held joystick reports
    // every frame.
    host.step(2);
    joystick->joystickStop();
    // The finger is still down, but after the stop its moves count for nothing. Of the two frames
    // that follow, only the first brings a report.
    host.move(touch, centre);
    host.step(2);
    host.release(touch);
    EXPECT_EQ(taken(), (std::vector<std::string>{"held", "held", "free"}));

    joystick->joystickStart();
    // Starting again doesn't take up the old touch, so a new press is needed.
    host.move(host.press(centre), {100, 60});
    host.step();
    EXPECT_EQ(taken(), std::vector<std::string>{"held"});
}

TEST_F(Joystick, ItBrightensUnderATouchAndFadesAWhileAfterwards) {
    const auto joystick = make({.joystickAlpha = 0.4, .joystickFade = true});
    const int touch = host.press(centre);
    host.wait(200ms);
    host.release(touch);
    host.wait(1900ms);
    // At 1.9 s after the release the joystick is still fully bright, and by 2.4 s it's back at
    // exactly its own alpha.
    EXPECT_EQ(joystick->group->alpha, 1);
    host.wait(500ms);
    EXPECT_EQ(joystick->group->alpha, 0.4);
}

}  // namespace
