// Compares colours that were worked out rather than copied.
#pragma once

#include <gmock/gmock.h>

#include "engine/maths/colour.h"

namespace support {

inline testing::Matcher<engine::Colour> isColour(engine::Colour colour, double tolerance = 1e-9) {
    const auto near = [=](double component) { return testing::DoubleNear(component, tolerance); };
    return testing::FieldsAre(near(colour.r), near(colour.g), near(colour.b), near(colour.a));
}

}  // namespace support
