// What the player chose on the settings screen.
#pragma once

namespace core {

inline constexpr double minDifficulty = 0.1;
inline constexpr double maxDifficulty = 1.0;

/// A first run takes its values from the shipped settings.json, not from here.
struct Settings {
    bool vigIsOn = true;
    bool vigForcedOff = false;  ///< The device is too slow for the vignette. Not saved.
    bool canShowSparks = true;
    bool canDisplayNotes = true;
    bool rightHanded = true;        ///< Change it through levels::GameData, which mirrors the levels too.
    double difficultyRating = 0.7;  ///< The sensitivity: how eagerly the speed line follows the instrument.
    bool isLoggedIn = false;

    bool operator==(const Settings&) const = default;
};

}  // namespace core
