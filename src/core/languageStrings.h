// Every interface text in every language.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace core {

enum class TextKey {
    settingsVibration,
    settingsHanded,
    settingsNotes,
    settingsSensitivity,
    settingsSparks,
    settingsKeep,
    settingsReset,
    gameSpinFaster,
    gameSpinSlower,
    exitQuit,
    exitAreYouSure,
    no,
    yes,
    socialShare,
    notification24,
    notificationOther,  ///< Each "@" stands for the player's stars.
};

struct Language {
    std::string_view code;
    /// In the order of the keys.
    std::array<std::string_view, static_cast<std::size_t>(TextKey::notificationOther) + 1> texts;
};

/// English comes first.
std::span<const Language> languageStrings();

}  // namespace core
