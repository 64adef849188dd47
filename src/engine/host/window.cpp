/*
 * Starts SDL's video, then opens a window, then makes its OpenGL ES 3 context, and throws if one
 * of these fails. The members are declared in that order, so they go in reverse: context, window,
 * video. Later calls work on that pair, and `adoptContext` can replace the context while the
 * window stays open.
 */
#include "engine/host/window.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

namespace engine {
namespace {

constexpr PixelSize smallestWindow{320, 240};

std::runtime_error failure(std::string_view what) {
    return std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

}  // namespace

Window::Video::Video(Kind kind) {
    if (kind == Kind::offScreen) {
        // Override priority beats a driver named in the environment, which a plain hint would give
        // way to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would otherwise turn an interrupt or terminate signal into a quit event; this leaves
        // signals to the process.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Wayland can't be there without this folder, and would only add a complaint of its own.
        if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        // The click that brings the window into focus also reaches the game, instead of being used
        // up by the focus change.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw failure("cannot open a display");

    // With no display SDL falls back to one of these without a word, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (kind == Kind::onScreen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        // A constructor that throws gets no destructor call, so the subsystem has to be closed
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a display: neither X11 nor Wayland is available");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Kind kind, const std::string& title, PixelSize size)
    : video(kind),
      isOnScreen(kind == Kind::onScreen),
      window(nullptr, SDL_DestroyWindow),
      context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes as it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw failure("cannot open a window");
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) throw failure("cannot start OpenGL ES 3");

    if (kind == Kind::onScreen) {
        SDL_SetWindowMinimumSize(window.get(), smallestWindow.width, smallestWindow.height);
        SDL_GL_SetSwapInterval(1);
        // An input method would swallow keys, and nothing is ever typed.
        SDL_StopTextInput();
    }
}

void Window::setIcon(const std::filesystem::path& file) {
    // SDL copies the picture into the window's icon, so the surface can be freed on return.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!icon) throw std::runtime_error(fmt::format("cannot read the picture {}", file.string()));
    SDL_SetWindowIcon(window.get(), icon.get());
}

bool Window::makeCurrent() {
    return SDL_GL_MakeCurrent(window.get(), context.get()) == 0;
}

bool Window::adoptContext(void* heir) {
    // The heir becomes current before the old context is deleted, so the window is never without
    // one. On failure nothing has changed hands, and the caller still owns the heir.
    if (SDL_GL_MakeCurrent(window.get(), heir) != 0) return false;
    if (isOnScreen) SDL_GL_SetSwapInterval(1);  // it belongs to the context
    context.reset(heir);                        // what the old one shared with the heir stays with it
    return true;
}

void Window::present() {
    SDL_GL_SwapWindow(window.get());
}

void Window::hide() {
    SDL_HideWindow(window.get());
}

PixelSize Window::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
    return size;
}

double Window::pixelsPerPoint() const {
    int points = 1;
    SDL_GetWindowSize(window.get(), &points, nullptr);
    // A window 1280 points wide with a drawable of 2560 pixels gives 2, the factor that turns
    // mouse positions into pixels.
    return static_cast<double>(pixelSize().width) / points;
}

}  // namespace engine
