// Which buttons the menu row has on a device and store.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "shell/switches.h"

namespace levelselect {

struct MenuEntry {
    enum class Kind { menuScreen, share, leaderboard, achievements, videoCapture, exit };

    Kind kind = Kind::menuScreen;
    std::string_view name;     ///< For a menu screen, that of its scene.
    std::string_view picture;  ///< A file, or a frame of the level-select sheet.
    bool needsConnection = false;
};

/// From right to left.
std::vector<MenuEntry> menuEntries(const shell::Platform& platform, const shell::Switches& switches, bool canShare);

/// The button that quits, which stands apart from the row. Only one store asks for it.
std::optional<MenuEntry> exitEntry(const shell::Platform& platform);

}  // namespace levelselect
