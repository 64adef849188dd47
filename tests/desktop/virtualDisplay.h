// An X server of the test's own, with no screen behind it, and a hand on its pointer and keyboard that reaches
// windows as a player's would: through the server.
#pragma once

#include <string>

#include <sys/types.h>

#include "engine/render/bitmap.h"
#include "support/environment.h"

struct _XDisplay;

namespace support {

class VirtualDisplay {
public:
    /// Starts the server on a display number that it picks itself, and points DISPLAY there. Throws when it can't.
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// The mapped top-level window of that title, or 0.
    [[nodiscard]] unsigned long findWindow(const std::string& title) const;
    /// The window's top-left corner, in the screen's pixels.
    [[nodiscard]] engine::Vec2 originOf(unsigned long window) const;
    /// What the window shows, read from the server. Opaque.
    [[nodiscard]] engine::Bitmap picture(unsigned long window) const;
    /// As the window system would when the player drags its edge.
    void resize(unsigned long window, engine::PixelSize size) const;
    /// As a window manager does when the player clicks the window's close button: it asks, and leaves the window.
    void askToClose(unsigned long window) const;

    /// In the screen's pixels.
    void movePointer(engine::Vec2 pixel) const;
    void holdButton(bool isDown) const;
    /// A key by its X name, such as "BackSpace" or "a".
    void holdKey(const std::string& name, bool isDown) const;

private:
    pid_t server = 0;
    _XDisplay* connection = nullptr;
    std::optional<EnvironmentVariable> display;
    /// The graphics driver would otherwise keep its compiled shaders in the real user's cache folder.
    EnvironmentVariable noShaderCache{"MESA_SHADER_CACHE_DISABLE", "true"};
};

}  // namespace support
