// The names by which scenes reach each other. The play scene's is the platform's `gameName`.
#pragma once

#include <array>
#include <string_view>

namespace shell::sceneNames {

inline constexpr std::string_view customSplash = "customSplash";
inline constexpr std::string_view brackwillSplash = "brackwillSplash";
inline constexpr std::string_view levelSelect = "levelSelect";
inline constexpr std::string_view settingsScreen = "settingsScreen";
inline constexpr std::string_view creditScreen = "creditScreen";
inline constexpr std::string_view advertsScreen = "advertsScreen";
inline constexpr std::string_view scoreScreen = "ScoreScreen";
inline constexpr std::string_view debugScene = "debugScene";

inline constexpr std::array menuScreens{scoreScreen, advertsScreen, creditScreen, settingsScreen};

}  // namespace shell::sceneNames
