#include "engine/host/desktopHost.h"

#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <SDL.h>

#include "engine/net/links.h"

namespace engine {

DesktopHost::SharedHeaps::SharedHeaps() {
#if defined(__GLIBC__)
    // With two, the real game at a generated level takes about 30 MB less at its peak, and 40 MB less in play.
    mallopt(M_ARENA_MAX, 2);
#endif
}

DesktopHost::DesktopHost(const ContentSettings& settings, SystemInfo info, Folders folders, const std::string& title,
                         PixelSize windowSize)
    : Device(std::move(info), std::move(folders)),
      window(Window::Kind::onScreen, title, windowSize),
      running(settings, *this, {window.pixelSize(), true, AudioOutput::device}),
      input(running) {
    window.setIcon(this->folders.resource / settings.windowIcon);
}

void DesktopHost::run() {
    running.send(SystemEvent::start);
    bool isRunning = true;
    while (isRunning) isRunning = runOnce();
    // Gone from the screen as soon as the player has asked, however long the rest of the ending takes.
    window.hide();
    running.send(SystemEvent::exit);
}

bool DesktopHost::runOnce() {
    // A signal does not wake SDL's wait, so a suspended app looks up this often.
    constexpr int suspendedWaitMs = 200;
    const auto now = [this] { return Millis(std::chrono::steady_clock::now() - startTime); };

    if (running.isSuspended()) {
        SDL_WaitEventTimeout(nullptr, suspendedWaitMs);
    } else {
        std::this_thread::sleep_for(pacer.nextStepTime() - now());
    }
    input.pump(window.pixelsPerPoint());
    if (isEnding()) return false;
    running.resize(window.pixelSize());
    askPendingAlert();

    // No frame is drawn until every program is linked, so that none waits for the driver to link one. A slow driver
    // spends a large part of a second in each call, so the player's events are taken between them.
    if (!renderer->compileNextCall()) return !isEnding();
    warmUp.handOver(window, renderer);
    const int steps = pacer.takeSteps(now());
    if (steps > 0 && !running.isSuspended()) {
        for (int step = 0; step < steps; ++step) running.step();
        running.display.draw(*renderer, nullptr);
        window.present();
        warmUp.releaseFinished();
    }
    return !isEnding();
}

bool DesktopHost::isEnding() {
    const bool isAsked = isExitRequested || input.wasAskedToQuit();
    // Told now, the warm-up's helpers wind down while the app ends, rather than after it.
    if (isAsked) warmUp.stop();
    return isAsked;
}

Bitmap DesktopHost::capture() {
    return running.display.capture(*renderer);
}

bool DesktopHost::saveScreenshot(const std::filesystem::path& file) {
    return writePng(capture(), file);
}

bool DesktopHost::launchUrl(const std::string& url) {
    return linkOpener.open(url);
}

/// The box blocks until it is answered, so it is shown between events and not from within one.
void DesktopHost::askPendingAlert() {
    const auto alert = std::exchange(pendingAlert, {});
    if (!alert) return;

    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const auto& caption : alert->buttons) {
        buttons.push_back({0, static_cast<int>(buttons.size()) + 1, caption.c_str()});
    }
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 window.handle(),
                                 alert->title.c_str(),
                                 alert->message.c_str(),
                                 static_cast<int>(buttons.size()),
                                 buttons.data()};
    int choice = 0;
    if (SDL_ShowMessageBox(&box, &choice) == 0 && choice > 0) alert->onChoice(choice);
}

}  // namespace engine
