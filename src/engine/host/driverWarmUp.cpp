#include "engine/host/driverWarmUp.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <SDL.h>
#include <fmt/core.h>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "engine/host/window.h"
#include "engine/render/drawingKinds.h"

namespace engine {
namespace {

/// Each helper's context keeps threads of its own in a software driver, so a few are enough to be done in a second.
constexpr unsigned mostHelpers = 4;
constexpr unsigned coresForEachHelper = 4;

/// Compiling can wait for the game's own threads, and for whatever else the machine is doing.
void yieldToOthers() {
#if defined(__linux__)
    constexpr int lowestPriority = 19;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), lowestPriority);
#endif
}

SDL_Window* hiddenWindow() {
    return SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
}

std::string becauseOfSdl(std::string_view what) {
    return fmt::format("{}: {}", what, SDL_GetError());
}

}  // namespace

DriverWarmUp::DriverWarmUp(Window& window) {
    if (makeHelpers(window)) {
        startEach();
        return;
    }

    // No thread has started, so each context can go at once: SDL lets go of the current one before it deletes it.
    for (const auto& helper : helpers) release(*helper);
    helpers.clear();
    if (!window.makeCurrent()) throw std::runtime_error(becauseOfSdl("cannot draw in the window"));
}

DriverWarmUp::~DriverWarmUp() {
    isStopping = true;
    for (const auto& helper : helpers) release(*helper);
}

bool DriverWarmUp::makeHelpers(Window& window) {
    // The heir shares the textures of the context that is current as it is made.
    if (!window.makeCurrent()) {
        skip(becauseOfSdl("cannot make the window's context current"));
        return false;
    }
    const unsigned wanted = std::clamp(std::thread::hardware_concurrency() / coresForEachHelper, 1U, mostHelpers);
    for (unsigned made = 0; made < wanted; ++made) {
        SDL_Window* hidden = hiddenWindow();
        if (!hidden) {
            skip(becauseOfSdl("cannot open a hidden window"));
            return false;
        }
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, made == 0 ? 1 : 0);
        void* context = SDL_GL_CreateContext(hidden);  // and makes it current
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
        helpers.push_back(std::make_unique<Helper>(hidden, context));
        if (!context) {
            skip(becauseOfSdl("cannot make a context"));
            return false;
        }
    }
    // Otherwise the window's renderer would go on in a helper's context, which has none of its textures.
    if (!window.makeCurrent()) {
        skip(becauseOfSdl("cannot make the window's context current again"));
        return false;
    }
    return true;
}

void DriverWarmUp::startEach() {
    // Dealt out in turn, so that what the first screens need is done first.
    const std::vector<DrawingKind> kinds = everyDrawingKind();
    othersDone = std::make_unique<std::latch>(static_cast<std::ptrdiff_t>(helpers.size() - 1));
    for (std::size_t index = 0; index < helpers.size(); ++index) {
        std::vector<DrawingKind> share;
        for (std::size_t kind = index; kind < kinds.size(); kind += helpers.size()) share.push_back(kinds[kind]);
        if (start(*helpers[index], std::move(share), index == 0)) continue;

        // Those that never started are done, so that no helper waits for them.
        for (std::size_t unstarted = index; unstarted < helpers.size(); ++unstarted) {
            if (unstarted > 0) othersDone->count_down();
            helpers[unstarted]->isDone = true;
        }
        return;
    }
}

bool DriverWarmUp::start(Helper& helper, std::vector<DrawingKind> share, bool isHeir) {
    try {
        helper.thread = std::jthread([this, &helper, share = std::move(share), isHeir] { run(helper, share, isHeir); });
        return true;
    } catch (const std::system_error& error) {
        skip(fmt::format("cannot start a thread: {}", error.what()));
        return false;
    }
}

void DriverWarmUp::run(Helper& helper, const std::vector<DrawingKind>& share, bool isHeir) {
    yieldToOthers();
    if (SDL_GL_MakeCurrent(helper.window, helper.context) != 0) {
        skip(becauseOfSdl("cannot make a helper's context current"));
    } else {
        auto renderer = drawInEach(share, isHeir);
        if (SDL_GL_MakeCurrent(helper.window, nullptr) != 0) {
            skip(becauseOfSdl("cannot release a helper's context"));
            helper.isStuck = true;
        } else if (!isStopping) {
            helper.renderer = std::move(renderer);
        }
    }
    if (!isHeir) othersDone->count_down();
    if (!helper.isStuck) SDL_TLSCleanup();
    helper.isDone = true;
    helper.isDone.notify_all();
    if (helper.isStuck) parkForGood();
}

void DriverWarmUp::parkForGood() {
    // A thread that ends with a context current has the driver release it as it goes, from a thread that is half gone:
    // with Mesa, that breaks the connection to the display, and the window shows no frame again. So it waits, touching
    // nothing, until the process ends.
    const std::atomic<bool> never = false;
    while (true) never.wait(false);
}

std::unique_ptr<Renderer> DriverWarmUp::drawInEach(const std::vector<DrawingKind>& share, bool isHeir) {
    try {
        if (!isHeir) {
            drawOnceInEach(share, isStopping);
            return nullptr;
        }
        // What the driver compiles belongs to the programs that it was compiled for.
        auto renderer = std::make_unique<Renderer>();
        const ProgramOf programOf = [&renderer, this](Shader shader) { return renderer->program(shader, isStopping); };
        drawOnceInEach(share, isStopping, programOf);
        othersDone->wait();
        if (helpers.size() > 1) drawOnceInEach(everyDrawingKind(), isStopping, programOf);
        renderer->finish();
        // A program left half made goes with the context that it was being made in.
        if (isStopping) return nullptr;
        return renderer;
    } catch (const std::runtime_error&) {
        // A shader that the driver rejects is reported by the window's own context, at its first use.
        return nullptr;
    }
}

bool DriverWarmUp::handOver(Window& window, std::unique_ptr<Renderer>& renderer) {
    if (hasHanded || helpers.empty()) return false;
    Helper& heir = *helpers.front();
    if (!heir.isDone || !heir.renderer) return false;

    heir.thread.join();
    renderer->finish();  // what the old context was asked to upload is there for the new one to draw
    if (!window.adoptContext(heir.context)) {
        skip(becauseOfSdl("cannot hand the warmed context to the window"));
        heir.renderer.reset();  // whole, so it holds nothing that needs its context to delete
        return false;
    }
    hasHanded = true;
    heir.context = nullptr;
    heir.renderer->takeOverFrom(*renderer);
    renderer = std::move(heir.renderer);
    return true;
}

void DriverWarmUp::stop() {
    isStopping = true;
    if (!firstAskedToStop) firstAskedToStop = std::chrono::steady_clock::now();
}

bool DriverWarmUp::windDown(Millis longest) {
    constexpr std::chrono::milliseconds lookEvery{5};
    stop();
    const auto deadline = *firstAskedToStop + std::chrono::duration_cast<std::chrono::steady_clock::duration>(longest);
    const auto isBusy = [](const auto& helper) { return helper->thread.joinable() && !helper->isDone; };
    while (std::ranges::any_of(helpers, isBusy)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(lookEvery);
    }
    return true;
}

void DriverWarmUp::releaseFinished() {
    const auto done = std::ranges::find_if(helpers, [&](const auto& helper) {
        const bool isHeir = helper == helpers.front();
        return helper->window && helper->isDone && (!isHeir || hasHanded || !helper->renderer);
    });
    if (done != helpers.end()) release(**done);
}

void DriverWarmUp::skip(std::string_view why) {
    isStopping = true;
    if (hasSkipped.exchange(true)) return;
    // Not fmt::print, which throws when the stream is closed: the game goes on without its warm-up either way.
    std::fputs(fmt::format("Warning: the graphics driver's warm-up was skipped, so a screen may stutter the first "
                           "time it shows ({})\n",
                           why)
                   .c_str(),
               stderr);
}

void DriverWarmUp::release(Helper& helper) {
    if (helper.thread.joinable()) {
        helper.isDone.wait(false);  // until it is known whether it is stuck
        if (helper.isStuck) {
            helper.thread.detach();
        } else {
            helper.thread.join();
        }
    }
    if (helper.isStuck) {
        // Its context is still current on its thread, so neither it nor the window that it draws in may go.
        helper.context = nullptr;
        helper.window = nullptr;
        return;
    }
    if (helper.context) SDL_GL_DeleteContext(helper.context);
    if (helper.window) SDL_DestroyWindow(helper.window);
    helper.context = nullptr;
    helper.window = nullptr;
}

}  // namespace engine
