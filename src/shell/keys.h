// The keys and controller buttons that mean the same on every screen.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/input/events.h"

namespace shell {

inline bool isAnyOf(const engine::KeyEvent& key, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, key.name) != names.end();
}

inline bool isBackKey(const engine::KeyEvent& key) {
    return isAnyOf(key, {"back", "buttonB", "b", "button2", "button10"});
}

/// A controller's A button, under each of its names.
inline bool isButtonA(const engine::KeyEvent& key) {
    return isAnyOf(key, {"buttonA", "button1", "a"});
}

/// The A button, or the middle of a remote's arrows, which on a keyboard is Return.
inline bool isSelectKey(const engine::KeyEvent& key) {
    return isButtonA(key) || key.name == "center";
}

}  // namespace shell
