// A word to the player from outside the game's window, such as why it will not start.
#pragma once

#include <string>

namespace engine {

/// Shows a message in a small window of its own with one button, and returns once the player has dismissed it. Needs
/// no window of the game's, and may be called before anything else is started. False, at once, when there is no
/// display to show it on.
bool showMessageBox(const std::string& title, const std::string& message);

}  // namespace engine
