// The numbers and colours in which the editions' play scenes differ.
#pragma once

#include "core/colour.h"
#include "core/edition.h"
#include "engine/time/duration.h"

namespace play {

struct PauseColours {
    core::RgbColour screen;
    core::RgbColour button;
    core::RgbColour icon;
};

enum class PromptStyle {
    fillsFreeHalf,  ///< Large, and in the player's language.
    besideTarget,
};

/// The target's help indicator swells and fades in red.
struct HelpPulse {
    double saturation;
    double swing;  ///< Of the saturation, either way.
    double lightness;
    double step;  ///< Radians a frame.
};

struct EditionValues {
    engine::Millis longestFrame;

    double scoreLineSpeed;  ///< How far the speed line rises for each degree a frame.
    double easingBase;      ///< The share of its way that the line goes in a frame.
    double easingSlope;     ///< Added to that share when the way is as long as it can be.
    bool canBlur;

    double scorebarRectAlphaOff;
    double scorebarRectAlphaOn;
    double ringOffAlpha;  ///< Of an instrument that has no target, and of its speed line.
    core::RgbColour (*rowColour)(core::RgbColour side, int row, int sideRows);
    double (*markerLightness)(double sideLightness);
    core::RgbColour emptyDotColour;
    PauseColours pause;

    PromptStyle promptStyle;
    bool hasGreyHelps;  ///< The player's indicator is grey rather than in the marker colour.
    HelpPulse helpPulse;

    /// The colour of whatever stands on a side's rows.
    [[nodiscard]] core::RgbColour markerColour(core::RgbColour side) const;
};

const EditionValues& valuesOf(core::Edition edition);

}  // namespace play
