#include "engine/host/driverWarmUp.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>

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

}  // namespace

DriverWarmUp::DriverWarmUp(Window& window) {
    const unsigned wanted = std::clamp(std::thread::hardware_concurrency() / coresForEachHelper, 1U, mostHelpers);
    for (unsigned made = 0; made < wanted; ++made) {
        SDL_Window* hidden = hiddenWindow();
        if (!hidden) break;
        window.makeCurrent();
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, made == 0 ? 1 : 0);
        void* context = SDL_GL_CreateContext(hidden);
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
        if (!context) {
            SDL_DestroyWindow(hidden);
            break;
        }
        helpers.push_back(std::make_unique<Helper>(hidden, context));
    }
    window.makeCurrent();
    if (helpers.empty()) return;

    // Dealt out in turn, so that what the first screens need is done first.
    const std::vector<DrawingKind> kinds = everyDrawingKind();
    othersDone = std::make_unique<std::latch>(static_cast<std::ptrdiff_t>(helpers.size() - 1));
    for (std::size_t index = 0; index < helpers.size(); ++index) {
        std::vector<DrawingKind> share;
        for (std::size_t kind = index; kind < kinds.size(); kind += helpers.size()) share.push_back(kinds[kind]);
        start(*helpers[index], std::move(share), index == 0);
    }
}

DriverWarmUp::~DriverWarmUp() {
    stop = true;
    for (const auto& helper : helpers) release(*helper);
}

void DriverWarmUp::start(Helper& helper, std::vector<DrawingKind> share, bool isHeir) {
    helper.thread = std::jthread([this, &helper, share = std::move(share), isHeir] {
        yieldToOthers();
        if (SDL_GL_MakeCurrent(helper.window, helper.context) == 0) {
            try {
                if (isHeir) {
                    // What the driver compiles belongs to the programs that it was compiled for.
                    auto renderer = std::make_unique<Renderer>();
                    const ProgramOf programOf = [&renderer](Shader shader) -> const Program& {
                        return renderer->program(shader);
                    };
                    drawOnceInEach(share, stop, programOf);
                    othersDone->wait();
                    if (helpers.size() > 1) drawOnceInEach(everyDrawingKind(), stop, programOf);
                    renderer->finish();
                    if (!stop) helper.renderer = std::move(renderer);
                } else {
                    drawOnceInEach(share, stop);
                }
            } catch (const std::runtime_error&) {
                // A shader that the driver rejects is reported by the window's own context, at its first use.
            }
            SDL_GL_MakeCurrent(helper.window, nullptr);
        }
        if (!isHeir) othersDone->count_down();
        SDL_TLSCleanup();
        helper.isDone = true;
    });
}

bool DriverWarmUp::handOver(Window& window, std::unique_ptr<Renderer>& renderer) {
    if (hasHanded || helpers.empty()) return false;
    Helper& heir = *helpers.front();
    if (!heir.isDone || !heir.renderer) return false;

    heir.thread.join();
    hasHanded = true;
    renderer->finish();  // what the old context was asked to upload is there for the new one to draw
    window.adoptContext(heir.context);
    heir.context = nullptr;
    heir.renderer->takeOverFrom(*renderer);
    renderer = std::move(heir.renderer);
    return true;
}

void DriverWarmUp::releaseFinished() {
    const auto done = std::ranges::find_if(helpers, [&](const auto& helper) {
        const bool isHeir = helper == helpers.front();
        return helper->window && helper->isDone && (!isHeir || hasHanded || !helper->renderer);
    });
    if (done != helpers.end()) release(**done);
}

void DriverWarmUp::release(Helper& helper) {
    if (helper.thread.joinable()) helper.thread.join();
    if (helper.context) SDL_GL_DeleteContext(helper.context);
    if (helper.window) SDL_DestroyWindow(helper.window);
    helper.context = nullptr;
    helper.window = nullptr;
}

}  // namespace engine
