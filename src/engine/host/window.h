// A window with an OpenGL ES 3 context, on the screen or off it.
#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"

struct SDL_Window;

namespace engine {

class Window {
public:
    enum class Kind { onScreen, offScreen };

    /// Throws when there is no display or no OpenGL ES 3. The context is left current.
    Window(Kind kind, const std::string& title, PixelSize size);

    void setIcon(const std::filesystem::path& file);
    /// False, with SDL's error set, when the driver refuses.
    [[nodiscard]] bool makeCurrent();
    /// Makes `heir`, a context of the window's kind, the window's own and current, and ends the one it had. False,
    /// with SDL's error set and the old context still current and the window's, when the driver refuses.
    [[nodiscard]] bool adoptContext(void* heir);
    void present();
    /// Takes the window off the screen at once, as the game ends.
    void hide();

    [[nodiscard]] PixelSize pixelSize() const;
    /// Pixels to each of the points that the mouse is measured in: above 1 on a HiDPI screen.
    [[nodiscard]] double pixelsPerPoint() const;
    [[nodiscard]] SDL_Window* handle() const { return window.get(); }

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video;
    bool isOnScreen;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace engine
