// Watches the windows that other programs open on the test's display, as a window manager would see them come and go.
#pragma once

#include <chrono>
#include <string>

struct _XDisplay;

namespace support {

class WindowWatch {
public:
    /// Watches the display that DISPLAY names, from this moment on. Throws when it can't be reached.
    WindowWatch();
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    /// The next top-level window to be shown, as the display tells of it; 0 when none is within `limit`.
    [[nodiscard]] unsigned long nextShown(std::chrono::milliseconds limit);
    /// The window's title, in UTF-8.
    [[nodiscard]] std::string titleOf(unsigned long window) const;
    /// Gives the window the keyboard.
    void focus(unsigned long window) const;
    /// Whether the display has told of the window's end.
    [[nodiscard]] bool hasSeenEnd(unsigned long window);

private:
    _XDisplay* connection = nullptr;
};

}  // namespace support
