// Has the graphics driver compile every kind of drawing on threads of its own, while the first screen shows.
#pragma once

#include <atomic>
#include <chrono>
#include <latch>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/render/drawingKinds.h"
#include "engine/render/renderer.h"
#include "engine/time/duration.h"

struct SDL_Window;

namespace engine {

class Window;

/// A driver may compile a shader for each kind of drawing (see `DrawingKind`) at the first draw in it, on the thread
/// that draws: Mesa's software driver takes up to a tenth of a second for each. So helpers draw in every kind, each in
/// a context of its own on a hidden window, while the window's context goes on drawing. Mesa keeps most of what they
/// compile in its cache on disk; the heir, whose context shares the window's textures, then draws in every kind
/// again, from that cache where it can and compiling the rest, and its context takes over the window's.
///
/// The warm-up is only a speed-up: when any of its calls fails, it says so in one line and ends, and the window goes on
/// drawing in its own context, as it would without it.
class DriverWarmUp {
public:
    /// Leaves the window's context current on the calling thread. Throws only when it can't.
    explicit DriverWarmUp(Window& window);
    ~DriverWarmUp();
    DriverWarmUp(const DriverWarmUp&) = delete;
    DriverWarmUp& operator=(const DriverWarmUp&) = delete;

    /// Between two frames: once the heir has drawn in every kind, makes its context the window's and its renderer
    /// `renderer`. Returns whether it did so now.
    bool handOver(Window& window, std::unique_ptr<Renderer>& renderer);
    /// Frees the contexts of the helpers that have finished, one a call, as each takes a few milliseconds to end.
    void releaseFinished();
    [[nodiscard]] bool hasHandedOver() const { return hasHanded; }
    /// Asks the helpers to end, without waiting for them.
    void stop();
    /// Asks the helpers to end, and waits for them until `longest` after they were first asked. False when one is
    /// still inside a call of the driver by then: on a loaded machine, where they give way to everything else, one
    /// call can take seconds.
    bool windDown(Millis longest);

private:
    struct Helper {
        Helper(SDL_Window* window, void* context) : window(window), context(context) {}

        SDL_Window* window;
        void* context;
        std::jthread thread;
        std::atomic<bool> isDone = false;
        bool isStuck = false;  ///< Its context could not be released, so it stays current on the thread for good.
        std::unique_ptr<Renderer> renderer;  ///< The heir's, made in its context once it has drawn in every kind.
    };

    /// False once the warm-up has been skipped.
    bool makeHelpers(Window& window);
    void startEach();
    bool start(Helper& helper, std::vector<DrawingKind> share, bool isHeir);
    void run(Helper& helper, const std::vector<DrawingKind>& share, bool isHeir);
    [[noreturn]] static void parkForGood();
    /// The heir's renderer, once it has drawn in every kind.
    std::unique_ptr<Renderer> drawInEach(const std::vector<DrawingKind>& share, bool isHeir);
    /// Ends the warm-up, and says why in a line, once.
    void skip(std::string_view why);
    void release(Helper& helper);

    std::atomic<bool> isStopping = false;
    std::optional<std::chrono::steady_clock::time_point> firstAskedToStop;
    std::atomic<bool> hasSkipped = false;
    std::vector<std::unique_ptr<Helper>> helpers;  ///< The heir first.
    std::unique_ptr<std::latch> othersDone;
    bool hasHanded = false;
};

}  // namespace engine
